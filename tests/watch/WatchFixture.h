#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "session/MainSession.h"
#include "support/Bytes.h"
#include "support/ControllerReply.h"
#include "support/FakeAdapters.h"
#include "support/FakePort.h"
#include "support/FakeWatchPorts.h"
#include "support/FixedClock.h"
#include "support/RecordingOperator.h"
#include "watch/Question.h"
#include "watch/SessionWatch.h"

namespace testing_support {

// A session on the network lab's adapters whose endpoint is watched, as in the program:
// fake endpoint, operator, wall clock and monotonic clock.
class WatchTest : public testing::Test {
 protected:
  static constexpr const char* kController = "192.168.1.100";

  FakePort port;
  FakeAdapters adapters;
  RecordingOperator person;
  FixedClock clock;
  FakeMonotonic monotonic;
  FakeQuestion question;
  session::MainSession session{port, adapters, person, clock, watch};
  watch::SessionWatch watch{session,   adapters, clock,
                            monotonic, question, [] { return std::string("eth"); }};

  WatchTest() {
    adapters.adapters = {FakeAdapters::Up("192.168.1.88"), FakeAdapters::Up("2.0.0.88")};
    adapters.adapters[1].mask = "255.0.0.0";
  }

  // A datagram reaches the session, which tells the watch what it takes in.
  void Receive(const Bytes& datagram, const std::string& from = kController) {
    session.DispatchDatagram(static_cast<int>(datagram.size()), from, 6454, datagram);
  }

  void Wait(std::chrono::milliseconds time) {
    monotonic.time += time;
    watch.tick(std::nullopt);
  }

  // The record's lines of `kind`, texts only.
  std::vector<std::string> Lines(std::string_view kind) const {
    std::vector<std::string> lines;
    for (const watch::RecordLine& line : watch.record().lines())
      if (line.kind == kind) lines.push_back(line.text.chinese());
    return lines;
  }
};

}  // namespace testing_support
