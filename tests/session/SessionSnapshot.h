#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "session/MainSession.h"
#include "support/FakePort.h"
#include "support/RecordingOperator.h"

namespace testing_support {

// Everything of a session that a test can observe, one printable value per named field:
// "state.linkState" -> "TrafficSeen", "panel.Edit_ShortName.text" -> "ArtNet Pro",
// "pollReplyBuffer.ShortName" -> "51 2D 33 ...", "universeStore[19]" -> "42*512",
// "port.sent", "operator.messages". Taken before and after a reaction, it lets a test
// state only the fields the reaction must change and be told, by name, of any other.
// A new control, session field or packet image needs its line in SessionSnapshot.cpp.
using SessionSnapshot = std::map<std::string, std::string>;

SessionSnapshot TakeSnapshot(const session::MainSession& session, const FakePort& port,
                             const RecordingOperator& person);

// Values as the snapshot writes them, to state expected ones.
// Bytes in hex; a run of three or more equal bytes as "42*512".
std::string ByteValue(std::span<const std::uint8_t> bytes);
// One datagram handed to the endpoint.
std::string SentValue(const std::string& host, int port, std::span<const std::uint8_t> bytes);
// The fields of a packet image of the session ("pollReplyBuffer", "dmxPacket",
// "dhcpStatusReply", ...) holding `bytes`, under the names the snapshot gives them.
SessionSnapshot ImageValues(std::string_view image, std::span<const std::uint8_t> bytes);

// `snapshot` with the values of `changes` put in.
SessionSnapshot With(SessionSnapshot snapshot, const SessionSnapshot& changes);

// Success when both hold the same values; otherwise names each field that differs.
::testing::AssertionResult SameSnapshot(const SessionSnapshot& actual,
                                        const SessionSnapshot& expected);

}  // namespace testing_support
