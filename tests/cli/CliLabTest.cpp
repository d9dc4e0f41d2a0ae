// artnet-setup-cli itself, in the lab's pc namespace, with simulated controllers and another
// maker's node on the node side: what it lists, and what it says when it cannot listen.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "NodeSimProcess.h"
#include "netlab/ExtraNodeAddress.h"
#include "netlab/UdpSocket.h"
#include "support/ChildProcess.h"

namespace {

using namespace std::chrono_literals;
using nodesim_testing::NodeSimProcess;
using testing_support::ChildProcess;

struct CliRun {
  std::optional<int> status;
  std::string out;
  std::string errors;
};

// Runs the command line to its end, keeping `sim`'s log flowing meanwhile.
CliRun RunCli(std::vector<std::string> arguments, NodeSimProcess* sim = nullptr) {
  arguments.insert(arguments.begin(), ARTNET_SETUP_CLI_PATH);
  ChildProcess cli(arguments);
  const auto end = std::chrono::steady_clock::now() + 20s;
  while (!cli.outputClosed() && std::chrono::steady_clock::now() < end) {
    cli.read(100ms);
    if (sim) sim->drain();
  }
  CliRun run{cli.waitForExit(5s), {}, cli.errors()};
  for (const std::string& line : cli.lines())
    run.out += line + "\n";
  return run;
}

// Three of the maker's controllers and an eight-port node of another maker: every reply is
// an object of the JSON, with its serial or MAC and bind index, and its Port-Addresses.
TEST(CliDiscover, ListsEveryControllerAndNodeAsJson) {
  const netlab::ExtraNodeAddress second("192.168.1.101");
  const netlab::ExtraNodeAddress third("192.168.1.102");
  const netlab::ExtraNodeAddress other("192.168.1.60");
  NodeSimProcess sim({"--at", "192.168.1.100", "--at", "192.168.1.101", "--at", "192.168.1.102",
                      "--other", "192.168.1.60", "--other-ports", "8", "--other-universes", "1:2:5",
                      "--other-mac", "00:1a:2b:3c:4d:5e", "--quiet"});
  ASSERT_TRUE(sim.waitForLine("ready:", 5s)) << sim.errors();

  const CliRun run = RunCli({"discover", "--adapter", "192.168.1.88", "--seconds", "3", "--format",
                             "json", "--lang", "en"},
                            &sim);
  ASSERT_EQ(run.status, 0) << run.errors;
  const nlohmann::json nodes = nlohmann::json::parse(run.out, nullptr, false);
  ASSERT_TRUE(nodes.is_array()) << run.out;
  std::vector<std::string> listed;
  for (const nlohmann::json& node : nodes) {
    std::string line = node["address"].get<std::string>() + " " +
                       (node["makers"].get<bool>() ? node["serial"].get<std::string>()
                                                   : node["mac"].get<std::string>()) +
                       " #" + std::to_string(node["bindIndex"].get<int>()) + " " +
                       node["mode"].dump() + " " + node["kind"].dump() + ":";
    for (const nlohmann::json& port : node["ports"])
      line += " " + port["direction"].get<std::string>().substr(0, 1) +
              std::to_string(port["port"].get<int>()) + "=" +
              port["portAddress"].get<std::string>();
    listed.push_back(line);
  }
  const std::string controllerPorts =
      ": o1=0:0:0 i1=0:0:0 o2=0:0:1 i2=0:0:1 o3=0:0:2 i3=0:0:2 o4=0:0:3 i4=0:0:3";
  EXPECT_EQ(listed, (std::vector<std::string>{
                        "192.168.1.60 00:1a:2b:3c:4d:5e #1 null \"Node\": o1=1:2:5 o2=1:2:6 "
                        "o3=1:2:7 o4=1:2:8",
                        "192.168.1.60 00:1a:2b:3c:4d:5e #2 null \"Node\": o5=1:2:9 o6=1:2:10 "
                        "o7=1:2:11 o8=1:2:12",
                        "192.168.1.100 00012345 #1 \"1_Node mode\" null" + controllerPorts,
                        "192.168.1.101 00012346 #1 \"1_Node mode\" null" + controllerPorts,
                        "192.168.1.102 00012347 #1 \"1_Node mode\" null" + controllerPorts}))
      << run.out;
}

// Another program holds port 6454: nothing answers the command line, and it says so as the
// window does, and why it stops.
TEST(CliDiscover, APortHeldByAnotherProgramIsExplained) {
  const netlab::UdpSocket holder(6454);
  const CliRun run = RunCli({"discover", "--seconds", "1"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.errors.find("UDP端口6454已被其它程序占用"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("没有占用UDP端口6454，收不到任何回复，无法查找"), std::string::npos)
      << run.errors;
  EXPECT_TRUE(run.out.empty()) << run.out;
}

TEST(CliDiscover, AnAdapterThePcDoesNotHaveIsNamedWithThoseItHas) {
  const CliRun run = RunCli({"discover", "--adapter", "10.9.9.9", "--lang", "zh"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.errors.find("本机没有地址为 10.9.9.9 的网卡；本机的网卡：192.168.1.88, 2.0.0.88, "
                            "10.0.0.5"),
            std::string::npos)
      << run.errors;
}

TEST(CliDiscover, ARefusedCommandLineEndsWithTwo) {
  const CliRun run = RunCli({"discover", "--format", "xml"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.errors, "artnet-setup-cli: --format xml is not table, json or csv\n");
}

// A controller's settings saved from the command line load as the window's do; a file that
// is no profile is refused with what is wrong; a controller that does not answer is said so.
TEST(CliProfile, SavedAndCheckedAsTheWindowDoes) {
  NodeSimProcess sim({"--at", "192.168.1.100", "--quiet"});
  ASSERT_TRUE(sim.waitForLine("ready:", 5s)) << sim.errors();
  const std::string folder = ::testing::TempDir();
  const std::string file = folder + "cli-profile-left.json";

  const CliRun saved = RunCli(
      {"profile", "save", "SN:12345", file, "--with-ip", "--seconds", "2", "--lang", "en"}, &sim);
  ASSERT_EQ(saved.status, 0) << saved.errors;
  EXPECT_EQ(saved.out, "Saved: " + file + "\n");
  const CliRun checked = RunCli({"profile", "check", file, "--lang", "en"});
  EXPECT_EQ(checked.status, 0) << checked.errors;
  EXPECT_EQ(checked.out, "Can be loaded: " + file + "\n");

  const std::string broken = folder + "cli-profile-broken.json";
  {
    std::FILE* out = std::fopen(broken.c_str(), "w");
    ASSERT_NE(out, nullptr) << broken;
    std::fputs("{\"format\": \"artnet-setup profile\", \"version\": 9}", out);
    std::fclose(out);
  }
  const CliRun refused = RunCli({"profile", "check", broken, "--lang", "zh"});
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.errors.find("配置文件的版本 9 无法读取"), std::string::npos) << refused.errors;

  const CliRun missing =
      RunCli({"profile", "save", "99", file, "--seconds", "1", "--lang", "zh"}, &sim);
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.errors.find("1 秒内没有找到控制器 SN:99"), std::string::npos) << missing.errors;
}

}  // namespace
