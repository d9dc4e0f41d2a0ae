#include "sim/nodesim/JsonLog.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "artnet/ArtNetHeader.h"
#include "sim/nodesim/JsonFields.h"

namespace nodesim {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// The length of the well-formed UTF-8 sequence at the start of `text`, 0 when there is
// none (a stray continuation byte, an overlong form, a surrogate, a cut-off sequence).
std::size_t Utf8SequenceLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

std::string HexText(std::span<const std::uint8_t> bytes) {
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const std::uint8_t byte : bytes) {
    text += kHexDigits[byte >> 4];
    text += kHexDigits[byte & 0x0F];
  }
  return text;
}

std::string OpCodeJson(std::span<const std::uint8_t> bytes) {
  const std::optional<std::uint16_t> opCode = artnet::ReadOpCode(bytes);
  if (!artnet::HasArtNetId(bytes) || !opCode) return "null";
  return "\"0x" +
         HexText(std::array{static_cast<std::uint8_t>(*opCode >> 8),
                            static_cast<std::uint8_t>(*opCode & 0xFF)}) +
         "\"";
}

}  // namespace

std::string JsonString(std::string_view text) {
  std::string json = "\"";
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x80) {
      const std::size_t length = Utf8SequenceLength(text.substr(i));
      json += length == 0 ? "\\ufffd" : text.substr(i, length);
      i += length == 0 ? 1 : length;
      continue;
    }
    switch (byte) {
      case '"':
        json += "\\\"";
        break;
      case '\\':
        json += "\\\\";
        break;
      case '\n':
        json += "\\n";
        break;
      case '\r':
        json += "\\r";
        break;
      case '\t':
        json += "\\t";
        break;
      default:
        if (byte < 0x20) {
          json += "\\u00";
          json += kHexDigits[byte >> 4];
          json += kHexDigits[byte & 0x0F];
        } else {
          json += static_cast<char>(byte);
        }
    }
    ++i;
  }
  return json + "\"";
}

std::string JsonLine(const Reception& reception) {
  return "{\"time\":" + JsonString(UtcText(reception.time)) +
         ",\"controller\":" + JsonString(reception.controller.text()) +
         ",\"device\":" + JsonString(reception.device) + ",\"from\":" +
         JsonString(reception.fromIp.text() + ":" + std::to_string(reception.fromPort)) +
         ",\"to\":" + JsonString(reception.to.text()) +
         ",\"length\":" + std::to_string(reception.bytes.size()) +
         ",\"opcode\":" + OpCodeJson(reception.bytes) +
         ",\"text\":" + JsonString(reception.description) +
         ",\"fields\":" + FieldsJson(reception.bytes) + ",\"hex\":\"" + HexText(reception.bytes) +
         "\"}";
}

JsonLog::JsonLog(const std::string& path) : file_(std::fopen(path.c_str(), "w")) {
  if (!file_) throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
}

void JsonLog::write(const Reception& reception) {
  const std::string line = JsonLine(reception) + "\n";
  std::fwrite(line.data(), 1, line.size(), file_.get());
  std::fflush(file_.get());
}

}  // namespace nodesim
