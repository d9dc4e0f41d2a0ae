#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "artnet/UniverseStore.h"
#include "dmx/ConsolePanel.h"
#include "dmx/MainDmxPanel.h"
#include "dmx/SessionParts.h"
#include "session/ControlModels.h"

namespace dmx {

// The fader console: 16 faders set the levels of one chosen universe in `UniverseStore`,
// and while the console is on, the main window's `Timer3` sends that universe as ArtDmx.
//
// The 512 channels form 32 groups of 16. Without multiple selection the faders drive the
// 16 channels of one group, the page; with it, fader n drives the n-th channel of every
// selected group at once. The console's state and the store outlive the window, which is
// hidden, not destroyed, when it closes.
class Console {
 public:
  static constexpr int kFaders = ConsolePanel::kFaders;
  static constexpr int kGroups = ConsolePanel::kGroups;

  // Creates the window, hidden: the universe list on "0(00)", the level labels, multiple
  // selection ticked. `monitorUniverse` is the input monitor's universe list, which follows
  // the console's choice.
  Console(MainDmxPanel& mainPanel, session::ComboModel& monitorUniverse, SessionParts parts);
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  ConsolePanel panel;
  std::array<bool, kGroups> groupSelect{};  // element g - 1 is group g
  int pageStartChannel = 1;                 // the 1-based channel under fader 1
  int groupKeyNumber = 1;                   // the group button pressed last, 1 to 32

  // The main window's "推杆介面" button, after the click has changed its state: opens or
  // closes the console, unless the RGB test is running.
  void rClick();
  // Every 25 ms while enabled.
  void Timer3Timer();
  // One frame: universe u of the store, as ArtDmx on universe u.
  void SendConsoleFrame();

  // Fader n moved, by the operator or by the program.
  void ScrollBarChange(int n);
  void ScrollBar1Change() { ScrollBarChange(1); }
  void ScrollBar2Change() { ScrollBarChange(2); }
  void ScrollBar3Change() { ScrollBarChange(3); }
  void ScrollBar4Change() { ScrollBarChange(4); }
  void ScrollBar5Change() { ScrollBarChange(5); }
  void ScrollBar6Change() { ScrollBarChange(6); }
  void ScrollBar7Change() { ScrollBarChange(7); }
  void ScrollBar8Change() { ScrollBarChange(8); }
  void ScrollBar9Change() { ScrollBarChange(9); }
  void ScrollBar10Change() { ScrollBarChange(10); }
  void ScrollBar11Change() { ScrollBarChange(11); }
  void ScrollBar12Change() { ScrollBarChange(12); }
  void ScrollBar13Change() { ScrollBarChange(13); }
  void ScrollBar14Change() { ScrollBarChange(14); }
  void ScrollBar15Change() { ScrollBarChange(15); }
  void ScrollBar16Change() { ScrollBarChange(16); }

  // Group button k pressed.
  void SelButtonClick(int k);
  void SelButton1Click() { SelButtonClick(1); }
  void SelButton2Click() { SelButtonClick(2); }
  void SelButton3Click() { SelButtonClick(3); }
  void SelButton4Click() { SelButtonClick(4); }
  void SelButton5Click() { SelButtonClick(5); }
  void SelButton6Click() { SelButtonClick(6); }
  void SelButton7Click() { SelButtonClick(7); }
  void SelButton8Click() { SelButtonClick(8); }
  void SelButton9Click() { SelButtonClick(9); }
  void SelButton10Click() { SelButtonClick(10); }
  void SelButton11Click() { SelButtonClick(11); }
  void SelButton12Click() { SelButtonClick(12); }
  void SelButton13Click() { SelButtonClick(13); }
  void SelButton14Click() { SelButtonClick(14); }
  void SelButton15Click() { SelButtonClick(15); }
  void SelButton16Click() { SelButtonClick(16); }
  void SelButton17Click() { SelButtonClick(17); }
  void SelButton18Click() { SelButtonClick(18); }
  void SelButton19Click() { SelButtonClick(19); }
  void SelButton20Click() { SelButtonClick(20); }
  void SelButton21Click() { SelButtonClick(21); }
  void SelButton22Click() { SelButtonClick(22); }
  void SelButton23Click() { SelButtonClick(23); }
  void SelButton24Click() { SelButtonClick(24); }
  void SelButton25Click() { SelButtonClick(25); }
  void SelButton26Click() { SelButtonClick(26); }
  void SelButton27Click() { SelButtonClick(27); }
  void SelButton28Click() { SelButtonClick(28); }
  void SelButton29Click() { SelButtonClick(29); }
  void SelButton30Click() { SelButtonClick(30); }
  void SelButton31Click() { SelButtonClick(31); }
  void SelButton32Click() { SelButtonClick(32); }

  void SelAllgroupClick();  // "全选"
  void CleAllgroupClick();  // "清除"
  // "全输出255" / "全输出0": the whole universe to 255 or 0, and the faders with it.
  void Button1Click();
  void Button2Click();
  void ComboBox_TxDispUniChange();  // another universe chosen
  // The window closes, whichever way.
  void FormClose();

 private:
  using Levels = std::span<const std::uint8_t, artnet::UniverseStore::kChannels>;

  std::uint8_t ChosenUniverse() const;
  void RefreshFaderPage();
  // The faders and their level labels from the page's channels in the store.
  void ReloadFaders();
  void PaintGroupMarks();
  void SetFadersFromLevels(Levels levels);
  void WriteFaderLevel(int n, std::uint8_t level);
  void ClearGroupSelect();
  void FillChosenUniverse(std::uint8_t level);

  MainDmxPanel& main_;
  session::ComboModel& monitorUniverse_;
  SessionParts parts_;
};

}  // namespace dmx
