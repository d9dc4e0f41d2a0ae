#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "net/UdpPortHolder.h"

namespace net {
namespace {

namespace fs = std::filesystem;

// Lines as the kernel writes them, for a socket bound to a local port (hex) with an inode.
std::string Udp4Line(const std::string& hexPort, const std::string& inode) {
  return "  481: 00000000:" + hexPort +
         " 00000000:0000 07 00000000:00000000 00:00000000 00000000     0        0 " + inode +
         " 2 0000000000000000 0\n";
}

std::string Udp6Line(const std::string& hexPort, const std::string& inode) {
  return "  481: 00000000000000000000000000000000:" + hexPort +
         " 00000000000000000000000000000000:0000 07 00000000:00000000 00:00000000 00000000  "
         "1000        0 " +
         inode + " 2 0000000000000000 0\n";
}

const std::string kHeader4 =
    "   sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  "
    "timeout inode ref pointer drops\n";
const std::string kHeader6 =
    "  sl  local_address                         remote_address                        st "
    "tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode ref pointer drops\n";

struct Process {
  std::string pid;
  std::string comm;
  std::vector<std::string> links;  // fd link targets
};

// A directory laid out like /proc with the given socket tables and processes.
class FakeProc {
 public:
  FakeProc(const std::string& udp, const std::string& udp6, const std::vector<Process>& processes)
      : root_(fs::path(testing::TempDir()) / ("fake-proc-" + std::to_string(getpid()))) {
    fs::remove_all(root_);
    fs::create_directories(root_ / "net");
    std::ofstream(root_ / "net" / "udp") << kHeader4 << udp;
    std::ofstream(root_ / "net" / "udp6") << kHeader6 << udp6;
    // /proc/self names the reading process again, not a process of its own.
    fs::create_directories(root_ / "self" / "fd");
    fs::create_symlink("socket:[5555]", root_ / "self" / "fd" / "0");
    for (const Process& process : processes) {
      const fs::path directory = root_ / process.pid;
      fs::create_directories(directory / "fd");
      std::ofstream(directory / "comm") << process.comm << "\n";
      int fd = 0;
      for (const std::string& link : process.links) {
        fs::create_symlink(link, directory / "fd" / std::to_string(fd++));
      }
    }
  }
  ~FakeProc() { fs::remove_all(root_); }
  const fs::path& root() const { return root_; }

 private:
  fs::path root_;
};

struct HolderCase {
  std::string title;
  std::string udp;
  std::string udp6;
  std::vector<Process> processes;
  std::string holder;
};

class UdpPortHolderOf6454 : public testing::TestWithParam<HolderCase> {};

TEST_P(UdpPortHolderOf6454, NamesTheProcessOwningTheSocket) {
  const HolderCase& c = GetParam();
  const FakeProc proc(c.udp, c.udp6, c.processes);
  EXPECT_EQ(UdpPortHolder(6454, proc.root()), c.holder);
}

const std::vector<Process> kDesktop{
    {"1", "systemd", {"/dev/null", "socket:[100]"}},
    {"812", "avahi-daemon", {"socket:[1111]", "pipe:[77]"}},
    {"4242", "qlcplus", {"/dev/null", "anon_inode:[eventfd]", "socket:[5555]"}},
    {"5000", "bash", {"/dev/pts/0"}},
};

INSTANTIATE_TEST_SUITE_P(
    Tables, UdpPortHolderOf6454,
    testing::Values(
        HolderCase{"BoundOnAllAddresses", Udp4Line("14E9", "1111") + Udp4Line("1936", "5555"), "",
                   kDesktop, "qlcplus (PID 4242)"},
        HolderCase{"BoundOnIPv6", Udp4Line("14E9", "1111"), Udp6Line("1936", "5555"), kDesktop,
                   "qlcplus (PID 4242)"},
        // A socket of a process we may not look into has no owner we can tell.
        HolderCase{"OwnerNotVisible", Udp4Line("1936", "9999"), "", kDesktop, ""},
        HolderCase{"PortFree", Udp4Line("14E9", "1111"), "", kDesktop, ""},
        // Port 6454 is 0x1936; 0x19360 or 0x936 must not match.
        HolderCase{"OtherPortsWithSimilarDigits",
                   Udp4Line("19360", "5555") + Udp4Line("0936", "5555"), "", kDesktop, ""},
        HolderCase{"SharedAfterForkNamesLowestPid",
                   Udp4Line("1936", "5555"),
                   "",
                   {{"4300", "child", {"socket:[5555]"}}, {"4242", "qlcplus", {"socket:[5555]"}}},
                   "qlcplus (PID 4242)"},
        HolderCase{"InodeOnlyAsPrefix", Udp4Line("1936", "555"), "", kDesktop, ""},
        HolderCase{"MalformedLinesIgnored",
                   "garbage\n  1: 00000000 00000000:0000\n" + Udp4Line("1936", "5555"), "",
                   kDesktop, "qlcplus (PID 4242)"}),
    [](const testing::TestParamInfo<HolderCase>& test) { return test.param.title; });

TEST(UdpPortHolder, NoProcFileSystemGivesNoHolder) {
  EXPECT_EQ(UdpPortHolder(6454, fs::path(testing::TempDir()) / "no-such-proc"), "");
}

}  // namespace
}  // namespace net
