#include "app/DisplayCheck.h"

#include <algorithm>
#include <cstdlib>

namespace app {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

bool Has(const std::vector<std::string>& arguments, std::initializer_list<const char*> any) {
  return std::any_of(arguments.begin(), arguments.end(), [&](const std::string& argument) {
    return std::any_of(any.begin(), any.end(), [&](const char* name) { return argument == name; });
  });
}

}  // namespace

DisplaySetting CurrentDisplaySetting(int argc, char** argv) {
  DisplaySetting setting{
      Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"), Variable("QT_QPA_PLATFORM"), {}};
  for (int i = 1; i < argc; ++i)
    setting.arguments.emplace_back(argv[i]);
  return setting;
}

std::optional<std::string> MissingDisplay(const DisplaySetting& setting) {
  if (!setting.display.empty() || !setting.waylandDisplay.empty()) return std::nullopt;
  if (!setting.qpaPlatform.empty() || Has(setting.arguments, {"-platform", "--platform"}))
    return std::nullopt;
  return "artnet-setup: no graphical display here (DISPLAY and WAYLAND_DISPLAY are not set); "
         "start it from a desktop session, or log in with ssh -X";
}

bool AsksOnlyForText(const std::vector<std::string>& arguments) {
  return Has(arguments, {"-h", "--help", "-?", "--help-all", "-v", "--version"});
}

}  // namespace app
