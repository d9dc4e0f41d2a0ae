#include <optional>

#include "SessionFixture.h"
#include "session/Texts.h"

// Datagrams that are short, long, malformed, unexpected or our own, each through the
// receive dispatcher: every row states what the datagram must change, and the test fails
// naming any other field of the session, the panel, the packet images, the DMX store, the
// endpoint or the operator that changed.
namespace {

using namespace testing_support;
using session::MainSession;
namespace texts = session::texts;

constexpr const char* kSender = "192.168.1.60";
constexpr const char* kController = "192.168.1.100";
constexpr const char* kChosenAdapter = "192.168.1.88";
constexpr const char* kOtherOwnAdapter = "2.0.0.88";
const std::string kNode(texts::kNodeMode);

// What the session is doing when the datagram arrives.
enum class Before {
  Searching,   // started, no controller has replied
  Identified,  // a controller has replied and is identified
};

struct BadInput {
  std::string name;
  Before before = Before::Searching;
  Bytes datagram{};
  std::string from = kSender;
  // The count the endpoint reports, when it is not the datagram's size.
  std::optional<int> numberBytes{};
  // For our own datagrams coming back: the handler that sends it. The datagram received
  // is the one it sent.
  void (MainSession::*sender)() = nullptr;
  // NetSwitch of the controller's reply, when Identified.
  std::uint8_t netSwitch = 0;
  // Passes the size and header checks, so that the sender and the link are recorded.
  bool valid = false;
  // Everything else it must change, with the new values.
  SessionSnapshot changes{};
};

void PrintTo(const BadInput& row, std::ostream* out) {
  *out << row.name;
}

Bytes Cut(const Bytes& bytes, std::size_t size) {
  return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
}

Bytes WithOpCode(Bytes bytes, std::uint16_t opCode) {
  Put(bytes, artnet::header::OpCode,
      {static_cast<std::uint8_t>(opCode & 0xFF), static_cast<std::uint8_t>(opCode >> 8)});
  return bytes;
}

// A controller's reply with every byte after Style set, so that a cut shows.
Bytes Reply(ControllerReply reply = {}) {
  Bytes bytes = reply.bytes();
  std::fill(bytes.begin() + artnet::PollReplyBuffer::MAC.offset, bytes.end(), 0xEE);
  return bytes;
}

Bytes OwnReply() {
  artnet::PollReplyBuffer own;
  BuildOwnPollReply(own, {192, 168, 1, 166});
  return ToBytes(own.bytes());
}

// What the program answers a poll with: its own reply, at the address of the adapter the
// poll came to; here the endpoint does not say, and the chosen adapter stands for it.
Bytes OwnAnswer() {
  artnet::PollReplyBuffer own;
  BuildOwnPollReply(own, {192, 168, 1, 88});
  return ToBytes(own.bytes());
}

// The form as "读取" fills it from `reply`: a controller identified for the first time has
// its settings read into the form by itself.
SessionSnapshot FormReadFrom(const Bytes& reply) {
  FakePort port;
  FakeAdapters adapters;
  RecordingOperator person;
  FixedClock clock;
  MainSession reader(port, adapters, person, clock);
  reader.FormCreate();
  reader.pollReplyBuffer.assign(reply);
  reader.state.linkState = session::LinkState::TrafficSeen;
  const SessionSnapshot imageOnly = TakeSnapshot(reader, port, person);
  reader.ReadClick();
  SessionSnapshot read;
  for (const auto& [field, value] : TakeSnapshot(reader, port, person))
    if (imageOnly.at(field) != value) read[field] = value;
  return read;
}

// An ArtDmx with Sequence 200, `data` bytes of level 0x42 and the given length field.
Bytes ArtDmx(std::uint8_t subUni, std::uint8_t net, int length, std::size_t data) {
  return ArtNet(artnet::OpDmx, Concat({Bytes{0x00, 0x0E, 200, 0x00, subUni, net,
                                             static_cast<std::uint8_t>(length >> 8),
                                             static_cast<std::uint8_t>(length & 0xFF)},
                                       Repeat(0x42, data)}));
}

// A DHCP status reply of 30 bytes with the two flags (bytes 13 and 14).
Bytes DhcpStatus(std::uint16_t opCode, std::string_view flags) {
  return ArtNet(opCode, Concat({Hex("00 0E 00"), Hex(flags), Repeat(0xEE, 15)}));
}

// The fields of an image that took in the first bytes of `datagram`, the rest zero.
SessionSnapshot TakenIn(std::string_view image, std::size_t size, const Bytes& datagram) {
  Bytes taken = Cut(datagram, std::min(size, datagram.size()));
  taken.resize(size, 0);
  return ImageValues(image, taken);
}

SessionSnapshot Answered(const std::string& poller, const Bytes& reply) {
  return {{"port.remoteHost", poller}, {"port.sent", SentValue(poller, 6454, reply)}};
}

// The reply is taken in, its controller shown and its settings read into the form.
SessionSnapshot ControllerShown(const Bytes& datagram, const std::string& name) {
  Bytes taken = Cut(datagram, std::min<std::size_t>(240, datagram.size()));
  taken.resize(240, 0);
  return With(With(TakenIn("pollReplyBuffer", 240, datagram),
                   {{"state.controllerIdentified", "true"},
                    {"panel.Label1.text", name + kNode},
                    {"panel.Label1.fontColour", "Red"},
                    {"panel.ShowSN.text", "SN:12345"},
                    {"panel.edit_Show_SN.text", "SN:12345  出厂时间:2022年7月  固件:V4.36"}}),
              FormReadFrom(taken));
}

// Bytes 10 to 13 of an ArtDmx with Sequence 200 taken into the image.
const SessionSnapshot kSequenceTaken{{"dmxPacket.ProtVerHi", "00"},
                                     {"dmxPacket.ProtVerLo", "0E"},
                                     {"dmxPacket.Sequence", "C8"},
                                     {"dmxPacket.Physical", "00"}};

SessionSnapshot Stored(int universe, const std::string& levels) {
  return With(kSequenceTaken, {{"universeStore[" + std::to_string(universe) + "]", levels},
                               {"state.pollTicks", "0"}});
}

std::vector<BadInput> Rows() {
  using M = MainSession;
  const Bytes consolePoll = ArtPollFromConsole();
  // Size and header: dropped without a trace.
  std::vector<BadInput> rows{{.name = "NoBytes"}};
  for (std::size_t size = 1; size <= 9; ++size) {
    rows.push_back({.name = "ArtPollCutTo" + std::to_string(size) + "Bytes",
                    .datagram = Cut(consolePoll, size)});
  }
  rows.insert(
      rows.end(),
      {
          // Over 2048 bytes: the endpoint reports -1 and copies nothing.
          {.name = "OverlongAsTheEndpointReportsIt", .numberBytes = -1},
          {.name = "FailedReceiveWithBytesInTheBuffer", .datagram = consolePoll, .numberBytes = -1},
          {.name = "CountOver2048", .datagram = Concat({consolePoll, Repeat(0, 2049 - 14)})},
          {.name = "CountBelowWhatTheBufferHolds", .datagram = consolePoll, .numberBytes = 9},
          {.name = "IdWithByte7NotZero",
           .datagram = Hex("41 72 74 2D 4E 65 74 20 00 20 00 0E 02 00")},
          {.name = "IdNotArtNet", .datagram = Hex("41 72 74 2D 6E 65 74 00 00 20 00 0E 02 00")},
          {.name = "IdEndingAtByte6", .datagram = Hex("41 72 74 2D 4E 65 00 00 00 20 00 0E 02 00")},

          // ArtPoll: answered with the reply image as it stands, whatever the poll's length, on
          // the port every earlier send has left set.
          {.name = "ArtPollFromAConsole",
           .datagram = consolePoll,
           .valid = true,
           .changes = Answered(kSender, OwnAnswer())},
          {.name = "ArtPollOf10Bytes",
           .datagram = ArtNet(artnet::OpPoll),
           .valid = true,
           .changes = Answered(kSender, OwnAnswer())},
          {.name = "ArtPollOf13Bytes",
           .datagram = Cut(consolePoll, 13),
           .valid = true,
           .changes = Answered(kSender, OwnAnswer())},
          {.name = "ArtPollOf2048Bytes",
           .datagram = Concat({consolePoll, Repeat(0, 2048 - 14)}),
           .valid = true,
           .changes = Answered(kSender, OwnAnswer())},

          // Our own datagrams coming back (the vendor commands below). A poll from any of the
          // PC's addresses is ours, and not answered.
          {.name = "OwnArtPollFromTheChosenAdapter",
           .from = kChosenAdapter,
           .sender = &M::SendArtPoll,
           .valid = true},
          {.name = "OwnArtPollFromAnotherOfOurAdapters",
           .from = kOtherOwnAdapter,
           .sender = &M::SendArtPoll,
           .valid = true},
          // Our DHCP query carries the OpCode of the controller's status reply, but is not one:
          // the boxes and the reply record stay as the controller last reported them.
          {.name = "OwnDhcpQueryFromTheChosenAdapter",
           .from = kChosenAdapter,
           .sender = &M::Btn_read_DHCPClick,
           .valid = true},
          {.name = "OwnDhcpQueryFromAnotherOfOurAdapters",
           .from = kOtherOwnAdapter,
           .sender = &M::Btn_read_DHCPClick,
           .valid = true},
          {.name = "OwnDhcpQueryOverLoopback",
           .from = "127.0.0.1",
           .sender = &M::Btn_read_DHCPClick,
           .valid = true},
          // A reply with the program's own name while none is identified: not a controller,
          // the link is lost.
          {.name = "OwnArtPollReply",
           .datagram = OwnReply(),
           .from = kOtherOwnAdapter,
           .valid = true,
           .changes = With(TakenIn("pollReplyBuffer", 240, OwnReply()),
                           {{"state.linkState", "NoTraffic"},
                            {"panel.ShowSN.text", std::string(texts::kNoControllerFound)},
                            {"panel.Label1.text", std::string(texts::kLinkLost)}})},
          // While the window works on a controller, another box's reply goes to the list alone:
          // this program's own (another copy of it), another maker's node's.
          {.name = "OwnArtPollReplyWhileAControllerIsIdentified",
           .before = Before::Identified,
           .datagram = OwnReply(),
           .from = kOtherOwnAdapter,
           .valid = true},
          {.name = "AnotherMakersReplyWhileAControllerIsIdentified",
           .before = Before::Identified,
           .datagram = Reply({.tag = "[OTHER]ARTNET"}),
           .valid = true},

          // OpCodes the dispatcher does not route, among them known ones with their bytes
          // swapped: valid datagrams with no further effect.
          {.name = "UnknownOpCode1234", .datagram = ArtNet(0x1234), .valid = true},
          {.name = "OpCode0000", .datagram = ArtNet(0x0000, Repeat(0, 20)), .valid = true},
          {.name = "OpCodeFFFF", .datagram = ArtNet(0xFFFF, Repeat(0xFF, 20)), .valid = true},
          {.name = "ByteSwappedArtPoll",
           .datagram = WithOpCode(consolePoll, 0x0020),
           .valid = true},
          {.name = "ByteSwappedArtPollReply",
           .datagram = WithOpCode(Reply(), 0x0021),
           .valid = true},
          {.name = "ByteSwappedArtDmx",
           .before = Before::Identified,
           .datagram = WithOpCode(ArtDmx(0x13, 0, 512, 512), 0x0050),
           .valid = true},
          {.name = "ByteSwappedDhcpStatusReply",
           .datagram = WithOpCode(DhcpStatus(artnet::OpDhcpQuery, "01 00"), 0x3399),
           .valid = true},
          {.name = "ByteSwappedArtIpProg",
           .datagram = WithOpCode(DhcpStatus(artnet::OpIpProg, "01 00"), 0x00F8),
           .valid = true},

          // ArtPollReply: the first 240 bytes are taken, the rest of the image becomes zero.
          {.name = "ArtPollReplyOf10Bytes",
           .datagram = Cut(Reply(), 10),
           .valid = true,
           .changes = With(TakenIn("pollReplyBuffer", 240, Cut(Reply(), 10)),
                           {{"panel.Label1.text", kNode},
                            {"panel.Label1.fontColour", "Red"},
                            {"panel.edit_Show_SN.text", std::string(texts::kDeviceNotFound)}})},
          {.name = "ArtPollReplyOf206Bytes",
           .datagram = Cut(Reply(), 206),
           .valid = true,
           .changes = ControllerShown(Cut(Reply(), 206), "Q-340 Stage Left")},
          {.name = "ArtPollReplyOf207Bytes",
           .datagram = Cut(Reply(), 207),
           .valid = true,
           .changes = ControllerShown(Cut(Reply(), 207), "Q-340 Stage Left")},
          {.name = "ArtPollReplyOf239Bytes",
           .datagram = Cut(Reply(), 239),
           .valid = true,
           .changes = ControllerShown(Cut(Reply(), 239), "Q-340 Stage Left")},
          {.name = "ArtPollReplyOf300Bytes",
           .datagram = Concat({Reply(), Repeat(0xDD, 60)}),
           .valid = true,
           .changes = ControllerShown(Reply(), "Q-340 Stage Left")},

          // Names without a terminating zero, or not valid GBK: the short name shows as its
          // first 18 bytes at most, a byte that is not GBK as U+FFFD.
          {.name = "NamesFillingTheirFieldsWithoutZero",
           .datagram = Reply({.shortName = "ABCDEFGHIJKLMNOPQR", .longName = std::string(64, 'L')}),
           .valid = true,
           .changes = ControllerShown(
               Reply({.shortName = "ABCDEFGHIJKLMNOPQR", .longName = std::string(64, 'L')}),
               "ABCDEFGHIJKLMNOPQR")},
          {.name = "ShortNameEndingInACharacterAtByte18",
           .datagram = Reply({.shortName = "ABCDEFGHIJKLMNOP\xC4\xA3"}),
           .valid = true,
           .changes = ControllerShown(Reply({.shortName = "ABCDEFGHIJKLMNOP\xC4\xA3"}),
                                      "ABCDEFGHIJKLMNOP模")},
          {.name = "ShortNameCutInsideACharacterAtByte18",
           .datagram = Reply({.shortName = "ABCDEFGHIJKLMNOPQ\xC4"}),
           .valid = true,
           .changes = ControllerShown(Reply({.shortName = "ABCDEFGHIJKLMNOPQ\xC4"}),
                                      "ABCDEFGHIJKLMNOPQ\uFFFD")},
          {.name = "ShortNameWithBytesThatAreNotGbk",
           .datagram = Reply({.shortName = "\x81 Stage \xFF"}),
           .valid = true,
           .changes =
               ControllerShown(Reply({.shortName = "\x81 Stage \xFF"}), "\uFFFD Stage \uFFFD")},

          // ArtDmx.
          {.name = "ArtDmxWhileSearching", .datagram = ArtDmx(0x13, 0, 512, 512), .valid = true},
          {.name = "ArtDmxOf12Bytes",
           .before = Before::Identified,
           .datagram = Cut(ArtDmx(0x13, 0, 512, 512), 12),
           .valid = true},
          {.name = "ArtDmxOf17Bytes",
           .before = Before::Identified,
           .datagram = Cut(ArtDmx(0x13, 0, 512, 512), 17),
           .valid = true,
           .changes = kSequenceTaken},
          {.name = "ArtDmxLength0",
           .before = Before::Identified,
           .datagram = ArtDmx(0x13, 0, 0, 0),
           .valid = true,
           .changes = Stored(0x13, "11*512")},
          {.name = "ArtDmxOddLength",
           .before = Before::Identified,
           .datagram = ArtDmx(0x13, 0, 3, 3),
           .valid = true,
           .changes = Stored(0x13, "42*3 11*509")},
          {.name = "ArtDmxLength512",
           .before = Before::Identified,
           .datagram = ArtDmx(0x13, 0, 512, 512),
           .valid = true,
           .changes = Stored(0x13, "42*512")},
          {.name = "ArtDmxLength513",
           .before = Before::Identified,
           .datagram = ArtDmx(0x13, 0, 513, 513),
           .valid = true,
           .changes = kSequenceTaken},
          {.name = "ArtDmxLengthFFFF",
           .before = Before::Identified,
           .datagram = ArtDmx(0x13, 0, 0xFFFF, 512),
           .valid = true,
           .changes = kSequenceTaken},
          {.name = "ArtDmxLengthBeyondTheDatagram",
           .before = Before::Identified,
           .datagram = ArtDmx(0x13, 0, 512, 300),
           .valid = true,
           .changes = kSequenceTaken},
          {.name = "ArtDmxSubUniFF",
           .before = Before::Identified,
           .datagram = ArtDmx(0xFF, 0, 512, 512),
           .valid = true,
           .changes = Stored(255, "42*512")},
          {.name = "ArtDmxNet80IsNet0",
           .before = Before::Identified,
           .datagram = ArtDmx(0x13, 0x80, 512, 512),
           .valid = true,
           .changes = Stored(0x13, "42*512")},
          {.name = "ArtDmxNetNotTheControllers",
           .before = Before::Identified,
           .datagram = ArtDmx(0x13, 0x03, 512, 512),
           .valid = true,
           .changes = kSequenceTaken},
          {.name = "ArtDmxNet83IsTheControllersNet3",
           .before = Before::Identified,
           .datagram = ArtDmx(0x13, 0x83, 512, 512),
           .netSwitch = 3,
           .valid = true,
           .changes = Stored(0x13, "42*512")},
          {.name = "ArtDmxNet0AgainstTheControllersNet3",
           .before = Before::Identified,
           .datagram = ArtDmx(0x13, 0x00, 512, 512),
           .netSwitch = 3,
           .valid = true,
           .changes = kSequenceTaken},
          // The reply's NetSwitch is compared as it came, top bit and all.
          {.name = "ArtDmxAgainstANetSwitchWithTheTopBitSet",
           .before = Before::Identified,
           .datagram = ArtDmx(0x13, 0x83, 512, 512),
           .netSwitch = 0x83,
           .valid = true,
           .changes = kSequenceTaken},

          // DHCP status reply, from the controller the window works on: the first 30 bytes
          // are taken, missing flags count as off.
          {.name = "DhcpStatusReplyOf14Bytes",
           .before = Before::Identified,
           .datagram = Cut(DhcpStatus(artnet::OpDhcpQuery, "02 01"), 14),
           .from = kController,
           .valid = true,
           .changes = With(
               TakenIn("dhcpStatusReply", 30, Cut(DhcpStatus(artnet::OpDhcpQuery, "02 01"), 14)),
               {{"panel.CheckBox_DHCP.checked", "true"}, {"panel.CheckBox_WEB.checked", "false"}})},
          {.name = "ArtIpProgStatusReplyOf10Bytes",
           .before = Before::Identified,
           .datagram = ArtNet(artnet::OpIpProg),
           .from = kController,
           .valid = true,
           .changes = With(TakenIn("dhcpStatusReply", 30, ArtNet(artnet::OpIpProg)),
                           {{"panel.CheckBox_WEB.checked", "false"}})},
          // 0xF800 is also the standard ArtIpProg another console may send the PC, and a
          // DHCP reply is about the controller that sent it: from anybody but the controller
          // the window works on, it ticks nothing, or the next DHCP change would switch the
          // controller's web page on unasked.
          {.name = "ArtIpProgFromAConsole",
           .before = Before::Identified,
           .datagram = DhcpStatus(artnet::OpIpProg, "01 01"),
           .valid = true},
          {.name = "DhcpStatusReplyWhileNoControllerIsIdentified",
           .datagram = DhcpStatus(artnet::OpDhcpQuery, "01 01"),
           .from = kController,
           .valid = true},
      });
  // Our own vendor commands, sent to a broadcast address, come back as valid datagrams.
  const std::pair<const char*, void (MainSession::*)()> ownCommands[] = {
      {"OwnNodeConfig", &M::btnWriteBytesClick}, {"OwnWorkMode", &M::Mode_keyClick},
      {"OwnSpiOrder", &M::btnSet_SPI_PortClick}, {"OwnDmxTiming", &M::Button1Click},
      {"OwnDhcpSet", &M::Btn_set_DHCPClick},     {"OwnIpProgramming", &M::SetIP_KeyClick},
      {"OwnFactoryReset", &M::ResetSETClick},
  };
  for (const auto& [name, sender] : ownCommands) {
    rows.push_back({.name = name, .from = kChosenAdapter, .sender = sender, .valid = true});
  }
  return rows;
}

class BadInputTest : public SessionTest, public ::testing::WithParamInterface<BadInput> {
 protected:
  // Brings the session to the row's situation and returns the datagram it receives. The
  // fields a datagram may change are first given values it would visibly change.
  Bytes Prepare(const BadInput& row) {
    Start();
    if (row.before == Before::Identified) {
      ControllerReply reply;
      reply.netSwitch = row.netSwitch;
      Receive(reply.bytes());
    }
    for (std::size_t universe = 0; universe < artnet::UniverseStore::kUniverses; ++universe) {
      const auto levels = session.universeStore.universe(static_cast<std::uint8_t>(universe));
      std::fill(levels.begin(), levels.end(), 0x11);
    }
    session.dhcpStatusReply.assign(DhcpStatus(artnet::OpDhcpQuery, "00 01"));
    session.panel.CheckBox_DHCP.checked = false;
    session.panel.CheckBox_WEB.checked = true;

    Bytes datagram = row.datagram;
    if (row.sender) {
      session.state.linkState = session::LinkState::TrafficSeen;  // or IP programming refuses
      TakeSent();
      (session.*row.sender)();
      const auto sent = TakeSent();
      EXPECT_EQ(sent.size(), 1u);
      if (!sent.empty()) datagram = sent.back().bytes;
    }
    session.state.linkState = session::LinkState::CommandSent;
    session.state.linkLossTicks = 3;
    session.state.pollTicks = 1;
    session.panel.IP_InPut.fontColour = session::Colour::Default;
    TakeSent();
    TakeMessages();
    return datagram;
  }

  // What every datagram that passes the size and header checks changes. The controller IP
  // box shows the sender only while the window works on no controller.
  static SessionSnapshot ValidDatagram(const BadInput& row) {
    // Counted only while a controller is identified; the reply that identified it was not.
    const bool identified = row.before == Before::Identified;
    const std::string count = identified ? "1" : "0";
    SessionSnapshot valid{{"state.targetIpText", row.from},
                          {"state.linkLossTicks", "0"},
                          {"state.linkState", "TrafficSeen"},
                          {"state.rxPacketCount", count},
                          {"panel.Label2.text", count}};
    if (!identified)
      valid =
          With(valid, {{"panel.IP_InPut.text", row.from}, {"panel.IP_InPut.fontColour", "Red"}});
    return valid;
  }
};

TEST_P(BadInputTest, ChangesOnlyWhatItMust) {
  const BadInput& row = GetParam();
  const Bytes datagram = Prepare(row);
  const SessionSnapshot before = Snapshot();
  session.DispatchDatagram(row.numberBytes.value_or(static_cast<int>(datagram.size())), row.from,
                           6454, datagram);
  SessionSnapshot expected = row.valid ? With(before, ValidDatagram(row)) : before;
  EXPECT_TRUE(SameSnapshot(Snapshot(), With(expected, row.changes)));
}

INSTANTIATE_TEST_SUITE_P(Datagrams, BadInputTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<BadInput>& param) {
                           return param.param.name;
                         });

}  // namespace
