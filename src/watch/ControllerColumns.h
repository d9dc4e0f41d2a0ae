#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "artnet/PortAddress.h"
#include "text/Phrase.h"
#include "watch/ControllerList.h"

namespace watch {

// The columns of the controller list, in order; their titles are texts::kColumns.
enum class Column {
  Serial,
  Address,
  Status,
  ShortName,
  LongName,
  WorkMode,
  ChipAndRefresh,
  NetAndSubNet,
  InPorts,
  OutPorts,
  Firmware,
  Date,
  Ports,
  LastSeen,
  // What every Art-Net node's reply tells, the maker's or another's.
  Mac,
  BindIndex,
  Style,
  OemAndEsta,
  PortAddresses,
  PortStatus
};
inline constexpr int kColumnCount = 20;

// A port of a reply, one direction of it: its number on the node (bind index 2 holds
// ports 5 to 8), whether it is an output, and its Port-Address.
struct PortShown {
  int number = 0;
  bool output = false;
  artnet::PortAddress address;
};
// Each port `row`'s reply describes, in each direction its type gives it, in the order of
// the ports, the output first.
std::vector<PortShown> PortsOf(const ControllerRow& row);

// What a cell of `row` shows at `now`.
text::Phrase CellText(const ControllerList& list, const ControllerRow& row, Column column,
                      Instant now);
// What a column sorts by where its text would sort wrongly: the serial and the address as
// numbers, the time of the last reply; 0 for the other columns and for a row without a
// serial, which sort by their text.
std::uint64_t SortNumber(const ControllerRow& row, Column column);

}  // namespace watch
