#include "artnet/ConfigPacket.h"

namespace artnet {
namespace {

constexpr std::uint8_t kProgram = 0x80;

constexpr std::uint8_t Low8(int value) {
  return static_cast<std::uint8_t>(value & 0xFF);
}

constexpr Field Byte(Field field, std::size_t index) {
  return Field{field.offset + index, 1};
}

// Command codes in the ArtAddress Command byte.
constexpr std::uint8_t kCommandConfig = 0x10;
constexpr std::uint8_t kCommandWorkMode = 0x12;
constexpr std::uint8_t kCommandDmxTiming = 0x15;
constexpr std::uint8_t kCommandDhcpQuery = 0x1D;

constexpr std::uint8_t kExtTagFirst = 0xAA;
constexpr std::uint8_t kExtTagSpiAndTiming = 0x5A;
constexpr std::uint8_t kExtTagDhcp = 0x5D;

}  // namespace

void ConfigPacket::writeHeader(std::uint16_t opCode) {
  WriteArtNetHeader(*this, opCode);
}

void ConfigPacket::writeExtTag(std::uint8_t second) {
  put(ExtTag, std::array<std::uint8_t, 2>{kExtTagFirst, second});
}

void ConfigPacket::writeVendorSig() {
  put(VendorSig, std::array<std::uint8_t, 4>{0x6F, 0xAA, 0x55, 0x03});
}

void ConfigPacket::writeNodeConfigAddresses(int net, const std::array<int, 4>& inputs,
                                            const std::array<int, 4>& outputs, int subNet) {
  writeHeader(OpNodeConfig);
  put(NetSwitch, Low8(net) | kProgram);
  put(Command, kCommandConfig);
  for (std::size_t port = 0; port < 4; ++port) {
    put(Byte(SwIn, port), Low8(inputs[port]) | kProgram);
    put(Byte(SwOut, port), Low8(outputs[port]) | kProgram);
  }
  put(SubSwitch, Low8(subNet) | kProgram);
}

void ConfigPacket::writeLongName(std::span<const std::uint8_t> name) {
  putPadded(LongName, name);
}

void ConfigPacket::writeShortName(std::span<const std::uint8_t> name) {
  putPadded(ShortName, name);
}

void ConfigPacket::writeNodeConfigStamp(const LocalTime& now) {
  writeVendorSig();
  // The first byte was meant for the century but is the four-digit year shifted right by
  // 16 bits: 0 for every year a clock can show. The controllers have only ever seen 0.
  put(DateStamp, std::array<std::uint8_t, 7>{Low8(now.year >> 16), Low8(now.year % 100),
                                             Low8(now.month), Low8(now.day), Low8(now.hour),
                                             Low8(now.minute), Low8(now.second)});
}

void ConfigPacket::writeWorkMode(int pixelIcCode, int refreshHz, int workMode) {
  writeHeader(OpWorkMode);
  put(Command, kCommandWorkMode);
  // This command signs with 05 AA 55 and leaves the fourth signature byte as it was.
  put(Field{VendorSig.offset, 3}, std::array<std::uint8_t, 3>{0x05, 0xAA, 0x55});
  put(PixelIc, Low8(pixelIcCode));
  put(RefreshHz, Low8(refreshHz));
  put(WorkMode, Low8(workMode));
}

void ConfigPacket::writeSpiOrder(int dat1, int clk1) {
  writeHeader(OpSpiOrder);
  put(NetSwitch, 0);
  put(Command, kCommandConfig);
  writeExtTag(kExtTagSpiAndTiming);
  put(SpiDat1, Low8(dat1));
  put(SpiClk1, Low8(clk1));
  writeVendorSig();
}

void ConfigPacket::writeDmxTiming(int breakTime, int breakDelay, int refreshRate) {
  writeHeader(OpDmxTiming);
  put(Command, kCommandDmxTiming);
  writeExtTag(kExtTagSpiAndTiming);
  put(BreakTime, Low8(breakTime));
  put(BreakDelay, Low8(breakDelay));
  put(DmxRefreshRate, Low8(refreshRate));
  put(DmxTimingSpare, 0);
  writeVendorSig();
}

void ConfigPacket::writeDhcpSet(bool dhcp, bool web) {
  writeDhcp(OpDhcpSet, kCommandConfig, dhcp, web);
}

void ConfigPacket::writeDhcpQuery(bool dhcp, bool web) {
  writeDhcp(OpDhcpQuery, kCommandDhcpQuery, dhcp, web);
}

void ConfigPacket::writeDhcp(std::uint16_t opCode, std::uint8_t command, bool dhcp, bool web) {
  writeHeader(opCode);
  put(NetSwitch, 0);
  put(Command, command);
  writeExtTag(kExtTagDhcp);
  put(DhcpFlag, dhcp ? 1 : 0);
  put(WebFlag, web ? 1 : 0);
  writeVendorSig();
}

}  // namespace artnet
