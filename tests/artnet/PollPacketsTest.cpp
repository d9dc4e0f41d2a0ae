#include <gtest/gtest.h>

#include "artnet/ArtNetHeader.h"
#include "artnet/ArtPollPacket.h"
#include "artnet/PollReplyBuffer.h"
#include "support/Bytes.h"

namespace {

using namespace testing_support;
using artnet::PollReplyBuffer;

TEST(ArtPollPacket, IsTheFourteenBytesOfTalkToMePoll) {
  artnet::ArtPollPacket poll;
  poll.fill();
  EXPECT_TRUE(SameBytes(poll.bytes(), Hex("41 72 74 2D 4E 65 74 00"  // ID
                                          "00 20"                    // OpCode 0x2000
                                          "00 0E"                    // ProtVerHi, ProtVerLo
                                          "03"                       // Flags: TalkToMe
                                          "00")));                   // Priority
}

Bytes OwnReplyImage() {
  return Concat({
      Hex("41 72 74 2D 4E 65 74 00"),                                // ID
      Hex("00 21"),                                                  // OpCode 0x2100
      Hex("C0 A8 01 A6"),                                            // IP 192.168.1.166
      Hex("36 19"),                                                  // Port
      Hex("0E 00"),                                                  // VersInfoH, VersInfoL
      Hex("00 00"),                                                  // NetSwitch, SubSwitch
      Hex("15 A0"),                                                  // OemHi, Oem
      Hex("00"),                                                     // Ubea Version
      Hex("E0"),                                                     // Status1
      Hex("A0 15"),                                                  // EstaManLo, EstaManHi
      Hex("41 52 54 2D 4E 45 54 C4 A3 C4 E2 BB D8 C2 B7 20 20 20"),  // ShortName
      Padded("ArtNet 2048CH PC For 3D . By JOR(2015), www.korva-light.cn", 64, ' '),   // LongName
      Padded("OK e1[KORVA]ARTNET IN&OUT,KORVA Company.#0123456789 SN:00000000 ", 64),  // Report
      Hex("00 04"),        // NumPortsHi, NumPortsLo
      Hex("C0 C0 C0 C0"),  // PortTypes
      Hex("80 80 80 80"),  // GoodInput
      Hex("80 80 80 80"),  // GoodOutput
      Hex("00 01 02 03"),  // SwIn
      Hex("00 01 02 03"),  // SwOut
      Hex("00 00 00"),     // SwVideo, SwMacro, SwRemote
      Hex("00 00 00"),     // Spare
      Hex("00"),           // Style: node
      Repeat(0, 6),        // MAC
      Hex("C0 A8 01 A6"),  // BindIp
      Hex("00"),           // BindIndex
      Hex("08"),           // Status2: 15-bit Port-Address
      Repeat(0, 27),       // filler
  });
}

TEST(BuildOwnPollReply, WritesTheOwnFourPortNodeImage) {
  PollReplyBuffer reply;
  BuildOwnPollReply(reply, {192, 168, 1, 166});
  EXPECT_TRUE(SameBytes(reply.bytes(), OwnReplyImage()));
}

TEST(BuildOwnPollReply, TakesTheAddressItIsGiven) {
  PollReplyBuffer reply;
  BuildOwnPollReply(reply, {10, 0, 0, 5});
  Bytes expected = OwnReplyImage();
  Put(expected, PollReplyBuffer::IP, Hex("0A 00 00 05"));
  Put(expected, PollReplyBuffer::BindIp, Hex("0A 00 00 05"));
  EXPECT_TRUE(SameBytes(reply.bytes(), expected));
}

TEST(BuildOwnPollReply, OwnShortNameHasNoZeroSoItRunsOnIntoLongName) {
  PollReplyBuffer reply;
  BuildOwnPollReply(reply, {192, 168, 1, 166});
  const auto name = reply.view(PollReplyBuffer::ShortName);
  EXPECT_EQ(std::count(name.begin(), name.end(), 0), 0);
  EXPECT_NE(reply.bytes()[PollReplyBuffer::LongName.offset], 0);
}

TEST(PollReplyBuffer, MakersNodeReportFieldsSitWhereTheOwnReportHasThem) {
  PollReplyBuffer reply;
  BuildOwnPollReply(reply, {192, 168, 1, 166});
  const auto text = [&](artnet::Field field) {
    const auto bytes = reply.view(field);
    return std::string(bytes.begin(), bytes.end());
  };
  EXPECT_EQ(text(PollReplyBuffer::IdentityTag), "[KORVA]ARTNET");
  EXPECT_EQ(text(PollReplyBuffer::SerialDigits), "00000000");
  EXPECT_EQ(reply.at(PollReplyBuffer::FirmwareMajor), 'e');
  EXPECT_EQ(reply.at(PollReplyBuffer::YearSince2000), 'I');
}

TEST(PollReplyBuffer, AssignFromAShortDatagramLeavesNoStaleBytes) {
  PollReplyBuffer reply;
  BuildOwnPollReply(reply, {192, 168, 1, 166});
  const Bytes received = Concat({Hex("41 72 74 2D 4E 65 74 00 00 21"), Repeat(0x5A, 20)});
  reply.assign(received);
  EXPECT_TRUE(SameBytes(reply.bytes(), Concat({received, Repeat(0, 240 - received.size())})));
}

TEST(ArtNetHeader, IdNeedsTheZeroByteAndEightBytes) {
  EXPECT_TRUE(artnet::HasArtNetId(Hex("41 72 74 2D 4E 65 74 00 00 20")));
  EXPECT_FALSE(artnet::HasArtNetId(Hex("41 72 74 2D 4E 65 74 20 00 20")));  // byte 7 not 0
  EXPECT_FALSE(artnet::HasArtNetId(Hex("41 72 74 2D 4E 65 74")));           // cut short
  EXPECT_FALSE(artnet::HasArtNetId(Hex("41 72 74 2D 6E 65 74 00 00 20")));  // "Art-net"
  EXPECT_EQ(artnet::ReadOpCode(Hex("41 72 74 2D 4E 65 74 00 33 99")), 0x9933);
  EXPECT_EQ(artnet::ReadOpCode(Hex("41 72 74 2D 4E 65 74 00 33")), std::nullopt);
}

}  // namespace
