/*
 * Turns the command line into CliOptions or a one-line CliRefusal, and holds the --help text.
 * ReadCliOptions makes one pass: flags set their field wherever they stand, options that take a
 * value consume the next argument, and everything else is gathered as positional words. Only after
 * the pass are the words matched to a command and the flags checked against the action they belong
 * to. --help and --version end the pass at once, so nothing after them is looked at.
 */
#include "cli/CliOptions.h"

#include <charconv>

#include "fleet/PatchSheet.h"

namespace cli {
namespace {

// Longer than anybody waits at a rig, and bounded.
constexpr int kLongestListen = 600;

// Accepts only a whole decimal number that fills the text, from 1 to kLongestListen: "3" gives 3,
// while "3s" (characters left over), "0", "601" and "" are all refused.
std::optional<int> Seconds(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 1 ||
      value > kLongestListen)
    return std::nullopt;
  return value;
}

// Exact, case-sensitive match: "JSON" is refused.
std::optional<Format> FormatNamed(const std::string& text) {
  if (text == "table") return Format::Table;
  if (text == "json") return Format::Json;
  if (text == "csv") return Format::Csv;
  return std::nullopt;
}

}  // namespace

std::variant<CliOptions, CliRefusal> ReadCliOptions(const std::vector<std::string>& arguments) {
  CliOptions options;
  std::vector<std::string> words;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Help and Version return the options as they stand, so no refusal that later arguments would
    // cause is ever reached: `foo --help` yields Help, though foo is no command.
    if (argument == "--help" || argument == "-h") {
      options.action = CliOptions::Action::Help;
      return options;
    }
    if (argument == "--with-ip") {
      options.profile.withIp = true;
      continue;
    }
    if (argument == "--dry-run") {
      options.apply.dryRun = true;
      continue;
    }
    if (argument == "--version") {
      options.action = CliOptions::Action::Version;
      return options;
    }
    // The value is the very next argument whatever it looks like, so `--adapter --help` takes
    // "--help" as the adapter; the ++i below skips it in the loop. A repeated option keeps its
    // last value.
    const bool takesValue = argument == "--lang" || argument == "--adapter" ||
                            argument == "--seconds" || argument == "--format";
    if (takesValue) {
      // A value-taking option given last is refused rather than read past the end.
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
    // A lone "-" is not an option: it becomes a word like any other.
    if (argument.starts_with("-") && argument != "-")
      return CliRefusal{"unknown option " + argument};
    words.push_back(argument);
  }
  if (words.empty()) return CliRefusal{"no command given (try --help)"};
  const std::string& command = words.front();
  // Refuses unless exactly `count` words were given, naming the first extra one: with count 2 and
  // the words apply a.csv b.csv, the reason ends "(unexpected b.csv)".
  const auto expect = [&](std::size_t count, const char* usage) -> std::optional<CliRefusal> {
    if (words.size() == count) return std::nullopt;
    return CliRefusal{std::string(usage) + (words.size() < count
                                                ? " (too few arguments)"
                                                : " (unexpected " + words[count] + ")")};
  };
  if (command == "discover") {
    if (auto refused = expect(1, "usage: discover [OPTION]...")) return *refused;
    options.action = CliOptions::Action::Discover;
  } else if (command == "profile" && words.size() > 1 && words[1] == "check") {
    if (auto refused = expect(3, "usage: profile check FILE")) return *refused;
    options.action = CliOptions::Action::ProfileCheck;
    options.profile.file = words[2];
  } else if (command == "profile" && words.size() > 1 &&
             (words[1] == "save" || words[1] == "load")) {
    const bool save = words[1] == "save";
    if (auto refused =
            expect(4, save ? "usage: profile save SERIAL FILE" : "usage: profile load SERIAL FILE"))
      return *refused;
    // What SerialDigits returns, not the typed word, is stored, and that is what SaveProfile and
    // LoadProfile compare with each reply's serial.
    const auto serial = fleet::SerialDigits(words[2]);
    if (!serial)
      return CliRefusal{words[2] + " is not a serial number (up to eight digits, or SN:12345)"};
    options.action = save ? CliOptions::Action::ProfileSave : CliOptions::Action::ProfileLoad;
    options.profile.serial = *serial;
    options.profile.file = words[3];
  } else if (command == "profile") {
    return CliRefusal{
        "usage: profile check FILE, profile save SERIAL FILE or profile load SERIAL FILE"};
  } else if (command == "apply") {
    if (auto refused = expect(2, "usage: apply SHEET [OPTION]...")) return *refused;
    options.action = CliOptions::Action::Apply;
    options.apply.sheet = words[1];
  } else {
    return CliRefusal{"unknown command " + command + " (try --help)"};
  }
  // Flags are checked against the action only now, since they may come before the command:
  // `--dry-run discover` is refused here, not in the loop.
  if (options.profile.withIp && options.action != CliOptions::Action::ProfileSave)
    return CliRefusal{"--with-ip is for profile save"};
  if (options.apply.dryRun && options.action != CliOptions::Action::Apply)
    return CliRefusal{"--dry-run is for apply"};
  // Csv is refused for every action but Discover; json passes for all of them, and table is the
  // default.
  const bool listsNodes = options.action == CliOptions::Action::Discover;
  if (options.discover.format == Format::Csv && !listsNodes)
    return CliRefusal{"--format csv is for discover"};
  return options;
}

// The one raw string, whatever --lang says.
std::string UsageText() {
  return R"(Usage: artnet-setup-cli COMMAND [OPTION]...
The set-up tool for the maker's Art-Net controllers, from a command line: no window and no
display needed. It works on the PC's network as artnet-setup does, on UDP port 6454.

Commands:
  discover            poll the chosen adapter's network and list every Art-Net node that
                      answers: its address, serial (the maker's controllers) or MAC and
                      bind index (other makers' nodes), names, kind or work mode, and each
                      port's direction and Port-Address
  profile check FILE  whether a settings file (a profile, as the window's "保存设置"
                      writes it) can be loaded, or what is wrong with it
  profile save SERIAL FILE
                      find the maker's controller SERIAL (12345 or SN:12345) and write its
                      settings to FILE as the window does; the settings no reply shows (the
                      DHCP switch, the SPI order, the DMX timing) only the window holds, so
                      the file is of the first format, without them
  profile load SERIAL FILE
                      find the controller SERIAL and bring it to the settings of FILE with
                      the window's own commands, sent to its own address, each checked by
                      its next reply before the next goes
  apply SHEET         set up a rig from a patch sheet (CSV or JSON, a row per box; the
                      columns are in the manual page): find the boxes, tell what would
                      change on each, which rows find no box and which boxes no row names,
                      then set the boxes up one at a time, every command to the box's own
                      address and checked before the next; Ctrl-C stops after the check
                      that runs

Options:
  --adapter IP        the PC's adapter to work on, by its address (default: the one the
                      program picks, as the window does at its start)
  --seconds N         how long to listen for answers, 1 to 600 (default 3)
  --with-ip           profile save: the controller's address and its usual mask too
  --dry-run           apply: only tell what would change; send nothing
  --format F          table (default; for a terminal), json, or csv (discover only);
                      with json, apply's and profile load's progress goes to the standard
                      error and the result is one JSON document
  --lang zh|en        the language of the texts (default: the locale's; Chinese when it
                      says none)
  --help              this text
  --version           the program's version

Exit status: 0 when the command did what it was asked; 1 when the network or a file could
not be used (port 6454 held by another program, the window included; no such adapter; the
controller not found; a file that cannot be read or written), or when a change did not
take effect on a box (each is named); 2 for a command line that cannot be run, or a
settings file or patch sheet that is refused.
)";
}

}  // namespace cli
