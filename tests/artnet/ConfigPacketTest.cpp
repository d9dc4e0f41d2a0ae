#include <gtest/gtest.h>

#include <functional>

#include "artnet/ConfigPacket.h"
#include "artnet/DhcpStatusReply.h"
#include "support/Bytes.h"

namespace {

using namespace testing_support;
using artnet::ConfigPacket;

const artnet::LocalTime kNow{2026, 12, 12, 14, 30, 45};

Bytes Gbk(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

// An OpNodeConfig as the write button sends it: Net 5, inputs 0-3, outputs 4-7, Sub-Net 1.
void NodeConfig(ConfigPacket& packet) {
  packet.writeNodeConfigAddresses(5, {0, 1, 2, 3}, {4, 5, 6, 7}, 1);
  packet.writeLongName(Gbk("ArtNet DMX512 + SPI. Pro (2010-2028) "));
  packet.writeShortName(Gbk("ArtNet Pro"));
  packet.writeNodeConfigStamp(kNow);
}

Bytes NodeConfigImage() {
  return Concat({
      Hex("41 72 74 2D 4E 65 74 00"),                       // ID
      Hex("18 99"),                                         // OpCode 0x9918
      Hex("00 0E"),                                         // ProtVerHi, ProtVerLo
      Hex("85"),                                            // NetSwitch: 5 | 0x80
      Hex("00"),                                            // BindIndex
      Padded("ArtNet Pro", 18),                             // ShortName
      Padded("ArtNet DMX512 + SPI. Pro (2010-2028) ", 64),  // LongName
      Hex("80 81 82 83"),                                   // SwIn
      Hex("84 85 86 87"),                                   // SwOut
      Hex("81"),                                            // SubSwitch: 1 | 0x80
      Hex("00"),                                            // SwVideo
      Hex("10"),                                            // Command
      Hex("00 00"),                                         // ExtTag: not written
      Hex("6F AA 55 03"),                                   // VendorSig
      Hex("00 00"),                                         // reserved
      Hex("00 00 00"),                                      // PixelIc, RefreshHz, WorkMode
      Repeat(0, 11),                                        // reserved
      Hex("00 1A 0C 0C 0E 1E 2D"),                          // DateStamp 2026-12-12 14:30:45
      Repeat(0, 38),                                        // reserved
  });
}

// The image each command leaves in a fresh packet.
Bytes Fresh(const char* opCode, const char* netSwitch, const char* swOut, const char* command,
            const char* extTag, const char* vendorSig, const char* pixel) {
  return Concat({Hex("41 72 74 2D 4E 65 74 00"), Hex(opCode), Hex("00 0E"), Hex(netSwitch),
                 Repeat(0, 1 + 18 + 64 + 4), Hex(swOut), Hex("00 00"), Hex(command), Hex(extTag),
                 Hex(vendorSig), Hex("00 00"), Hex(pixel), Repeat(0, 11 + 7 + 38)});
}

struct FreshCase {
  const char* name;
  std::function<void(ConfigPacket&)> command;
  Bytes image;
};

class FreshCommandTest : public ::testing::TestWithParam<FreshCase> {};

TEST_P(FreshCommandTest, WritesExactlyItsBytesIntoAFreshImage) {
  ConfigPacket packet;
  GetParam().command(packet);
  EXPECT_TRUE(SameBytes(packet.bytes(), GetParam().image));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, FreshCommandTest,
    ::testing::Values(
        FreshCase{"OpNodeConfig", NodeConfig, NodeConfigImage()},
        FreshCase{"OpWorkMode", [](ConfigPacket& p) { p.writeWorkMode(0x65, 35, 1); },
                  Fresh("38 99", "00", "00 00 00 00", "12", "00 00", "05 AA 55 00", "65 23 01")},
        FreshCase{"OpSpiOrder", [](ConfigPacket& p) { p.writeSpiOrder(0, 4); },
                  Fresh("36 99", "00", "00 04 00 00", "10", "AA 5A", "6F AA 55 03", "00 00 00")},
        FreshCase{"OpDmxTiming", [](ConfigPacket& p) { p.writeDmxTiming(40, 5, 44); },
                  Fresh("37 99", "00", "28 05 2C 00", "15", "AA 5A", "6F AA 55 03", "00 00 00")},
        FreshCase{"OpDhcpSet", [](ConfigPacket& p) { p.writeDhcpSet(true, true); },
                  Fresh("34 99", "00", "01 01 00 00", "10", "AA 5D", "6F AA 55 03", "00 00 00")},
        FreshCase{"OpDhcpQuery", [](ConfigPacket& p) { p.writeDhcpQuery(false, true); },
                  Fresh("33 99", "00", "00 01 00 00", "1D", "AA 5D", "6F AA 55 03", "00 00 00")}),
    [](const ::testing::TestParamInfo<FreshCase>& param) { return param.param.name; });

// Bytes a command does not write keep what the previous command left: each case runs two
// commands and states the second image as the first one's with the second's fields put in.
struct SequenceCase {
  const char* name;
  std::function<void(ConfigPacket&)> first;
  std::function<void(ConfigPacket&)> second;
  std::function<Bytes()> expected;
};

class CommandSequenceTest : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(CommandSequenceTest, SecondCommandCarriesTheBytesItDoesNotWrite) {
  ConfigPacket packet;
  GetParam().first(packet);
  GetParam().second(packet);
  EXPECT_TRUE(SameBytes(packet.bytes(), GetParam().expected()));
}

Bytes After(Bytes image, std::initializer_list<std::pair<artnet::Field, Bytes>> fields) {
  for (const auto& [field, value] : fields)
    Put(image, field, value);
  return image;
}

void SpiOrder(ConfigPacket& p) {
  p.writeSpiOrder(0, 4);
}
void DmxTiming(ConfigPacket& p) {
  p.writeDmxTiming(40, 5, 44);
}
void WorkMode(ConfigPacket& p) {
  p.writeWorkMode(4, 44, 0);
}
void DhcpSet(ConfigPacket& p) {
  p.writeDhcpSet(true, false);
}

using C = ConfigPacket;

INSTANTIATE_TEST_SUITE_P(
    StaleBytes, CommandSequenceTest,
    ::testing::Values(
        SequenceCase{"WorkModeAfterSpiOrderKeepsExtTagAndFourthSignatureByte", SpiOrder, WorkMode,
                     [] {
                       return After(Fresh("38 99", "00", "00 04 00 00", "12", "AA 5A",
                                          "05 AA 55 03", "04 2C 00"),
                                    {});
                     }},
        SequenceCase{"WorkModeAfterDhcpSetKeepsDhcpExtTag", DhcpSet, WorkMode,
                     [] {
                       return Fresh("38 99", "00", "01 00 00 00", "12", "AA 5D", "05 AA 55 03",
                                    "04 2C 00");
                     }},
        SequenceCase{"DmxTimingAfterNodeConfigKeepsNet", NodeConfig, DmxTiming,
                     [] {
                       return After(NodeConfigImage(), {{C::OpCode, Hex("37 99")},
                                                        {C::SwOut, Hex("28 05 2C 00")},
                                                        {C::Command, Hex("15")},
                                                        {C::ExtTag, Hex("AA 5A")}});
                     }},
        SequenceCase{"DmxTimingAfterSpiOrderHasNetZero", SpiOrder, DmxTiming,
                     [] {
                       return Fresh("37 99", "00", "28 05 2C 00", "15", "AA 5A", "6F AA 55 03",
                                    "00 00 00");
                     }},
        SequenceCase{"SpiOrderAfterNodeConfigCarriesOutputsThreeAndFour", NodeConfig, SpiOrder,
                     [] {
                       return After(NodeConfigImage(), {{C::OpCode, Hex("36 99")},
                                                        {C::NetSwitch, Hex("00")},
                                                        {C::SwOut, Hex("00 04 86 87")},
                                                        {C::ExtTag, Hex("AA 5A")}});
                     }},
        SequenceCase{"SpiOrderAfterDmxTimingCarriesRefreshAndZero", DmxTiming, SpiOrder,
                     [] {
                       return Fresh("36 99", "00", "00 04 2C 00", "10", "AA 5A", "6F AA 55 03",
                                    "00 00 00");
                     }},
        SequenceCase{"DhcpSetAfterNodeConfigCarriesNamesInputsSubNetAndDate", NodeConfig, DhcpSet,
                     [] {
                       return After(NodeConfigImage(), {{C::OpCode, Hex("34 99")},
                                                        {C::NetSwitch, Hex("00")},
                                                        {C::SwOut, Hex("01 00 86 87")},
                                                        {C::ExtTag, Hex("AA 5D")}});
                     }},
        SequenceCase{"DhcpQueryAfterNodeConfigCarriesTheSame", NodeConfig,
                     [](ConfigPacket& p) { p.writeDhcpQuery(false, false); },
                     [] {
                       return After(NodeConfigImage(), {{C::OpCode, Hex("33 99")},
                                                        {C::NetSwitch, Hex("00")},
                                                        {C::SwOut, Hex("00 00 86 87")},
                                                        {C::Command, Hex("1D")},
                                                        {C::ExtTag, Hex("AA 5D")}});
                     }},
        SequenceCase{"NodeConfigAfterWorkModeCarriesChipRateAndMode", WorkMode, NodeConfig,
                     [] {
                       return After(NodeConfigImage(), {{C::PixelIc, Hex("04")},
                                                        {C::RefreshHz, Hex("2C")},
                                                        {C::WorkMode, Hex("00")}});
                     }}),
    [](const ::testing::TestParamInfo<SequenceCase>& param) { return param.param.name; });

TEST(ConfigPacket, ListWithoutSelectionGoesOutAsFF) {
  ConfigPacket packet;
  packet.writeNodeConfigAddresses(-1, {-1, 1, 2, 3}, {0, 1, 2, -1}, -1);
  EXPECT_EQ(packet.at(C::NetSwitch), 0xFF);
  EXPECT_EQ(packet.bytes()[96], 0xFF);
  EXPECT_EQ(packet.bytes()[103], 0xFF);
  EXPECT_EQ(packet.at(C::SubSwitch), 0xFF);
  packet.writeWorkMode(-1, 44, -1);
  EXPECT_EQ(packet.at(C::PixelIc), 0xFF);
  EXPECT_EQ(packet.at(C::WorkMode), 0xFF);
}

TEST(ConfigPacket, NamesFillTheirFieldsWithZeroPaddingOrNone) {
  ConfigPacket packet;
  packet.writeShortName(Gbk("ABCDEFGHIJKLMNOPQR"));  // 18 bytes: no zero
  packet.writeLongName(Bytes(64, 'L'));
  EXPECT_TRUE(SameBytes(packet.view(C::ShortName), Gbk("ABCDEFGHIJKLMNOPQR")));
  EXPECT_TRUE(SameBytes(packet.view(C::LongName), Bytes(64, 'L')));
  packet.writeShortName(Gbk("ArtNet Pro"));  // 10 bytes and 8 zeros, nothing left over
  EXPECT_TRUE(SameBytes(packet.view(C::ShortName), Padded("ArtNet Pro", 18)));
}

TEST(DhcpStatusReply, FlagsFromBytesThirteenAndFourteenMissingBytesReadAsZero) {
  artnet::DhcpStatusReply reply;
  reply.assign(Concat({Hex("41 72 74 2D 4E 65 74 00 33 99 00 00 00 02 01"), Repeat(0x33, 20)}));
  EXPECT_TRUE(reply.dhcpOn());  // any nonzero value is "on"
  EXPECT_TRUE(reply.webOn());
  EXPECT_EQ(reply.bytes()[29], 0x33);  // only the first 30 bytes are kept

  reply.assign(Hex("41 72 74 2D 4E 65 74 00 00 F8 00 00 00 01"));  // 14 bytes
  EXPECT_TRUE(reply.dhcpOn());
  EXPECT_FALSE(reply.webOn());
  EXPECT_TRUE(SameBytes(std::span(reply.bytes()).subspan(14), Repeat(0, 16)));
}

}  // namespace
