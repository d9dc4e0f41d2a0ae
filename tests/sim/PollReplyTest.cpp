#include "SimFixture.h"
#include "artnet/PollReplyBuffer.h"

namespace {

using namespace sim_testing;
using R = artnet::PollReplyBuffer;

ControllerOptions Named() {
  ControllerOptions options;
  options.shortName = Padded("Stage Left", 10);
  options.longName = Padded("Pixel bar controller", 20);
  return options;
}

TEST(PollReplyTest, IsTheMakersLayoutOfTheController) {
  const Bytes expected = Concat({
      Hex("41 72 74 2D 4E 65 74 00"),      // ID
      Hex("00 21"),                        // OpCode 0x2100
      Hex("C0 A8 01 64"),                  // IP 192.168.1.100
      Hex("36 19"),                        // Port 0x1936
      Hex("04 24"),                        // VersInfo: firmware 4.36
      Hex("00 00"),                        // NetSwitch, SubSwitch
      Hex("15 A0"),                        // OemHi, Oem
      Hex("00"),                           // Ubea version
      Hex("E0"),                           // Status1
      Hex("A0 15"),                        // EstaManLo, EstaManHi
      Padded("Stage Left", 18),            // ShortName
      Padded("Pixel bar controller", 64),  // LongName
      Padded("OK ", 3),                    // NodeReport: status
      Hex("04 24"),                        //   firmware major, minor as numbers
      Padded("[KORVA]ARTNET ", 14),        //   identity tag and a blank
      Hex("16 07"),                        //   2022, July
      Repeat(' ', 31),                     //   blanks
      Padded("SN:00012345 ", 12),          //   serial
      Hex("00 04"),                        // NumPorts
      Hex("C0 C0 C0 C0"),                  // PortTypes: DMX in and out
      Hex("00 00 00 00"),                  // GoodInput: a node takes no DMX in
      Hex("80 80 80 80"),                  // GoodOutput: DMX going out
      Hex("00 01 02 03"),                  // SwIn
      Hex("00 01 02 03"),                  // SwOut
      Hex("00 00 00"),                     // SwVideo, SwMacro, SwRemote
      Hex("04 2C 00"),                     // SPI chip 4, refresh 44 Hz, spare
      Hex("00"),                           // Style: node
      Repeat(0, 6),                        // MAC
      Hex("C0 A8 01 64"),                  // BindIp
      Hex("00"),                           // BindIndex
      Hex("08"),                           // Status2: 15-bit Port-Address
      Repeat(0, 27),                       // filler
  });
  EXPECT_TRUE(SameBytes(Controller(Named()).pollReply(), expected));
}

TEST(PollReplyTest, AnswersEachArtPollToThePoller) {
  Controller controller(Named());
  // Art-Net 4 consoles send a longer ArtPoll; the box answers that too.
  for (const Bytes& poll : {ArtPoll(), Concat({ArtPoll(), Repeat(0, 8)})}) {
    const auto answer = controller.receive(poll, artnet::Ipv4{10, 0, 0, 5}, kT0);
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0].toIp, (artnet::Ipv4{10, 0, 0, 5}));
    EXPECT_TRUE(SameBytes(answer[0].bytes, controller.pollReply()));
  }
}

struct TagCase {
  const char* name;
  sim::Tag tag;
  const char* nodeReportTag;
};

class PollReplyTagTest : public ::testing::TestWithParam<TagCase> {};

TEST_P(PollReplyTagTest, CarriesThirteenTagBytesBetweenFirmwareAndBlank) {
  ControllerOptions options;
  options.tag = GetParam().tag;
  const Bytes reply = Controller(options).pollReply();
  EXPECT_EQ(FieldOf(reply, artnet::Field{R::FirmwareMinor.offset, 15}),
            Concat({Hex("24"), Padded(GetParam().nodeReportTag, 13), Hex("20")}));
}

INSTANTIATE_TEST_SUITE_P(Tags, PollReplyTagTest,
                         ::testing::Values(TagCase{"Korva", sim::Tag::Korva, "[KORVA]ARTNET"},
                                           TagCase{"OlderTagLosesItsLastLetter",
                                                   sim::Tag::Legacy100001, "[100001]ARTNE"},
                                           TagCase{"AnotherMaker", sim::Tag::Unknown,
                                                   "[OTHER]ARTNET"}),
                         [](const auto& param) { return std::string(param.param.name); });

struct ModelCase {
  const char* name;
  int ports;
  std::uint8_t workMode;
  // NumPortsLo, PortTypes, GoodInput, GoodOutput, then Style.
  const char* ports173to185;
  const char* style;
};

class PollReplyModelTest : public ::testing::TestWithParam<ModelCase> {};

TEST_P(PollReplyModelTest, ReportsPortsAndWorkMode) {
  ControllerOptions options;
  options.ports = GetParam().ports;
  options.workMode = GetParam().workMode;
  const Bytes reply = Controller(options).pollReply();
  EXPECT_EQ(ToHex(FieldOf(reply, artnet::Field{R::NumPortsLo.offset, 13})),
            GetParam().ports173to185);
  EXPECT_EQ(ToHex(FieldOf(reply, R::Style)), GetParam().style);
}

INSTANTIATE_TEST_SUITE_P(
    Models, PollReplyModelTest,
    ::testing::Values(
        ModelCase{"FourPortNode", 4, 0, "04 C0 C0 C0 C0 00 00 00 00 80 80 80 80", "00"},
        ModelCase{"TwoPortNode", 2, 0, "02 C0 C0 00 00 00 00 00 00 80 80 00 00", "00"},
        ModelCase{"FourPortServer", 4, 1, "04 C0 C0 C0 C0 80 80 80 80 00 00 00 00", "01"},
        ModelCase{"NodeAndServer", 2, 2, "02 C0 C0 00 00 80 80 00 00 80 80 00 00", "02"},
        ModelCase{"NodeWithRs485", 4, 3, "04 C0 C0 C0 C0 00 00 00 00 80 80 80 80", "03"},
        ModelCase{"CustomMode", 4, 5, "04 C0 C0 C0 C0 00 00 00 00 00 00 00 00", "05"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(PollReplyTest, NamesAreCutToTheirFieldsAndDefaultToTheModel) {
  ControllerOptions options;
  options.shortName = Padded("ABCDEFGHIJKLMNOPQRSTUV", 22);
  options.longName = Repeat('L', 70);
  const Bytes cut = Controller(options).pollReply();
  // A full 18-byte name has no terminating zero: it runs on into LongName.
  EXPECT_EQ(FieldOf(cut, R::ShortName), Padded("ABCDEFGHIJKLMNOPQR", 18));
  EXPECT_EQ(FieldOf(cut, R::LongName), Repeat('L', 64));

  ControllerOptions twoPorts;
  twoPorts.ports = 2;
  const Bytes unnamed = Controller(twoPorts).pollReply();
  EXPECT_EQ(FieldOf(unnamed, R::ShortName), Padded("ArtNet Node 2P", 18));
  EXPECT_EQ(FieldOf(unnamed, R::LongName),
            Padded("ArtNet DMX512 + SPI pixel controller, 2 ports", 64));
}

TEST(PollReplyTest, MatchesTheRepliesTheProgramsTestsDescribe) {
  // The session's tests state a recognised controller's reply field by field; the model's
  // reply must agree on every field the program reads.
  ControllerOptions options;
  options.shortName = Padded("Q-340 Stage Left", 16);
  options.longName = Padded("Stage left pixel controller", 27);
  const Bytes model = Controller(options).pollReply();
  const Bytes described = ControllerReply{}.bytes();
  for (const artnet::Field field :
       {R::ID, R::OpCode, R::IP, R::NetSwitch, R::SubSwitch, R::ShortName, R::LongName,
        R::FirmwareMajor, R::FirmwareMinor, R::IdentityTag, R::YearSince2000, R::Month,
        R::SerialDigits, R::NumPortsLo, R::SwIn, R::SwOut, R::SpiIc, R::RefreshRate, R::Style}) {
    EXPECT_EQ(FieldOf(model, field), FieldOf(described, field)) << "field at " << field.offset;
  }
}

}  // namespace
