#pragma once

// What the lab tests of artnet-node-sim share: the program started in the node namespace,
// a console in the pc namespace, and readers of what reaches the console.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "NodeSimProcess.h"
#include "artnet/ArtNetHeader.h"
#include "artnet/Field.h"
#include "artnet/Ipv4.h"
#include "netlab/UdpSocket.h"
#include "support/Bytes.h"
#include "support/ControllerReply.h"

namespace nodesim_testing {

using namespace std::chrono_literals;
using testing_support::Bytes;
using Clock = std::chrono::steady_clock;

inline constexpr int kPort = 6454;
inline constexpr auto kStartTimeout = 5s;
// Long enough for any answer in the lab, where one takes well under a millisecond.
inline constexpr auto kAnswerWindow = 250ms;

inline const Bytes kArtPoll =
    testing_support::ArtNet(artnet::OpPoll, testing_support::Hex("00 0E 02 00"));

inline std::vector<netlab::Datagram> Collect(const netlab::UdpSocket& socket,
                                             Clock::duration window) {
  std::vector<netlab::Datagram> received;
  const auto end = Clock::now() + window;
  while (Clock::now() < end) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    if (auto datagram = socket.Receive(std::max(left, 1ms))) received.push_back(*datagram);
  }
  return received;
}

inline bool HasOpCode(const netlab::Datagram& datagram, std::uint16_t opCode) {
  return artnet::HasArtNetId(datagram.bytes) && artnet::ReadOpCode(datagram.bytes) == opCode;
}

inline std::vector<netlab::Datagram> Only(std::uint16_t opCode,
                                          const std::vector<netlab::Datagram>& datagrams) {
  std::vector<netlab::Datagram> found;
  std::copy_if(datagrams.begin(), datagrams.end(), std::back_inserter(found),
               [&](const netlab::Datagram& datagram) { return HasOpCode(datagram, opCode); });
  return found;
}

inline std::string Field(const netlab::Datagram& reply, artnet::Field field) {
  if (reply.bytes.size() < field.end()) return "(short reply)";
  return std::string(reply.bytes.begin() + static_cast<std::ptrdiff_t>(field.offset),
                     reply.bytes.begin() + static_cast<std::ptrdiff_t>(field.end()));
}

inline std::string Dotted(const netlab::Datagram& reply, artnet::Field field) {
  const std::string octets = Field(reply, field);
  if (octets.size() != 4) return octets;
  return artnet::Ipv4(static_cast<std::uint8_t>(octets[0]), static_cast<std::uint8_t>(octets[1]),
                      static_cast<std::uint8_t>(octets[2]), static_cast<std::uint8_t>(octets[3]))
      .text();
}

class NodeSimLabTest : public testing::Test {
 protected:
  // Starts the program and waits until it is ready to receive.
  std::unique_ptr<NodeSimProcess> Start(const std::vector<std::string>& arguments) {
    auto program = std::make_unique<NodeSimProcess>(arguments);
    EXPECT_TRUE(program->waitForLine("ready:", kStartTimeout)) << program->errors();
    return program;
  }

  // Sends an ArtPoll to ip and returns the ArtPollReplies that reach the console.
  std::vector<netlab::Datagram> Poll(const std::string& ip) {
    EXPECT_TRUE(console.SendTo(ip, kPort, kArtPoll));
    return Only(artnet::OpPollReply, Collect(console, kAnswerWindow));
  }

  // The console in the pc namespace, on the Art-Net port where controllers answer.
  netlab::UdpSocket console{kPort};
};

}  // namespace nodesim_testing
