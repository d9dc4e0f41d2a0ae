// The JSON lines of artnet-node-sim's --log-json: one object per received datagram that
// any JSON reader takes, whatever bytes the datagram and its description hold.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include "NodeFixture.h"
#include "sim/Controller.h"
#include "sim/nodesim/JsonFields.h"
#include "sim/nodesim/JsonLog.h"
#include "support/Bytes.h"

namespace {

using namespace testing_support;
using nodesim::JsonLine;
using nodesim::JsonString;
using nodesim::Reception;

QJsonObject Parsed(const std::string& line) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << line;
  EXPECT_TRUE(document.isObject()) << line;
  return document.object();
}

std::string Text(const QJsonObject& object, const char* key) {
  return object.value(key).toString().toStdString();
}

TEST(NodeSimJsonLogTest, ALineHoldsTimeReceiverSenderDestinationLengthOpCodeTextFieldsAndBytes) {
  const Bytes poll = Hex("41 72 74 2D 4E 65 74 00 00 20 00 0E 02 00");
  Reception reception;
  reception.time = nodesim::WallClock::time_point{} + std::chrono::seconds(1714564987) +
                   std::chrono::milliseconds(250);
  reception.controller = {192, 168, 1, 100};
  reception.device = "node";
  reception.fromIp = {192, 168, 1, 88};
  reception.fromPort = 50123;
  reception.bytes = poll;
  reception.description = "ArtPoll flags=02 priority=0";
  reception.to = {192, 168, 1, 255};
  const std::string line = JsonLine(reception);
  EXPECT_EQ(line.find('\n'), std::string::npos);

  const QJsonObject object = Parsed(line);
  EXPECT_EQ(Text(object, "time"), "2024-05-01T12:03:07.250Z");
  EXPECT_EQ(Text(object, "controller"), "192.168.1.100");
  EXPECT_EQ(Text(object, "device"), "node");
  EXPECT_EQ(Text(object, "from"), "192.168.1.88:50123");
  EXPECT_EQ(Text(object, "to"), "192.168.1.255");
  EXPECT_EQ(object.value("length").toInt(), 14);
  EXPECT_EQ(Text(object, "opcode"), "0x2000");
  EXPECT_EQ(Text(object, "text"), "ArtPoll flags=02 priority=0");
  EXPECT_TRUE(object.value("fields").isNull());
  EXPECT_EQ(Text(object, "hex"), "4172742D4E6574000020000E0200");
}

struct NotArtNet {
  Bytes bytes;
  const char* why;
};

TEST(NodeSimJsonLogTest, TheOpCodeIsNullForWhatIsNotArtNet) {
  for (const NotArtNet& row :
       {NotArtNet{Hex("68 65 6C 6C 6F"), "another protocol"},
        NotArtNet{Hex("41 72 74 2D 4E 65 74 00 00"), "cut in the OpCode"},
        NotArtNet{Hex("41 72 74 2D 4E 45 54 00 00 20"), "wrong ID"}, NotArtNet{{}, "empty"}}) {
    Reception reception;
    reception.bytes = row.bytes;
    const QJsonObject object = Parsed(JsonLine(reception));
    EXPECT_TRUE(object.value("opcode").isNull()) << row.why;
    EXPECT_EQ(object.value("length").toInt(), static_cast<int>(row.bytes.size())) << row.why;
  }
}

struct Escaped {
  std::string text;
  QString read;  // what a JSON reader makes of it
};

TEST(NodeSimJsonLogTest, AnyTextBecomesAValidJsonString) {
  const Escaped rows[] = {
      {"plain", "plain"},
      {"quote \" and backslash \\", "quote \" and backslash \\"},
      {"tab\tline\nreturn\r", "tab\tline\nreturn\r"},
      {std::string("nul\0bell\x07 esc\x1b", 14), QString::fromUtf8("nul\0bell\x07 esc\x1b", 14)},
      // A short name in GBK ("模拟" is C4 A3 C4 E2) is not UTF-8; only its first pair
      // happens to be a valid sequence.
      {"name=\xC4\xA3\xC4\xE2", QString::fromUtf8("name=\xC4\xA3\xEF\xBF\xBD\xEF\xBF\xBD")},
      {"\xE6\xA8\xA1\xE6\x8B\x9F", QString::fromUtf8("\xE6\xA8\xA1\xE6\x8B\x9F")},
      {"cut \xE6\xA8", QString::fromUtf8("cut \xEF\xBF\xBD\xEF\xBF\xBD")},
      {"overlong \xC0\xAF", QString::fromUtf8("overlong \xEF\xBF\xBD\xEF\xBF\xBD")},
      {"surrogate \xED\xA0\x80",
       QString::fromUtf8("surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD")},
      {"\xF0\x9F\x8E\x9B", QString::fromUtf8("\xF0\x9F\x8E\x9B")},
      {"\xFF", QString::fromUtf8("\xEF\xBF\xBD")},
  };
  for (const Escaped& row : rows) {
    const std::string json = "{\"text\":" + JsonString(row.text) + "}";
    EXPECT_EQ(Text(Parsed(json), "text"), row.read.toStdString()) << ToHex(
        std::span(reinterpret_cast<const std::uint8_t*>(row.text.data()), row.text.size()));
  }
}

// Another maker's node: port 1 out, port 2 in, port 3 both ways, from 1:2:3.
Bytes OtherMakersReply() {
  sim::NodeOptions options;
  options.shortName = "Truss Left";
  options.ports = {sim::PortDirection::Output, sim::PortDirection::Input, sim::PortDirection::Both};
  options.firstPort = {1, 2, 3};
  return sim::Node(options).pollReplies(node_testing::kT0).at(0);
}

Bytes ArtAddressChanging() {
  using A = artnet::ArtAddressPacket;
  Bytes image = node_testing::ArtAddress();
  Put(image, A::BindIndex, Hex("02"));
  Put(image, A::ShortName, Padded("Stage", 18));
  Put(image, A::NetSwitch, Hex("85"));
  Put(image, A::SubSwitch, Hex("00"));
  Put(image, A::SwOut, Hex("81 7F 00 8F"));
  Put(image, A::Command, Hex("04"));
  return image;
}

struct FieldsCase {
  const char* name;
  Bytes datagram;
  const char* fields;  // JSON
};

class NodeSimJsonFieldsTest : public testing::TestWithParam<FieldsCase> {};

TEST_P(NodeSimJsonFieldsTest, DecodeTheStandardPackets) {
  const std::string json = "{\"fields\":" + nodesim::FieldsJson(GetParam().datagram) + "}";
  const QJsonValue expected =
      Parsed("{\"fields\":" + std::string(GetParam().fields) + "}").value("fields");
  EXPECT_EQ(Parsed(json).value("fields"), expected) << json;
}

INSTANTIATE_TEST_SUITE_P(
    Table, NodeSimJsonFieldsTest,
    testing::Values(
        FieldsCase{"AnotherMakersReply", OtherMakersReply(),
                   R"({"ip":"2.0.0.10","bindIp":"2.0.0.10","bindIndex":1,
                       "shortName":"Truss Left","longName":"LX Node Art-Net to DMX512 gateway",
                       "oem":255,"esta":32752,"firmware":"1.4","mac":"02:00:02:00:00:0A",
                       "status1":208,"status2":12,"indicators":"normal","dhcp":false,
                       "nodeReport":"#0001 [0000] Power On Tests successful",
                       "ports":[{"direction":"out","in":null,"out":291},
                                {"direction":"in","in":292,"out":null},
                                {"direction":"both","in":293,"out":293}]})"},
        FieldsCase{"ArtAddress", ArtAddressChanging(),
                   R"({"bindIndex":2,"shortName":"Stage","longName":null,"net":5,
                       "subNet":"reset","in":[null,null,null,null],"out":[1,null,"reset",15],
                       "command":"AcLedLocate"})"},
        FieldsCase{"ArtIpProgramming",
                   node_testing::ArtIpProg("9E", "0A 00 00 07", "FF 00 00 00", "0A 00 00 01"),
                   R"({"command":158,"query":false,"dhcp":false,"defaults":true,
                       "ip":"10.0.0.7","mask":"255.0.0.0","gateway":"10.0.0.1"})"},
        FieldsCase{"ArtIpProgOfTheAddressAlone", node_testing::ArtIpProg("84", "0A 00 00 07"),
                   R"({"command":132,"query":false,"dhcp":false,"defaults":false,
                       "ip":"10.0.0.7","mask":null,"gateway":null})"},
        FieldsCase{"ArtIpProgDhcp", node_testing::ArtIpProg("C4", "0A 00 00 07"),
                   R"({"command":196,"query":false,"dhcp":true,"defaults":false,
                       "ip":null,"mask":null,"gateway":null})"},
        FieldsCase{"ArtIpProgQuery", node_testing::ArtIpProg("04", "0A 00 00 07"),
                   R"({"command":4,"query":true,"dhcp":false,"defaults":false,
                       "ip":null,"mask":null,"gateway":null})"},
        FieldsCase{
            "ArtIpProgReply",
            sim::Node(sim::NodeOptions{})
                .receive(node_testing::ArtIpProg("C0"), node_testing::kConsole, node_testing::kT0)
                .at(0)
                .bytes,
            R"({"ip":"2.0.0.10","mask":"255.0.0.0","gateway":"0.0.0.0","port":6454,
                       "dhcp":true})"},
        FieldsCase{"TheMakersReply", sim::Controller(sim::ControllerOptions{}).pollReply(), "null"},
        FieldsCase{"TheMakersDhcpReplyUnderTheArtIpProgCode",
                   Hex("41 72 74 2D 4E 65 74 00 00 F8 00 0E 00 01 01"
                       " 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"),
                   "null"},
        FieldsCase{"AnArtPoll", node_testing::ArtPoll(), "null"},
        FieldsCase{"NotArtNet", Hex("68 65 6C 6C 6F"), "null"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
