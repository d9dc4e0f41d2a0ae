// The JSON lines of artnet-node-sim's --log-json: one object per received datagram that
// any JSON reader takes, whatever bytes the datagram and its description hold.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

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

TEST(NodeSimJsonLogTest, ALineHoldsTimeControllerSenderLengthOpCodeTextAndBytes) {
  const Bytes poll = Hex("41 72 74 2D 4E 65 74 00 00 20 00 0E 02 00");
  Reception reception;
  reception.time = nodesim::WallClock::time_point{} + std::chrono::seconds(1714564987) +
                   std::chrono::milliseconds(250);
  reception.controller = {192, 168, 1, 100};
  reception.fromIp = {192, 168, 1, 88};
  reception.fromPort = 50123;
  reception.bytes = poll;
  reception.description = "ArtPoll flags=02 priority=0";
  const std::string line = JsonLine(reception);
  EXPECT_EQ(line.find('\n'), std::string::npos);

  const QJsonObject object = Parsed(line);
  EXPECT_EQ(Text(object, "time"), "2024-05-01T12:03:07.250Z");
  EXPECT_EQ(Text(object, "controller"), "192.168.1.100");
  EXPECT_EQ(Text(object, "from"), "192.168.1.88:50123");
  EXPECT_EQ(object.value("length").toInt(), 14);
  EXPECT_EQ(Text(object, "opcode"), "0x2000");
  EXPECT_EQ(Text(object, "text"), "ArtPoll flags=02 priority=0");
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

}  // namespace
