#pragma once

#include <cstdint>
#include <string>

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

// What a cell of `row` shows at `now`.
text::Phrase CellText(const ControllerList& list, const ControllerRow& row, Column column,
                      Instant now);
// What a column sorts by where its text would sort wrongly: the serial and the address as
// numbers, the time of the last reply; 0 for the other columns and for a row without a
// serial, which sort by their text.
std::uint64_t SortNumber(const ControllerRow& row, Column column);

}  // namespace watch
