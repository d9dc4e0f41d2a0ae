// Arbitrary bytes into the patch-sheet reader, under AddressSanitizer and
// UndefinedBehaviorSanitizer: a sheet comes from anybody's spreadsheet. Whatever it holds,
// the reader ends, and a sheet it takes holds only what the commands can send:
//   - rows only when there is no fault, each naming one box, no box twice, no address twice;
//   - every number within what the window's lists offer;
// and planning it against a controller and another maker's node ends too.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string_view>
#include <vector>

#include "fleet/PatchSheet.h"
#include "fleet/SheetPlan.h"
#include "support/ControllerReply.h"
#include "support/HeardRow.h"
#include "support/NodeReply.h"

namespace {

void Fail(const char* what) {
  std::fprintf(stderr, "patch sheet fuzz: %s\n", what);
  std::abort();
}

void Check(bool holds, const char* what) {
  if (!holds) Fail(what);
}

void CheckRange(const std::optional<int>& value, int highest, const char* what) {
  if (value) Check(*value >= 0 && *value <= highest, what);
}

const std::vector<watch::ControllerRow>& Network() {
  static const std::vector<watch::ControllerRow> heard{
      testing_support::HeardRow(testing_support::ControllerReply().bytes(), "192.168.1.100"),
      testing_support::HeardRow(testing_support::NodeReply().bytes(), "192.168.1.50")};
  return heard;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view sheet(reinterpret_cast<const char*>(data), size);
  const fleet::ReadSheetResult read = fleet::ReadPatchSheet(sheet);
  Check(read.errors.empty() || read.rows.empty(), "rows beside faults");
  std::set<std::pair<int, std::string>> keys;
  std::set<std::string> addresses;
  for (const fleet::SheetRow& row : read.rows) {
    Check(keys.insert({static_cast<int>(row.key.kind), row.key.value}).second, "a box twice");
    const fleet::SheetSettings& settings = row.settings;
    Check(settings.ip.has_value() == settings.mask.has_value(), "an address without its mask");
    if (settings.ip) Check(addresses.insert(settings.ip->text()).second, "an address twice");
    CheckRange(settings.net, 0x7F, "Net");
    CheckRange(settings.subNet, 0x0F, "Sub-Net");
    for (std::size_t port = 0; port < 4; ++port) {
      CheckRange(settings.inPorts[port], 0x0F, "an input's universe");
      CheckRange(settings.outPorts[port], 0x0F, "an output's universe");
    }
    if (row.key.kind != fleet::SheetKeyKind::Serial)
      Check(!settings.workMode && !settings.pixelIc && !settings.dhcp,
            "a setting of the maker's on another maker's node");
  }
  for (const fleet::SheetError& error : read.errors)
    Check(!fleet::SheetErrorText(error).chinese().empty(), "a fault without words");
  fleet::PlanSheet(read.rows, Network());
  return 0;
}
