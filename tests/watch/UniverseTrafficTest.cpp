// Every universe on the wire, from any sender: a row per Port-Address and sender, with its
// levels, frame rate, sequence errors and the senders that merge into one universe.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "WatchFixture.h"
#include "artnet/DmxPacket.h"
#include "watch/UniverseTraffic.h"

namespace {

using namespace std::chrono_literals;
using artnet::Ipv4;
using artnet::PortAddress;
using watch::Instant;
using watch::UniverseTraffic;

constexpr Ipv4 kConsole{10, 0, 0, 5};
constexpr Ipv4 kBackup{10, 0, 0, 6};

// An ArtDmx for `address`, its sequence and its levels.
std::vector<std::uint8_t> ArtDmx(PortAddress address, std::uint8_t sequence,
                                 const std::vector<std::uint8_t>& levels) {
  artnet::DmxPacket packet;
  packet.fillHeader();
  std::vector<std::uint8_t> datagram(artnet::DmxPacket::Data.offset + levels.size());
  std::copy_n(packet.bytes().begin(), artnet::DmxPacket::Data.offset, datagram.begin());
  std::copy(levels.begin(), levels.end(),
            datagram.begin() + static_cast<std::ptrdiff_t>(artnet::DmxPacket::Data.offset));
  datagram[artnet::DmxPacket::Sequence.offset] = sequence;
  datagram[artnet::DmxPacket::SubUni.offset] =
      static_cast<std::uint8_t>(address.subNet << 4 | address.universe);
  datagram[artnet::DmxPacket::Net.offset] = address.net;
  datagram[artnet::DmxPacket::LengthHi.offset] = static_cast<std::uint8_t>(levels.size() >> 8);
  datagram[artnet::DmxPacket::Length.offset] = static_cast<std::uint8_t>(levels.size() & 0xFF);
  return datagram;
}

TEST(UniverseTraffic, ARowPerUniverseAndSenderWithItsWholePortAddressAndLevels) {
  UniverseTraffic traffic;
  const Instant start{};
  const PortAddress high{1, 2, 5};
  traffic.take(kConsole, ArtDmx(high, 0, {10, 20, 30, 40}), start);
  traffic.take(kConsole, ArtDmx({0, 0, 1}, 0, std::vector<std::uint8_t>(512, 7)), start);
  traffic.take(kBackup, ArtDmx(high, 0, {1, 2}), start);
  traffic.take(kConsole, ArtDmx(high, 0, {10, 21, 30, 40, 50, 60}), start + 25ms);
  ASSERT_EQ(traffic.streams().size(), 3u);
  const watch::UniverseStream& console = traffic.streams()[0];
  EXPECT_EQ(console.address.value(), 293);
  EXPECT_EQ(console.sender, kConsole);
  EXPECT_EQ(console.channels, 6u);
  EXPECT_EQ(console.frames, 2u);
  EXPECT_EQ(std::vector<std::uint8_t>(console.levels.begin(), console.levels.begin() + 6),
            (std::vector<std::uint8_t>{10, 21, 30, 40, 50, 60}));
  // The first frame changes nothing; the second changes channels 2, 5 and 6.
  EXPECT_EQ(std::vector<std::uint64_t>(console.changedInFrame.begin(),
                                       console.changedInFrame.begin() + 6),
            (std::vector<std::uint64_t>{0, 2, 0, 0, 2, 2}));
  EXPECT_EQ(traffic.streams()[1].channels, 512u);
  // Two senders of 1:2:5: they merge, until one of them has stopped for a while.
  EXPECT_EQ(traffic.senders(high, start + 1s), 2u);
  EXPECT_EQ(traffic.senders(high, start + 3025ms), 1u);
  EXPECT_EQ(traffic.senders({0, 0, 1}, start + 1s), 1u);
}

TEST(UniverseTraffic, CountsFramesOutOfSequenceUnlessTheSenderDoesNotCount) {
  const struct {
    const char* what;
    std::vector<std::uint8_t> sequences;
    std::uint64_t errors;
  } kCases[] = {
      {"in order, round past 255", {254, 255, 1, 2}, 0},
      {"one lost", {1, 2, 4, 5}, 1},
      {"one repeated", {1, 2, 2, 3}, 1},
      {"not counted", {0, 0, 0}, 0},
      {"counting begins", {0, 7, 8}, 0},
  };
  for (const auto& row : kCases) {
    UniverseTraffic traffic;
    for (const std::uint8_t sequence : row.sequences)
      traffic.take(kConsole, ArtDmx({0, 0, 0}, sequence, {1, 2}), Instant{});
    EXPECT_EQ(traffic.streams().at(0).sequenceErrors, row.errors) << row.what;
  }
}

TEST(UniverseTraffic, TheFrameRateIsCountedOverASecond) {
  UniverseTraffic traffic;
  Instant now{};
  for (int frame = 0; frame <= 45; ++frame) {
    traffic.take(kConsole, ArtDmx({0, 0, 0}, 0, {1, 2}), now);
    now += std::chrono::microseconds(1'000'000 / 44);
  }
  EXPECT_NEAR(traffic.streams().at(0).framesPerSecond, 44.0, 0.1);
}

// What is not a whole ArtDmx is left out; made-up senders stop at the bound.
TEST(UniverseTraffic, ShortDatagramsAreLeftOutAndTheRowsAreBounded) {
  UniverseTraffic traffic;
  std::vector<std::uint8_t> cut = ArtDmx({0, 0, 0}, 0, {1, 2, 3, 4});
  cut.pop_back();
  traffic.take(kConsole, cut, Instant{});
  traffic.take(kConsole, std::vector<std::uint8_t>(10, 0), Instant{});
  std::vector<std::uint8_t> tooLong = ArtDmx({0, 0, 0}, 0, std::vector<std::uint8_t>(513, 1));
  traffic.take(kConsole, tooLong, Instant{});
  EXPECT_TRUE(traffic.streams().empty());
  for (std::uint32_t host = 0; host < UniverseTraffic::kMostStreams + 10; ++host)
    traffic.take(Ipv4::FromValue(0x0A000000 + host), ArtDmx({0, 0, 0}, 0, {1, 2}), Instant{});
  EXPECT_EQ(traffic.streams().size(), UniverseTraffic::kMostStreams);
}

// A console's DMX on the wire is seen whatever the window is doing: with no controller of
// the maker identified, and on a Net the input monitor does not take.
using UniverseTrafficOfTheSession = testing_support::WatchTest;

TEST_F(UniverseTrafficOfTheSession, EveryArtDmxIsTakenWhateverTheSessionKeeps) {
  session.FormCreate();
  Receive(ArtDmx({3, 0, 1}, 1, {255, 128}), "10.0.0.5");
  Receive(ArtDmx({3, 0, 1}, 2, {255, 129}), "10.0.0.5");
  ASSERT_EQ(watch.universes().streams().size(), 1u);
  const watch::UniverseStream& stream = watch.universes().streams()[0];
  EXPECT_EQ(stream.address, (PortAddress{3, 0, 1}));
  EXPECT_EQ(stream.sender, kConsole);
  EXPECT_EQ(stream.frames, 2u);
  EXPECT_EQ(stream.levels[1], 129);
  EXPECT_EQ(session.universeStore.universe(1)[1], 0) << "the input monitor's store is its own";
}

}  // namespace
