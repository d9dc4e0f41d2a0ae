// artnet-setup-cli itself, in the lab's pc namespace, with simulated controllers and another
// maker's node on the node side: what it lists, and what it says when it cannot listen.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "NodeSimLog.h"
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

// Runs the command line to its end, keeping `sim`'s log flowing meanwhile and calling
// `meanwhile` after each look.
CliRun RunCli(std::vector<std::string> arguments, NodeSimProcess* sim = nullptr,
              std::chrono::seconds limit = 20s, const std::function<void()>& meanwhile = {}) {
  arguments.insert(arguments.begin(), ARTNET_SETUP_CLI_PATH);
  ChildProcess cli(arguments);
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!cli.outputClosed() && std::chrono::steady_clock::now() < end) {
    cli.read(100ms);
    if (sim) sim->drain();
    if (meanwhile) meanwhile();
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
// is no profile is refused with what is wrong; a controller that does not answer is said so;
// a file changed by hand is loaded onto the controller, each command checked.
TEST(CliProfile, SavedCheckedAndLoadedAsTheWindowDoes) {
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

  // The file, another name and output universe written into it, loaded back: each command
  // checked, and the controller answers with them.
  nlohmann::json edited = nlohmann::json::parse(std::ifstream(file), nullptr, false);
  ASSERT_TRUE(edited.is_object());
  edited["shortName"] = "Left";
  edited["outPorts"][0] = 9;
  const std::string changed = folder + "cli-profile-changed.json";
  std::ofstream(changed) << edited.dump();
  const CliRun loaded =
      RunCli({"profile", "load", "SN:12345", changed, "--seconds", "2", "--lang", "en"}, &sim, 60s);
  EXPECT_EQ(loaded.status, 0) << loaded.errors;
  EXPECT_NE(loaded.out.find("SN:12345 “ArtNet Node 4P”: All took effect"), std::string::npos)
      << loaded.out;
  const CliRun found =
      RunCli({"discover", "--adapter", "192.168.1.88", "--seconds", "2", "--format", "json"}, &sim);
  const nlohmann::json nodes = nlohmann::json::parse(found.out, nullptr, false);
  ASSERT_TRUE(nodes.is_array() && nodes.size() == 1) << found.out;
  EXPECT_EQ(nodes[0]["shortName"], "Left");
  EXPECT_EQ(nodes[0]["ports"][0]["portAddress"], "0:0:9") << nodes.dump();
}

std::string WrittenFile(const std::string& name, const std::string& contents) {
  const std::string path = ::testing::TempDir() + name;
  std::ofstream(path, std::ios::binary) << contents;
  return path;
}

// The rig of three of the maker's controllers and another maker's node, found and set up
// from one sheet: each renamed and given a new address, each change checked.
TEST(CliApply, ASheetRenamesAndReaddressesEveryBoxEachChecked) {
  const netlab::ExtraNodeAddress second("192.168.1.101");
  const netlab::ExtraNodeAddress third("192.168.1.102");
  const netlab::ExtraNodeAddress other("192.168.1.60");
  std::vector<std::unique_ptr<netlab::ExtraNodeAddress>> newAddresses;
  for (const char* address : {"192.168.1.121", "192.168.1.122", "192.168.1.123", "192.168.1.124"})
    newAddresses.push_back(std::make_unique<netlab::ExtraNodeAddress>(address));
  const std::string log = ::testing::TempDir() + "cli-apply-rig.jsonl";
  NodeSimProcess sim({"--at", "192.168.1.100", "--at", "192.168.1.101", "--at", "192.168.1.102",
                      "--other", "192.168.1.60", "--other-mac", "00:1a:2b:3c:4d:5e", "--restart-ms",
                      "500", "--log-json", log, "--quiet"});
  ASSERT_TRUE(sim.waitForLine("ready:", 5s)) << sim.errors();
  const std::string sheet = WrittenFile("cli-apply-rig.csv",
                                        "\xEF\xBB\xBFserial;mac;short_name;ip;mask\r\n"
                                        "12345;;Left;192.168.1.121;255.255.255.0\r\n"
                                        "12346;;Centre;192.168.1.122;255.255.255.0\r\n"
                                        "12347;;Right;192.168.1.123;255.255.255.0\r\n"
                                        ";00:1a:2b:3c:4d:5e;Truss;192.168.1.124;255.255.255.0\r\n");

  const CliRun dryRun = RunCli(
      {"apply", sheet, "--dry-run", "--adapter", "192.168.1.88", "--seconds", "3", "--lang", "en"},
      &sim);
  EXPECT_EQ(dryRun.status, 0) << dryRun.errors;
  EXPECT_NE(dryRun.out.find("SN:12345 “ArtNet Node 4P” (sheet row 2): 2 change(s)"),
            std::string::npos)
      << dryRun.out;
  EXPECT_NE(dryRun.out.find("  IP address: 192.168.1.60 → 192.168.1.124"), std::string::npos)
      << dryRun.out;

  const CliRun applied = RunCli({"apply", sheet, "--adapter", "192.168.1.88", "--seconds", "3",
                                 "--format", "json", "--lang", "en"},
                                &sim, 120s);
  ASSERT_EQ(applied.status, 0) << applied.errors;
  const nlohmann::json result = nlohmann::json::parse(applied.out, nullptr, false);
  ASSERT_TRUE(result.is_object()) << applied.out;
  ASSERT_EQ(result["boxes"].size(), 4u) << applied.out;
  for (const auto& box : result["boxes"])
    EXPECT_EQ(box["result"], "tookEffect") << box.dump();
  EXPECT_NE(applied.errors.find("4 devices, 4 took effect, 0 did not"), std::string::npos)
      << applied.errors;

  const CliRun found =
      RunCli({"discover", "--adapter", "192.168.1.88", "--seconds", "3", "--format", "json"}, &sim);
  const nlohmann::json nodes = nlohmann::json::parse(found.out, nullptr, false);
  ASSERT_TRUE(nodes.is_array()) << found.out;
  std::vector<std::string> names;
  for (const auto& node : nodes)
    names.push_back(node["address"].get<std::string>() + " " +
                    node["shortName"].get<std::string>());
  EXPECT_EQ(names, (std::vector<std::string>{"192.168.1.121 Left", "192.168.1.122 Centre",
                                             "192.168.1.123 Right", "192.168.1.124 Truss"}));
  const nodesim_testing::CommandsTakenIn commands = nodesim_testing::CommandsIn(log);
  EXPECT_GT(commands.count, 0);
  EXPECT_EQ(commands.notToTheBox, std::vector<std::string>{});
}

// A controller that takes its command but keeps its short name is named, and ends the run
// with 1; a controller that goes silent half-way is named too, and the boxes after it are
// set up all the same.
TEST(CliApply, ABoxThatKeepsASettingOrGoesSilentIsNamedWithExitOne) {
  {
    const netlab::ExtraNodeAddress other("192.168.1.60");
    NodeSimProcess sim({"--at", "192.168.1.100", "--other", "192.168.1.60", "--ignore",
                        "short-name", "--restart-ms", "500", "--quiet"});
    ASSERT_TRUE(sim.waitForLine("ready:", 5s)) << sim.errors();
    const std::string sheet = WrittenFile(
        "cli-apply-ignored.csv", "serial,address,short_name\n12345,,Left\n,192.168.1.60,Truss\n");
    const CliRun run =
        RunCli({"apply", sheet, "--adapter", "192.168.1.88", "--lang", "en"}, &sim, 60s);
    EXPECT_EQ(run.status, 1) << run.errors;
    EXPECT_NE(run.errors.find("SN:12345 “ArtNet Node 4P” (sheet row 2): Some settings did not "
                              "take effect"),
              std::string::npos)
        << run.errors;
    EXPECT_EQ(run.errors.find("Truss"), std::string::npos) << run.errors;
  }
  {
    auto leaving = std::make_unique<netlab::ExtraNodeAddress>("192.168.1.101");
    NodeSimProcess sim({"--at", "192.168.1.101", "--at", "192.168.1.100", "--restart-ms", "500"});
    ASSERT_TRUE(sim.waitForLine("ready:", 5s)) << sim.errors();
    const std::string sheet =
        WrittenFile("cli-apply-silent.csv", "serial,short_name,mode\n12345,Left,1\n12346,Right,\n");
    // The first box goes off the network once its first command has reached it.
    const CliRun run =
        RunCli({"apply", sheet, "--adapter", "192.168.1.88", "--lang", "en"}, &sim, 90s, [&] {
          if (leaving && !sim.linesWith("192.168.1.101 <- 192.168.1.88:6454 OpNodeConfig").empty())
            leaving.reset();
        });
    EXPECT_EQ(run.status, 1) << run.errors;
    EXPECT_NE(run.errors.find("SN:12345 “ArtNet Node 4P” (sheet row 2): No answer"),
              std::string::npos)
        << run.errors;
    EXPECT_NE(run.out.find("SN:12346 “ArtNet Node 4P” (sheet row 3): All took effect"),
              std::string::npos)
        << run.out;
  }
}

// A sheet with faults is refused whole before anything is listened for or sent, each fault
// with its row and column.
TEST(CliApply, ASheetWithFaultsIsRefusedWithTwo) {
  const std::string sheet =
      WrittenFile("cli-apply-faults.csv", "serial,ip,mask,out1\n12345,192.168.1.9,,16\n");
  const CliRun run = RunCli({"apply", sheet, "--lang", "zh"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.errors.find("第 2 行“mask”列"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("第 2 行“out1”列"), std::string::npos) << run.errors;
  EXPECT_TRUE(run.out.empty()) << run.out;
}

}  // namespace
