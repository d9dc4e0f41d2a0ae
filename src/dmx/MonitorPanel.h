#pragma once

#include "dmx/ControlModels.h"
#include "dmx/MonitorGrid.h"
#include "session/ControlModels.h"

namespace dmx {

// The controls of the input monitor window that its logic reads and writes, with the
// values of the window's layout; the window's creation fills the list and the grid.
struct MonitorPanel {
  WindowModel window;
  session::ComboModel ComboBox_DispUni;                        // the universe shown
  session::LabelModel Label2{text::Phrase::Verbatim("0000")};  // packets received
  MonitorGrid StringGrid2;
};

}  // namespace dmx
