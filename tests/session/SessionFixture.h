#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SessionSnapshot.h"
#include "artnet/ArtNetHeader.h"
#include "artnet/PollReplyBuffer.h"
#include "session/MainSession.h"
#include "support/Bytes.h"
#include "support/ControllerReply.h"
#include "support/FakeAdapters.h"
#include "support/FakePort.h"
#include "support/FixedClock.h"
#include "support/RecordingOperator.h"

namespace testing_support {

inline Bytes ArtPollFromConsole() {
  return ArtNet(artnet::OpPoll, Hex("00 0E 02 00"));
}

// Hands what the session tells on to `to`, which a test may set: nobody listens until then.
class ListenerSlot final : public session::Announcements {
 public:
  session::Announcements* to = &session::NobodyListening();

  void bound(const session::BindOutcome& outcome) override { to->bound(outcome); }
  bool aboutToSend(const session::Command& command) override { return to->aboutToSend(command); }
  void sent(const session::Command& command) override { to->sent(command); }
  void notSent(const session::Command& command, const text::Phrase& error) override {
    to->notSent(command, error);
  }
  void readIntoForm(bool done) override { to->readIntoForm(done); }
  void dmxTakenIn(const std::string& fromIp, std::span<const std::uint8_t> datagram) override {
    to->dmxTakenIn(fromIp, datagram);
  }
  void polled(const std::string& destination) override { to->polled(destination); }
  void replyTakenIn(const artnet::PollReply& reply, const std::string& fromIp,
                    const session::Arrival& arrival) override {
    to->replyTakenIn(reply, fromIp, arrival);
  }
};

// A session on a PC with the adapters of the network lab, fake endpoint, operator and clock.
class SessionTest : public ::testing::Test {
 protected:
  static constexpr const char* kPcAddress = "192.168.1.88";
  static constexpr const char* kController = "192.168.1.100";

  FakePort port;
  FakeAdapters adapters;
  RecordingOperator person;
  FixedClock clock;
  ListenerSlot listening;
  session::MainSession session{port, adapters, person, clock, listening};

  SessionTest() {
    adapters.adapters = {FakeAdapters::Up("192.168.1.88"), FakeAdapters::Up("2.0.0.88"),
                         FakeAdapters::Up("10.0.0.5")};
  }

  void Start() { session.FormCreate(); }

  void Receive(const Bytes& datagram, const std::string& from = kController) {
    session.DispatchDatagram(static_cast<int>(datagram.size()), from, 6454, datagram);
  }

  void Tick(int count = 1) {
    for (int i = 0; i < count; ++i)
      session.Timer1Timer();
  }

  // The operator picks adapter entry `index`: selection, then click, then change.
  void PickAdapter(int index) {
    session.panel.Sel_IP.setIndex(index);
    session.Sel_IPClick();
    session.Sel_IPChange();
  }

  // The datagrams sent since the last call.
  std::vector<SentDatagram> TakeSent() {
    std::vector<SentDatagram> taken = std::move(port.sent);
    port.sent.clear();
    return taken;
  }

  // Everything of the session, the endpoint and the operator, to compare before and after.
  SessionSnapshot Snapshot() const { return TakeSnapshot(session, port, person); }

  std::vector<Message> TakeMessages() {
    std::vector<Message> taken = std::move(person.messages);
    person.messages.clear();
    return taken;
  }

  static bool IsArtPoll(const SentDatagram& datagram) {
    return artnet::ReadOpCode(datagram.bytes) == artnet::OpPoll;
  }
};

}  // namespace testing_support
