#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

// What the program needs to know to tell whether it can open its windows: the variables
// of its environment that name a display or a platform, and its arguments.
struct DisplaySetting {
  std::string display;         // DISPLAY
  std::string waylandDisplay;  // WAYLAND_DISPLAY
  std::string qpaPlatform;     // QT_QPA_PLATFORM
  std::vector<std::string> arguments;
};

// Reads the setting of this process.
DisplaySetting CurrentDisplaySetting(int argc, char** argv);

// One line that says why no window can be opened and what to do, or nothing when a
// display or a platform is given. Without this the toolkit aborts with a core dump.
std::optional<std::string> MissingDisplay(const DisplaySetting& setting);

// Whether the arguments ask only for a text (--help, --version), which needs no display.
bool AsksOnlyForText(const std::vector<std::string>& arguments);

}  // namespace app
