#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "sim/nodesim/Reception.h"

namespace nodesim {

// One received datagram as a line of JSON (without the newline):
//   {"time":"2024-05-01T12:03:07.250Z","controller":"192.168.1.100","device":"controller",
//    "from":"192.168.1.88:6454","to":"192.168.1.255","length":14,"opcode":"0x2000",
//    "text":"ArtPoll flags=03 priority=0","fields":null,"hex":"4172742D4E65740000200E0300"}
// "controller" is the address of the box that received it, "device" what that box is
// ("controller", or "node" for another maker's node), "to" the address the datagram was sent
// to (the box's own, or a broadcast). "opcode" is null for a datagram that
// is not Art-Net. "fields" decodes the standard packets (FieldsJson).
std::string JsonLine(const Reception& reception);

// `text` as a JSON string, quotes included. Bytes that are not UTF-8 (a GBK name in a
// decoded text) become U+FFFD, so that the line stays valid JSON; "hex" keeps the bytes.
std::string JsonString(std::string_view text);

// A file of JSON lines, one per received datagram, each flushed as it is written.
class JsonLog {
 public:
  // Creates or empties the file. Throws std::runtime_error with a one-line reason.
  explicit JsonLog(const std::string& path);

  void write(const Reception& reception);

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::unique_ptr<std::FILE, Closer> file_;
};

}  // namespace nodesim
