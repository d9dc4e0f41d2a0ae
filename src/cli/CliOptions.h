#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace cli {

enum class Format { Table, Json, Csv };

// What `artnet-setup-cli discover` is asked.
struct DiscoverOptions {
  // The PC's adapter to poll on, as its address; nothing: the one the program picks.
  std::optional<std::string> adapter;
  // How long to listen for answers: the program polls every 2.5 s, and every node answers
  // a poll within a second.
  int seconds = 3;
  Format format = Format::Table;
};

// What `artnet-setup-cli profile check FILE`, `profile save SERIAL FILE` and `profile load
// SERIAL FILE` are asked.
struct ProfileOptions {
  std::string file;
  // Eight digits.
  std::string serial;
  // The controller's address goes into the file too, as "包括IP地址" does in the window.
  bool withIp = false;
};

// What `artnet-setup-cli apply SHEET` is asked.
struct ApplyOptions {
  std::string sheet;
  // Only tell what would change; send nothing.
  bool dryRun = false;
};

struct CliOptions {
  enum class Action { Help, Version, Discover, ProfileCheck, ProfileSave, ProfileLoad, Apply };
  Action action = Action::Help;
  // "zh" or "en", as the program takes it; nothing: the locale's.
  std::optional<std::string> language;
  // Discover's options; the adapter and the time also tell profile save where to find the
  // controller.
  DiscoverOptions discover;
  ProfileOptions profile;
  ApplyOptions apply;
};

// A command line that cannot be run: why, in one line.
struct CliRefusal {
  std::string reason;
};

// The command line, its program name left out.
std::variant<CliOptions, CliRefusal> ReadCliOptions(const std::vector<std::string>& arguments);

// What --help prints.
std::string UsageText();

}  // namespace cli
