#include "dmx/DmxTools.h"

namespace dmx {

DmxTools::DmxTools(SessionParts parts)
    : monitor(mainPanel, parts.universeStore, parts.state),
      console(mainPanel, monitor.panel.ComboBox_DispUni, parts),
      rgbTest(mainPanel, monitor, parts) {}

}  // namespace dmx
