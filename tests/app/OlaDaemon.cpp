#include "OlaDaemon.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "netlab/Lab.h"

namespace testing_support {
namespace {

using namespace std::chrono_literals;

// nobody and nogroup, which every Debian machine has: olad will not run as root.
constexpr unsigned kNobody = 65534;

// Every plugin of OLA 0.10.9 but Art-Net, by the name of its ola-*.conf. They are switched
// off so that olad starts at once and touches no serial port or USB device; one that a
// later OLA adds would start, but only inside the lab.
constexpr std::array<const char*, 20> kOtherPlugins{
    "dummy",   "e131",    "espnet",           "ftdidmx", "gpio",     "karate",   "kinet",
    "milinst", "opendmx", "openpixelcontrol", "osc",     "pathport", "renard",   "sandnet",
    "shownet", "spi",     "stageprofi",       "uartdmx", "usbdmx",   "usbserial"};

bool OnPath(std::string_view program) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path != nullptr ? path : "/usr/bin");
  for (std::string folder; std::getline(folders, folder, ':');) {
    if (access((folder + "/" + std::string(program)).c_str(), X_OK) == 0) return true;
  }
  return false;
}

// True when this user namespace has a user `uid`: always as real root, never in a lab that
// an ordinary user made, which maps root alone.
bool UserExists(unsigned uid) {
  std::ifstream map("/proc/self/uid_map");
  for (unsigned inside, outside, count; map >> inside >> outside >> count;) {
    if (uid >= inside && uid - inside < count) return true;
  }
  return false;
}

std::vector<std::string> InNode(std::vector<std::string> command) {
  command.insert(command.begin(), {"/bin/bash", netlab::NetlabScript(), "node"});
  return command;
}

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words)
    text += (text.empty() ? "" : " ") + word;
  return text;
}

// Runs an OLA client in the node namespace and waits for it to end; throws when it fails
// or does not end in time.
void RunClient(const std::vector<std::string>& command) {
  ChildProcess client(InNode(command));
  const std::optional<int> status = client.waitForExit(5s);
  if (status != 0) {
    throw std::runtime_error(Joined(command) + ": " +
                             (status ? "exit status " + std::to_string(*status) : "no end") + "\n" +
                             client.errors());
  }
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream file(path);
  file << text;
  if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

void GiveToNobody(const std::filesystem::path& path) {
  if (chown(path.c_str(), kNobody, kNobody) != 0) {
    throw std::runtime_error("cannot give " + path.string() + " to nobody");
  }
}

// The configuration olad is started with: Art-Net alone, sending and listening on the
// node's 192.168.1.100, and an empty folder of RDM parameter definitions, which olad
// otherwise takes most of a second to load and no test here needs.
void WriteConfiguration(const std::filesystem::path& folder, const OlaArtNet& artNet) {
  for (const char* plugin : kOtherPlugins)
    WriteFile(folder / ("ola-" + std::string(plugin) + ".conf"), "enabled = false\n");
  WriteFile(folder / "ola-artnet.conf",
            "enabled = true\n"
            "ip = " +
                std::string(netlab::kNode192) + "\nshort_name = " + artNet.shortName +
                "\nlong_name = " + artNet.longName + "\nnet = " + std::to_string(artNet.net) +
                "\nsubnet = " + std::to_string(artNet.subNet) +
                "\nalways_broadcast = " + (artNet.alwaysBroadcast ? "true" : "false") + "\n");
  std::filesystem::create_directory(folder / "pids");
  GiveToNobody(folder);
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    GiveToNobody(entry.path());
}

// Writes olad's configuration into `config` and gives the command that starts it there.
std::vector<std::string> ConfiguredOlad(const std::filesystem::path& config,
                                        const OlaArtNet& artNet) {
  WriteConfiguration(config, artNet);
  const std::string user = std::to_string(kNobody);
  return InNode({"setpriv", "--pdeathsig", "KILL", "--reuid=" + user, "--regid=" + user,
                 "--clear-groups", "olad", "--config-dir", config.string(),
                 "--no-register-with-dns-sd", "--no-http", "--pid-location",
                 (config / "pids").string(), "--log-level", "3"});
}

// "3,8,12"
std::string CommaList(std::span<const int> numbers) {
  std::string text;
  for (const int number : numbers)
    text += (text.empty() ? "" : ",") + std::to_string(number);
  return text;
}

// A frame of a show file: "8 0,255,0,..." after the universe, the levels.
std::vector<std::uint8_t> Levels(const std::string& list) {
  std::vector<std::uint8_t> levels;
  std::istringstream values(list);
  for (std::string value; std::getline(values, value, ',');)
    levels.push_back(static_cast<std::uint8_t>(std::stoi(value)));
  return levels;
}

}  // namespace

std::optional<std::string> WhyOladCannotRun() {
  for (const char* program : {"olad", "ola_patch", "ola_set_dmx", "ola_recorder"}) {
    if (!OnPath(program)) {
      return std::string(program) +
             " is not installed (Debian package ola; scripts/deps.sh test installs it)";
    }
  }
  if (!UserExists(kNobody)) {
    return "olad refuses to run as root, and this lab, made without root, has no other user "
           "to run it as";
  }
  return std::nullopt;
}

ScratchFolder::ScratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "ola-lab-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

OlaDaemon::OlaDaemon(const OlaArtNet& artNet) : olad_(ConfiguredOlad(config_.path(), artNet)) {
  const auto end = std::chrono::steady_clock::now() + 5s;
  while (olad_.errors().find("Started ArtNet") == std::string::npos) {
    if (std::chrono::steady_clock::now() >= end || olad_.outputClosed()) {
      throw std::runtime_error("olad did not start its Art-Net device:\n" + olad_.errors());
    }
    olad_.read(TimeLeft(end));
  }
}

OlaDaemon::~OlaDaemon() {
  olad_.signal(SIGTERM);
  olad_.waitForExit(2s);
}

void OlaDaemon::patch(int port, OlaPort direction, int universe) {
  // The Art-Net device, olad's only one, is its device 1.
  std::vector<std::string> command{"ola_patch", "--device", "1"};
  command.insert(command.end(), {"--port", std::to_string(port)});
  command.insert(command.end(), {"--universe", std::to_string(universe)});
  if (direction == OlaPort::Input) command.push_back("--input");
  RunClient(command);
}

void OlaDaemon::setDmx(int universe, std::span<const std::uint8_t> levels) {
  const std::vector<int> numbers(levels.begin(), levels.end());
  // ola_set_dmx waits for olad to take the frame; ola_streaming_client, which does not,
  // loses frames when it ends right after sending.
  RunClient({"ola_set_dmx", "--universe", std::to_string(universe), "--dmx", CommaList(numbers)});
}

OlaRecording::OlaRecording(const std::vector<int>& universes)
    : show_(folder_.path() / "recorded.show"),
      recorder_(InNode(
          {"ola_recorder", "--record", show_.string(), "--universes", CommaList(universes)})) {
  const auto end = std::chrono::steady_clock::now() + 5s;
  while (recorder_.lines().empty()) {
    if (std::chrono::steady_clock::now() >= end || recorder_.outputClosed()) {
      throw std::runtime_error("ola_recorder did not start:\n" + recorder_.errors());
    }
    recorder_.read(TimeLeft(end));
  }
}

std::map<int, std::vector<std::vector<std::uint8_t>>> OlaRecording::stop() {
  recorder_.signal(SIGINT);
  if (recorder_.waitForExit(3s) != 0) {
    throw std::runtime_error("ola_recorder did not end well:\n" + recorder_.errors());
  }
  // "OLA Show", then each frame on a line of its own ("8 0,255,0,..."), each followed by a
  // line with the milliseconds until the next.
  std::map<int, std::vector<std::vector<std::uint8_t>>> frames;
  std::ifstream show(show_);
  for (std::string line; std::getline(show, line);) {
    const std::size_t blank = line.find(' ');
    if (line == "OLA Show" || blank == std::string::npos) continue;
    frames[std::stoi(line.substr(0, blank))].push_back(Levels(line.substr(blank + 1)));
  }
  return frames;
}

}  // namespace testing_support
