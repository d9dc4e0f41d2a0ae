#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "session/ControlModels.h"

// The pick lists of the monitor and the console that choose one of the 256 universes.
namespace dmx {

// "0(00)" ... "255(FF)": an entry's position is its universe.
std::vector<std::string> UniverseItems();

// The universe a list of `UniverseItems` has chosen. The operator cannot leave such a list
// without a choice, but its model can hold none; that reads as universe 0, the entry the
// list starts with, rather than as an index that wraps round into another universe.
std::uint8_t SelectedUniverse(const session::ComboModel& list);

}  // namespace dmx
