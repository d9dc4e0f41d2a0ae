#include "sim/DescribeText.h"

#include <cstdio>

#include "artnet/Field.h"
#include "artnet/Ipv4.h"
#include "text/Gbk.h"

namespace sim::describe {

std::string HexByte(std::uint8_t byte) {
  char text[3];
  std::snprintf(text, sizeof text, "%02X", byte);
  return text;
}

std::string HexWord(std::uint16_t word) {
  char text[7];
  std::snprintf(text, sizeof text, "0x%04X", word);
  return text;
}

std::string Number(std::uint8_t byte) {
  return std::to_string(byte);
}

std::string OnOff(std::uint8_t flag) {
  return flag != 0 ? "on" : "off";
}

std::string Dotted(std::span<const std::uint8_t> four) {
  return (artnet::Ipv4{four[0], four[1], four[2], four[3]}).text();
}

std::string Printable(std::span<const std::uint8_t> gbk) {
  const std::string utf8 = text::GbkToUtf8(artnet::ZeroTerminated(gbk));
  std::string printable;
  for (const char c : utf8) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (c == '"' || c == '\\') {
      printable += '\\';
      printable += c;
    } else if (byte < 0x20 || byte == 0x7F) {
      printable += "\\x" + HexByte(byte);
    } else {
      printable += c;
    }
  }
  return printable;
}

std::string Quoted(std::span<const std::uint8_t> gbk) {
  std::string quoted = "\"";
  quoted.append(Printable(gbk)).append("\"");
  return quoted;
}

std::string LengthNote(std::size_t actual, std::size_t expected) {
  if (actual == expected) return "";
  return " (" + std::to_string(actual) + " bytes, not " + std::to_string(expected) + ")";
}

}  // namespace sim::describe
