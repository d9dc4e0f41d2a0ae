#pragma once

#include <array>
#include <string>

#include "dmx/ControlModels.h"
#include "dmx/Texts.h"
#include "session/ControlModels.h"

namespace dmx {

// The controls of the fader console window that its logic reads and writes, with the
// values of the window's layout; the window's creation then fills the list and the level
// labels. The numbered controls are arrays: element n - 1 is the control numbered n
// (`DisVal[0]` is DisVal1, `Group_D[31]` is Group_D32).
struct ConsolePanel {
  static constexpr int kFaders = 16;
  static constexpr int kGroups = 32;

  WindowModel window;

  session::CheckModel EnAllGroup;  // "允许多选": several groups at once

  // The mark above each group button, and the number of the group button pressed last.
  std::array<MarkColour, kGroups> Group_D{};
  session::LabelModel group_key_num{texts::kNoGroupKeyYet};

  // The first and last channel of the page under the faders.
  session::LabelModel DisChNowStar{text::Phrase::Verbatim("1")};
  session::LabelModel DisChNowEnd{text::Phrase::Verbatim("16")};

  session::ComboModel ComboBox_TxDispUni;  // the universe the console drives

  // Per fader, from the top: its level, the fader (position 0 at the top is level 255),
  // and its channel.
  std::array<session::LabelModel, kFaders> DisVal{};
  std::array<ScrollBarModel, kFaders> ScrollBar = FadersAtBottom();
  std::array<session::LabelModel, kFaders> DisCH = NumberedLabels();

 private:
  static std::array<ScrollBarModel, kFaders> FadersAtBottom() {
    std::array<ScrollBarModel, kFaders> faders;
    for (ScrollBarModel& fader : faders)
      fader = ScrollBarModel{0, 255, 255};
    return faders;
  }
  static std::array<session::LabelModel, kFaders> NumberedLabels() {
    std::array<session::LabelModel, kFaders> labels;
    for (int n = 1; n <= kFaders; ++n)
      labels[static_cast<std::size_t>(n - 1)].setPlain(std::to_string(n));
    return labels;
  }
};

}  // namespace dmx
