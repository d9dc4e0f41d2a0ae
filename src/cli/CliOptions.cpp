#include "cli/CliOptions.h"

#include <charconv>

namespace cli {
namespace {

// Longer than anybody waits at a rig, and bounded.
constexpr int kLongestListen = 600;

std::optional<int> Seconds(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 1 ||
      value > kLongestListen)
    return std::nullopt;
  return value;
}

std::optional<Format> FormatNamed(const std::string& text) {
  if (text == "table") return Format::Table;
  if (text == "json") return Format::Json;
  if (text == "csv") return Format::Csv;
  return std::nullopt;
}

}  // namespace

std::variant<CliOptions, CliRefusal> ReadCliOptions(const std::vector<std::string>& arguments) {
  CliOptions options;
  std::optional<std::string> command;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      options.action = CliOptions::Action::Help;
      return options;
    }
    if (argument == "--version") {
      options.action = CliOptions::Action::Version;
      return options;
    }
    const bool takesValue = argument == "--lang" || argument == "--adapter" ||
                            argument == "--seconds" || argument == "--format";
    if (takesValue) {
      if (i + 1 >= arguments.size()) return CliRefusal{argument + " needs a value"};
      const std::string& value = arguments[++i];
      if (argument == "--lang") {
        if (value != "zh" && value != "en")
          return CliRefusal{"--lang " + value + " is not zh or en"};
        options.language = value;
      } else if (argument == "--adapter") {
        options.discover.adapter = value;
      } else if (argument == "--seconds") {
        const auto seconds = Seconds(value);
        if (!seconds)
          return CliRefusal{"--seconds " + value + " is not a number of seconds from 1 to " +
                            std::to_string(kLongestListen)};
        options.discover.seconds = *seconds;
      } else {
        const auto format = FormatNamed(value);
        if (!format) return CliRefusal{"--format " + value + " is not table, json or csv"};
        options.discover.format = *format;
      }
      continue;
    }
    if (argument.starts_with("-")) return CliRefusal{"unknown option " + argument};
    if (command) return CliRefusal{"unexpected " + argument + " after " + *command};
    command = argument;
  }
  if (!command) return CliRefusal{"no command given (try --help)"};
  if (*command != "discover") return CliRefusal{"unknown command " + *command + " (try --help)"};
  options.action = CliOptions::Action::Discover;
  return options;
}

std::string UsageText() {
  return R"(Usage: artnet-setup-cli COMMAND [OPTION]...
The set-up tool for the maker's Art-Net controllers, from a command line: no window and no
display needed. It works on the PC's network as artnet-setup does, on UDP port 6454.

Commands:
  discover            poll the chosen adapter's network and list every Art-Net node that
                      answers: its address, serial (the maker's controllers) or MAC and
                      bind index (other makers' nodes), names, kind or work mode, and each
                      port's direction and Port-Address

Options:
  --adapter IP        the PC's adapter to work on, by its address (default: the one the
                      program picks, as the window does at its start)
  --seconds N         how long discover listens for answers, 1 to 600 (default 3)
  --format F          table (default; for a terminal), json or csv
  --lang zh|en        the language of the texts (default: the locale's; Chinese when it
                      says none)
  --help              this text
  --version           the program's version

Exit status: 0 when the command did what it was asked, 1 when the network could not be
used (port 6454 held by another program, the window included, or no adapter), 2 for a
command line that cannot be run.
)";
}

}  // namespace cli
