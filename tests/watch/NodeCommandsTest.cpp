#include "WatchFixture.h"
#include "artnet/ArtIpProgPackets.h"
#include "support/NodeReply.h"
#include "watch/NodeSettings.h"

namespace {

using namespace testing_support;
using namespace std::chrono_literals;

constexpr const char* kNode = "192.168.1.50";

// Another maker's node on the chosen network, listed once it answered; the technician
// sends it what the list's dialog holds.
class NodeCommandsTest : public WatchTest {
 protected:
  NodeCommandsTest() {
    session.FormCreate();
    session.panel.Sel_IP.setIndex(0);
    session.Sel_IPClick();
    session.Sel_IPChange();
    Receive(node.bytes(), kNode);
    port.sent.clear();
  }

  const watch::ControllerRow& Row() const { return watch.controllers().rows().front(); }

  void Send(const std::function<void(watch::NodeSettings&)>& change) {
    watch::NodeSettings wanted = watch::SettingsOf(Row());
    change(wanted);
    auto commands = watch::NodeCommandsFor(Row(), wanted);
    ASSERT_TRUE(std::holds_alternative<std::vector<session::Command>>(commands));
    for (const session::Command& command : std::get<std::vector<session::Command>>(commands)) {
      if (command.kind == session::CommandKind::NodeAddress) {
        session.AddressNode(command);
      } else {
        session.ProgramNodeIp(command);
      }
    }
  }

  NodeReply node;
};

TEST_F(NodeCommandsTest, AnArtAddressGoesToTheNodeAloneAndItsNextReplyIsChecked) {
  const session::LinkState linkBefore = session.state.linkState;
  Send([](watch::NodeSettings& s) {
    s.shortName = "Truss 2";
    s.subNet = 3;
    s.outUniverse[1] = 9;
    s.locate = true;
  });
  ASSERT_EQ(port.sent.size(), 1u);
  EXPECT_EQ(port.sent[0].host, kNode);
  EXPECT_EQ(port.sent[0].port, 6454);
  EXPECT_EQ(ToHex(port.sent[0].bytes),
            ToHex(Concat({
                Hex("41 72 74 2D 4E 65 74 00 00 60 00 0E"),  // header, OpAddress
                Hex("7F"),                                   // NetSwitch: as it is
                Hex("01"),                                   // BindIndex of the reply
                Padded("Truss 2", 18),                       // ShortName
                Repeat(0, 64),                               // LongName: as it is
                Hex("7F 7F 7F 7F"),                          // SwIn: as they are
                Hex("7F 89 7F 7F"),                          // SwOut: port 2 to 9
                Hex("83"),                                   // SubSwitch 3
                Hex("FF"),                                   // AcnPriority: as it is
                Hex("04"),                                   // Command: locate
            })));
  // The maker's controller was not addressed: the window's link state stays.
  EXPECT_EQ(session.state.linkState, linkBefore);
  EXPECT_EQ(Lines("命令"),
            (std::vector<std::string>{
                "设置节点(ArtAddress) → 192.168.1.50 (节点 192.168.1.50 “LX Node”)："
                "短名称 “Truss 2”、Net -、Sub-Net 3、输入端口 -/-/-/-、输出端口 -/9/-/-、"
                "指示灯 定位(闪烁)"}));

  // The node answers at once, before the command can have taken: that decides nothing.
  Receive(node.bytes(), kNode);
  EXPECT_TRUE(Lines("核对").empty());
  Wait(1500ms);
  NodeReply took = node;
  took.shortName = "Truss 2";
  took.subNet = 3;
  took.swOut[1] = 9;
  NodeReply partly = took;
  partly.status1 = artnet::status1::kIndicatorsNormal;
  took.status1 = artnet::status1::kIndicatorsLocate;
  Receive(partly.bytes(), kNode);
  EXPECT_EQ(Lines("核对"),
            (std::vector<std::string>{"设置节点(ArtAddress) (192.168.1.50 “LX Node”)：未生效，"
                                      "指示灯 应为定位(闪烁)，实为正常"}));
}

TEST_F(NodeCommandsTest, ANodeThatTookEverythingIsRecordedSo) {
  Send([](watch::NodeSettings& s) { s.net = 4; });
  Wait(1500ms);
  node.net = 4;
  node.shortName = "LX Node";
  Receive(node.bytes(), kNode);
  EXPECT_EQ(Lines("核对"),
            (std::vector<std::string>{"设置节点(ArtAddress) (192.168.1.50 “LX Node”)：已生效"}));
}

// ArtIpProg, then the node's ArtIpProgReply and its reply from the new address: both
// checked, the mask by the ArtIpProgReply alone.
TEST_F(NodeCommandsTest, ANewAddressIsCheckedByTheIpProgReplyAndTheNextReply) {
  Send([](watch::NodeSettings& s) {
    s.programIp = true;
    s.ip = "192.168.1.60";
    s.mask = "255.255.0.0";
  });
  ASSERT_EQ(port.sent.size(), 1u);
  EXPECT_EQ(port.sent[0].host, kNode);
  EXPECT_EQ(ToHex(port.sent[0].bytes),
            ToHex(Concat({
                Hex("41 72 74 2D 4E 65 74 00 00 F8 00 0E"),  // header, OpIpProg
                Hex("00 00"),                                // Filler
                Hex("86"),                                   // Command: enable, IP, mask
                Hex("00"),                                   // Filler
                Hex("C0 A8 01 3C"),                          // ProgIp
                Hex("FF FF 00 00"),                          // ProgSm
                Repeat(0, 2 + 4 + 4),                        // port, gateway, spare
            })));

  const auto ipProgReply = [](const artnet::Ipv4& ip, const artnet::Ipv4& mask) {
    artnet::ArtIpProgReplyPacket reply;
    artnet::WriteArtNetHeader(reply, artnet::OpIpProgReply);
    reply.put(artnet::ArtIpProgReplyPacket::ProgIp, ip);
    reply.put(artnet::ArtIpProgReplyPacket::ProgSm, mask);
    return Bytes(reply.bytes().begin(), reply.bytes().end());
  };
  // A reply from another host is no answer of this node's.
  Receive(ipProgReply({192, 168, 1, 60}, {255, 255, 0, 0}), "192.168.1.77");
  EXPECT_TRUE(Lines("核对").empty());
  Receive(ipProgReply({192, 168, 1, 60}, {255, 255, 255, 0}), "192.168.1.60");
  Wait(1500ms);
  node.ip = {192, 168, 1, 60};
  Receive(node.bytes(), "192.168.1.60");
  EXPECT_EQ(Lines("核对"),
            (std::vector<std::string>{
                "设置节点IP(ArtIpProg) (192.168.1.50 “LX Node”)：节点的ArtIpProgReply"
                "表明未生效，子网掩码 应为255.255.0.0，实为255.255.255.0",
                "设置节点IP(ArtIpProg) (192.168.1.50 “LX Node”)：已生效：控制器已在 "
                "192.168.1.60 回复"}));
}

TEST_F(NodeCommandsTest, ANodeThatNeverAnswersTheIpProgIsRecordedSo) {
  Send([](watch::NodeSettings& s) {
    s.programIp = true;
    s.ip = "192.168.1.61";
  });
  Wait(1500ms);
  session.PollNetwork("192.168.1.255");
  Wait(15s);
  EXPECT_EQ(Lines("核对"),
            (std::vector<std::string>{
                "设置节点IP(ArtIpProg) (192.168.1.50 “LX Node”)：控制器未回复（等待 15 秒）",
                "设置节点IP(ArtIpProg) (192.168.1.50 “LX Node”)：节点未回复"
                "ArtIpProgReply（等待 15 秒）"}));
}

}  // namespace
