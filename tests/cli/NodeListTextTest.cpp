#include <gtest/gtest.h>

#include "cli/NodeListText.h"
#include "cli/TerminalWidth.h"
#include "support/ControllerReply.h"
#include "support/NodeReply.h"
#include "watch/ControllerIdentity.h"

namespace {

using testing_support::Bytes;

// One of the maker's controllers named in Chinese, and another maker's node with two
// outputs and two inputs, heard in that order.
class NodeListTextTest : public ::testing::Test {
 protected:
  NodeListTextTest() {
    testing_support::ControllerReply controller;
    controller.shortName = "\xCE\xE8\xCC\xA8";  // 舞台 in GBK
    controller.longName = "Stage";
    Hear(controller.bytes(), "192.168.1.100");
    testing_support::NodeReply node;
    Hear(node.bytes(), "192.168.1.50");
  }

  void Hear(const Bytes& reply, const std::string& from) {
    list.heard(watch::IdentityOf(reply, from), reply, "eth0", now, artnet::LocalTime{});
  }

  watch::ControllerList list;
  watch::Instant now{};
};

TEST_F(NodeListTextTest, ATableLinedUpForATerminal) {
  EXPECT_EQ(
      cli::NodeListText(list, cli::Format::Table, now, text::Untranslated()),
      "IP地址         序列号    MAC地址            绑定序号  短名称   长名称             设备类型  "
      "工作模式         端口地址\n"
      "192.168.1.50   —         00:1a:2b:3c:4d:5e  1         LX Node  LX four-port node  节点"
      "                       输出1 1:2:5 (293)  输出2 1:2:6 (294)  输入3 1:2:7 (295)  "
      "输入4 1:2:8 (296)\n"
      // The controller's reply here says nothing of its ports' types.
      "192.168.1.100  SN:12345  —                  1         舞台     Stage                        "
      "1_Node 节点模式\n");
}

TEST_F(NodeListTextTest, JsonForScripts) {
  const std::string json = cli::NodeListText(list, cli::Format::Json, now, text::Untranslated());
  EXPECT_NE(json.find(R"({
    "address": "192.168.1.50",
    "serial": null,
    "mac": "00:1a:2b:3c:4d:5e",
    "bindIndex": 1,
    "shortName": "LX Node",
    "longName": "LX four-port node",
    "makers": false,
    "kind": "节点",
    "mode": null,
    "ports": [
      {
        "port": 1,
        "direction": "output",
        "portAddress": "1:2:5",
        "value": 293
      },)"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find(R"("serial": "00012345",
    "mac": null,
    "bindIndex": 1,
    "shortName": "舞台",)"),
            std::string::npos)
      << json;
}

TEST(TerminalWidth, WideCharactersTakeTwoColumns) {
  EXPECT_EQ(cli::TerminalWidth("Node"), 4u);
  EXPECT_EQ(cli::TerminalWidth("节点模式"), 8u);
  EXPECT_EQ(cli::TerminalWidth("1_Node 节点模式"), 15u);
  EXPECT_EQ(cli::TerminalWidth("—"), 1u);
  EXPECT_EQ(cli::PaddedTo("节点", 6), "节点  ");
}

}  // namespace
