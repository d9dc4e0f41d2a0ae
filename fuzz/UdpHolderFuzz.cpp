// Arbitrary texts as the kernel's UDP socket table (/proc/net/udp), into the reader that
// names the program holding port 6454, under AddressSanitizer and
// UndefinedBehaviorSanitizer. Besides not failing, the table reader must find exactly the
// sockets a reading of the text written apart from it finds; and when it finds one, the
// whole search, run on a process tree laid out in a temporary folder, must name the
// process that holds it.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "net/UdpPortHolder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kArtNetPort = 6454;
constexpr std::string_view kBlanks = " \t\n\v\f\r";

void Require(bool kept, const char* promise) {
  if (kept) return;
  std::fprintf(stderr, "UdpPortHolder broke its promise: %s\n", promise);
  std::abort();
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find_first_of(separators, at), text.size());
    pieces.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return pieces;
}

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (const std::string_view piece : Split(line, kBlanks)) {
    if (!piece.empty()) fields.push_back(piece);
  }
  return fields;
}

// Hexadecimal digits only, and their value is `port`.
bool IsHexPort(std::string_view digits, int port) {
  if (digits.empty()) return false;
  long value = 0;
  for (const char c : digits) {
    int digit = 0;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return false;
    }
    value = value * 16 + digit;
    if (value > port) return false;
  }
  return value == port;
}

// The table as a person reads it: after the titles, one socket a line; the second field is
// the local address, "<hex address>:<hex port>", and the tenth the socket's inode.
std::set<std::string> InodesReadApart(std::string_view table, int port) {
  std::set<std::string> inodes;
  std::vector<std::string_view> lines = Split(table, "\n");
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const auto fields = Fields(lines[i]);
    if (fields.size() < 10) continue;
    const std::string_view local = fields[1];
    const std::size_t colon = local.rfind(':');
    if (colon == std::string_view::npos || !IsHexPort(local.substr(colon + 1), port)) continue;
    if (fields[9] != "0") inodes.insert(std::string(fields[9]));
  }
  return inodes;
}

struct FakeProcess {
  int pid;
  const char* comm;
  std::vector<const char*> links;
};

// Processes of a desktop; two share socket 5555, as after a fork.
const std::vector<FakeProcess> kProcesses{
    {1, "systemd", {"/dev/null", "socket:[100]"}},
    {812, "avahi-daemon", {"socket:[1111]", "pipe:[77]"}},
    {4242, "qlcplus", {"/dev/null", "anon_inode:[eventfd]", "socket:[5555]"}},
    {4300, "child", {"socket:[5555]"}},
    {5000, "bash", {"/dev/pts/0"}},
};

// A folder laid out like /proc with the processes above, made once for the whole run.
class FakeProc {
 public:
  FakeProc() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp ? tmp : "/tmp") + "/udp-holder-fuzz-XXXXXX";
    Require(mkdtemp(pattern.data()) != nullptr, "a temporary folder can be made");
    root_ = pattern;
    fs::create_directories(root_ / "net");
    for (const FakeProcess& process : kProcesses) {
      const fs::path folder = root_ / std::to_string(process.pid);
      fs::create_directories(folder / "fd");
      std::ofstream(folder / "comm") << process.comm << "\n";
      int fd = 0;
      for (const char* link : process.links)
        fs::create_symlink(link, folder / "fd" / std::to_string(fd++));
    }
  }
  ~FakeProc() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  FakeProc(const FakeProc&) = delete;
  FakeProc& operator=(const FakeProc&) = delete;

  const fs::path& root() const { return root_; }

  void setTable(std::string_view table) const {
    std::ofstream file(root_ / "net" / "udp", std::ios::binary | std::ios::trunc);
    file.write(table.data(), static_cast<std::streamsize>(table.size()));
    Require(static_cast<bool>(file), "the table can be written");
  }

 private:
  fs::path root_;
};

// What UdpPortHolder must name when the sockets of port 6454 are `inodes`: the lowest PID
// with a descriptor on one of them.
std::string ExpectedHolder(const std::set<std::string>& inodes) {
  for (const FakeProcess& process : kProcesses) {
    for (const std::string_view link : process.links) {
      if (!link.starts_with("socket:[") || !link.ends_with("]")) continue;
      const std::string inode(link.substr(8, link.size() - 9));
      if (inodes.count(inode) != 0) {
        return std::string(process.comm) + " (PID " + std::to_string(process.pid) + ")";
      }
    }
  }
  return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view table(reinterpret_cast<const char*>(data), size);
  const std::set<std::string> inodes = net::UdpSocketInodes(table, kArtNetPort);
  Require(inodes == InodesReadApart(table, kArtNetPort),
          "the sockets found are those of the lines whose local port is 6454");
  // Writing the table and walking the processes cost seven times the reading of the table:
  // the whole search runs for the first table that names a socket and every 16th after it.
  // An input kept for a failure is such a first table when it is run again on its own.
  static std::size_t tablesNamingSockets = 0;
  if (!inodes.empty() && tablesNamingSockets++ % 16 == 0) {
    static const FakeProc proc;
    proc.setTable(table);
    Require(net::UdpPortHolder(kArtNetPort, proc.root()) == ExpectedHolder(inodes),
            "the holder named is the lowest PID holding one of the sockets");
  }
  return 0;
}
