#pragma once

// Reading captures with tshark, Wireshark's command-line decoder: a reading of the packets
// written independently of this project. Art-Net is decoded on UDP port 6454.
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// What `command`, run by the shell, writes to its standard output, line by line without
// the line ends.
inline std::vector<std::string> OutputLines(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::vector<std::string> lines;
  std::array<char, 4096> line{};
  while (pipe && std::fgets(line.data(), static_cast<int>(line.size()), pipe.get())) {
    std::string text(line.data());
    if (!text.empty() && text.back() == '\n') text.pop_back();
    lines.push_back(text);
  }
  return lines;
}

// tshark's command for reading `capture`, UDP port 6454 as Art-Net, no name lookups.
inline std::string TsharkReading(const std::filesystem::path& capture) {
  return "tshark -r '" + capture.string() + "' -n -d udp.port==6454,artnet";
}

// One line per packet of `capture`: the values of `fields` in that order, separated by
// '|'; a field the packet lacks is empty.
inline std::vector<std::string> TsharkFields(const std::filesystem::path& capture,
                                             const std::vector<std::string>& fields) {
  std::string command = TsharkReading(capture) + " -T fields -E separator='|'";
  for (const std::string& field : fields)
    command += " -e " + field;
  return OutputLines(command + " 2>/dev/null");
}

// tshark's full reading of `capture` (-V): every field of every packet, one per line.
inline std::vector<std::string> TsharkDetails(const std::filesystem::path& capture) {
  return OutputLines(TsharkReading(capture) + " -V 2>/dev/null");
}

}  // namespace testing_support
