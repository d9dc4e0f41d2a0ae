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

struct CliOptions {
  enum class Action { Help, Version, Discover };
  Action action = Action::Help;
  // "zh" or "en", as the program takes it; nothing: the locale's.
  std::optional<std::string> language;
  DiscoverOptions discover;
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
