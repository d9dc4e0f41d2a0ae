#include <gtest/gtest.h>

#include "artnet/DmxPacket.h"
#include "support/Bytes.h"

namespace {

using namespace testing_support;
using artnet::DmxPacket;
using artnet::UniverseStore;

TEST(DmxPacket, FirstPacketOfARunCarriesSequenceOneAndFullLength) {
  DmxPacket packet;
  packet.fillHeader();
  packet.setSubUni(0);
  packet.setData(std::array<std::uint8_t, 512>{});
  EXPECT_TRUE(SameBytes(packet.bytes(), Concat({Hex("41 72 74 2D 4E 65 74 00"  // ID
                                                    "00 50"                    // OpCode 0x5000
                                                    "00 0E"                    // ProtVer
                                                    "01"                       // Sequence
                                                    "00"                       // Physical
                                                    "00"                       // SubUni
                                                    "00"                       // Net
                                                    "02 00"),                  // Length 512
                                                Repeat(0, 512)})));
}

TEST(DmxPacket, SequenceRunsOneToTwoFiftyFiveAndNeverZero) {
  DmxPacket packet;
  for (int expected = 1; expected <= 255; ++expected) {
    packet.fillHeader();
    ASSERT_EQ(packet.at(DmxPacket::Sequence), expected);
  }
  packet.fillHeader();
  EXPECT_EQ(packet.at(DmxPacket::Sequence), 1);
}

TEST(DmxPacket, SubUniAndDataGoWhereTheyBelong) {
  DmxPacket packet;
  std::array<std::uint8_t, 512> levels{};
  levels[0] = 1;
  levels[511] = 255;
  packet.fillHeader();
  packet.setSubUni(0x23);
  packet.setData(levels);
  EXPECT_EQ(packet.bytes()[14], 0x23);
  EXPECT_EQ(packet.bytes()[18], 1);
  EXPECT_EQ(packet.bytes()[529], 255);
}

// An incoming ArtDmx: header, then `dataBytes` data bytes (each the value 0x77), which may
// be fewer or more than the length field claims.
Bytes Incoming(std::uint8_t sequence, std::uint8_t subUni, std::uint8_t net, int length,
               std::size_t dataBytes) {
  return Concat({Hex("41 72 74 2D 4E 65 74 00 00 50 00 0E"),
                 Bytes{sequence, 0x00, subUni, net, static_cast<std::uint8_t>(length >> 8),
                       static_cast<std::uint8_t>(length & 0xFF)},
                 Repeat(0x77, dataBytes)});
}

Bytes Prefix(Bytes bytes, std::size_t count) {
  bytes.resize(count);
  return bytes;
}

struct ParseCase {
  const char* name;
  Bytes datagram;
  std::uint8_t netSwitch;
  bool stored;
  std::uint8_t universe;
  std::size_t channelsStored;
  std::uint8_t nextSequence;  // what the next packet sent carries
};

class ReceiveArtDmxTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ReceiveArtDmxTest, StoresOnlyWhatTheRulesAllowAndTakesTheSequenceOver) {
  const ParseCase& c = GetParam();
  DmxPacket image;
  UniverseStore store;
  for (int u = 0; u < 256; ++u) {
    auto levels = store.universe(static_cast<std::uint8_t>(u));
    std::fill(levels.begin(), levels.end(), 0x11);
  }

  EXPECT_EQ(ReceiveArtDmx(image, c.datagram, c.netSwitch, store), c.stored);

  for (int u = 0; u < 256; ++u) {
    const auto levels = store.universe(static_cast<std::uint8_t>(u));
    const std::size_t changed = u == c.universe ? c.channelsStored : 0;
    for (std::size_t ch = 0; ch < 512; ++ch) {
      ASSERT_EQ(levels[ch], ch < changed ? 0x77 : 0x11) << "universe " << u << " index " << ch;
    }
  }
  image.fillHeader();
  EXPECT_EQ(image.at(DmxPacket::Sequence), c.nextSequence);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReceiveArtDmxTest,
    ::testing::Values(
        ParseCase{"FullUniverse", Incoming(200, 0x13, 0, 512, 512), 0, true, 19, 512, 201},
        ParseCase{"SubUniUsedWhole", Incoming(7, 0x23, 0, 512, 512), 0, true, 35, 512, 8},
        ParseCase{"SequenceTwoFiftyFiveWrapsToOne", Incoming(255, 0, 0, 512, 512), 0, true, 0, 512,
                  1},
        ParseCase{"NetTopBitIgnored", Incoming(9, 1, 0x80, 512, 512), 0, true, 1, 512, 10},
        ParseCase{"NetMatchesNetSwitch", Incoming(9, 1, 0x85, 512, 512), 5, true, 1, 512, 10},
        ParseCase{"NetDiffers", Incoming(9, 1, 0x01, 512, 512), 0, false, 1, 0, 10},
        ParseCase{"NetSwitchWithTopBitNeverMatches", Incoming(9, 1, 0x05, 512, 512), 0x85, false, 1,
                  0, 10},
        ParseCase{"Length256KeepsChannelsAbove", Incoming(3, 2, 0, 256, 512), 0, true, 2, 256, 4},
        ParseCase{"LengthZeroStoresNothingButCounts", Incoming(3, 2, 0, 0, 0), 0, true, 2, 0, 4},
        ParseCase{"Length513Ignored", Incoming(200, 2, 0, 513, 513), 0, false, 2, 0, 201},
        ParseCase{"DatagramShorterThanLengthIgnored", Incoming(50, 2, 0, 512, 100), 0, false, 2, 0,
                  51},
        ParseCase{"DatagramLongerThanLengthStoresLength", Incoming(50, 2, 0, 10, 512), 0, true, 2,
                  10, 51},
        ParseCase{"HeaderCutAfterPhysicalIgnored", Prefix(Incoming(50, 2, 0, 512, 0), 16), 0, false,
                  2, 0, 51},
        ParseCase{"TooShortForSequenceChangesNothing", Prefix(Incoming(50, 2, 0, 512, 0), 13), 0,
                  false, 2, 0, 1}),
    [](const ::testing::TestParamInfo<ParseCase>& param) { return param.param.name; });

}  // namespace
