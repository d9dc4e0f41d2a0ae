#include <gtest/gtest.h>

#include "artnet/IpProgPacket.h"
#include "support/Bytes.h"

namespace {

using namespace testing_support;
using artnet::IpProgPacket;

Bytes ProgramImage() {
  return Concat({Hex("41 72 74 2D 4E 65 74 00"),  // ID
                 Hex("28 99"),                    // OpCode 0x9928
                 Hex("00 0E"),                    // ProtVerHi, ProtVerLo
                 Hex("00 00"),                    // Filler1, Filler2
                 Hex("87"),                       // Command: program address, mask, port
                 Hex("00"),                       // Filler4
                 Hex("C0 A8 01 64"),              // ProgIp 192.168.1.100
                 Hex("FF FF FF 00"),              // ProgSm 255.255.255.0
                 Hex("07 90"),                    // ProgPort 1936, high byte first
                 Repeat(0, 8)});                  // Spare
}

TEST(IpProgPacket, ProgrammingIsTheThirtyFourByteVector) {
  IpProgPacket packet;
  packet.fillProgram({192, 168, 1, 100}, {255, 255, 255, 0}, IpProgPacket::kProgPort);
  EXPECT_TRUE(SameBytes(packet.bytes(), ProgramImage()));
}

TEST(IpProgPacket, ResetBeforeAnyProgrammingCarriesZeroAddresses) {
  IpProgPacket packet;
  packet.fillFactoryReset();
  Bytes expected = ProgramImage();
  Put(expected, IpProgPacket::Command, Hex("88"));
  Put(expected, IpProgPacket::ProgIp, Hex("00 00 00 00"));
  Put(expected, IpProgPacket::ProgSm, Hex("00 00 00 00"));
  Put(expected, IpProgPacket::ProgPortHi, Hex("00"));
  Put(expected, IpProgPacket::ProgPortLo, Hex("00"));
  EXPECT_TRUE(SameBytes(packet.bytes(), expected));
}

TEST(IpProgPacket, ResetAfterProgrammingCarriesTheLastProgrammedValues) {
  IpProgPacket packet;
  packet.fillProgram({2, 0, 0, 100}, {255, 0, 0, 0}, IpProgPacket::kProgPort);
  packet.fillFactoryReset();
  Bytes expected = ProgramImage();
  Put(expected, IpProgPacket::Command, Hex("88"));
  Put(expected, IpProgPacket::ProgIp, Hex("02 00 00 64"));
  Put(expected, IpProgPacket::ProgSm, Hex("FF 00 00 00"));
  EXPECT_TRUE(SameBytes(packet.bytes(), expected));
}

TEST(IpProgPacket, EachValueGoesOutAsItsLowBits) {
  IpProgPacket packet;
  packet.fillProgram({258, 0, 0, 1}, {255, 255, 0, 0}, 0x11936);
  EXPECT_EQ(packet.bytes()[16], 2);
  EXPECT_EQ(packet.at(IpProgPacket::ProgPortHi), 0x19);
  EXPECT_EQ(packet.at(IpProgPacket::ProgPortLo), 0x36);
}

}  // namespace
