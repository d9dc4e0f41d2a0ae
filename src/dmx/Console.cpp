#include "dmx/Console.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "dmx/DmxOutput.h"
#include "dmx/Texts.h"
#include "dmx/UniverseList.h"
#include "session/Texts.h"

namespace dmx {
namespace {

constexpr int kTopLevel = 255;

// The 1-based first channel of group g (1 to 32).
int FirstChannelOfGroup(int g) {
  return Console::kFaders * (g - 1) + 1;
}

std::size_t Slot(int n) {
  return static_cast<std::size_t>(n - 1);
}

}  // namespace

Console::Console(MainDmxPanel& mainPanel, session::ComboModel& monitorUniverse, SessionParts parts)
    : main_(mainPanel), monitorUniverse_(monitorUniverse), parts_(parts) {
  panel.ComboBox_TxDispUni.setPlainItems(UniverseItems());
  panel.ComboBox_TxDispUni.setIndex(0);
  for (int n = 1; n <= kFaders; ++n) {
    ScrollBarModel& fader = panel.ScrollBar[Slot(n)];
    fader.onChange = [this, n] { ScrollBarChange(n); };
    panel.DisVal[Slot(n)].setPlain(std::to_string(kTopLevel - fader.position));
  }
  panel.EnAllGroup.checked = true;
}

std::uint8_t Console::ChosenUniverse() const {
  return SelectedUniverse(panel.ComboBox_TxDispUni);
}

void Console::rClick() {
  if (main_.Timer2.enabled) {
    main_.SpeedBut_Scr.down = false;
    parts_.person.tell(texts::kRgbTestStillOn, session::texts::kHint);
    return;
  }
  if (main_.SpeedBut_Scr.down) {
    panel.window.show();
    main_.Timer3.enabled = true;
    return;
  }
  main_.Timer3.enabled = false;
  panel.window.state = WindowState::Normal;
  FormClose();
}

void Console::FormClose() {
  main_.Timer3.enabled = false;
  main_.SpeedBut_Scr.down = false;
  panel.window.visible = false;
}

void Console::Timer3Timer() {
  SendConsoleFrame();
}

void Console::SendConsoleFrame() {
  const std::uint8_t universe = ChosenUniverse();
  artnet::DmxPacket& image = parts_.dmxPacket;
  image.fillHeader();
  image.setSubUni(universe);
  image.setData(parts_.universeStore.universe(universe));
  SendDmxPacket(image, parts_.state, parts_.NMUDP1);
}

void Console::ScrollBarChange(int n) {
  assert(n >= 1 && n <= kFaders);
  const auto level = static_cast<std::uint8_t>(kTopLevel - panel.ScrollBar[Slot(n)].position);
  if (panel.EnAllGroup.checked) {
    WriteFaderLevel(n, level);
  } else {
    parts_.universeStore.universe(ChosenUniverse())[Slot(pageStartChannel + n - 1)] = level;
  }
  panel.DisVal[Slot(n)].setPlain(std::to_string(level));
}

void Console::WriteFaderLevel(int n, std::uint8_t level) {
  const auto levels = parts_.universeStore.universe(ChosenUniverse());
  for (int g = 1; g <= kGroups; ++g) {
    if (groupSelect[Slot(g)]) levels[Slot(FirstChannelOfGroup(g) + n - 1)] = level;
  }
}

void Console::SelButtonClick(int k) {
  assert(k >= 1 && k <= kGroups);
  groupKeyNumber = k;
  bool& selected = groupSelect[Slot(k)];
  if (panel.EnAllGroup.checked) {
    selected = !selected;
    if (selected) pageStartChannel = FirstChannelOfGroup(k);
  } else {
    ClearGroupSelect();
    selected = true;
    pageStartChannel = FirstChannelOfGroup(k);
  }
  RefreshFaderPage();
}

void Console::SelAllgroupClick() {
  groupSelect.fill(true);
  RefreshFaderPage();
  panel.group_key_num.text = texts::kAllGroups;
}

void Console::CleAllgroupClick() {
  ClearGroupSelect();
  RefreshFaderPage();
  panel.group_key_num.text = texts::kNoGroups;
}

void Console::ClearGroupSelect() {
  groupSelect.fill(false);
}

void Console::RefreshFaderPage() {
  panel.DisChNowStar.setPlain(std::to_string(pageStartChannel));
  for (int n = 1; n <= kFaders; ++n)
    panel.DisCH[Slot(n)].setPlain(std::to_string(pageStartChannel + n - 1));
  panel.DisChNowEnd.setPlain(std::to_string(pageStartChannel + kFaders - 1));
  PaintGroupMarks();
  ReloadFaders();
  panel.group_key_num.setPlain(std::to_string(groupKeyNumber));
}

void Console::ReloadFaders() {
  // Reloading a fader runs its change handler. With multiple selection that would write
  // the page's level into every selected group, so the selection is set aside meanwhile;
  // without it the handlers write the page's own levels back, which changes nothing.
  const auto levels = parts_.universeStore.universe(ChosenUniverse());
  if (panel.EnAllGroup.checked) {
    const auto remembered = groupSelect;
    ClearGroupSelect();
    SetFadersFromLevels(levels);
    groupSelect = remembered;
  } else {
    SetFadersFromLevels(levels);
  }
}

void Console::PaintGroupMarks() {
  for (int g = 1; g <= kGroups; ++g)
    panel.Group_D[Slot(g)] = groupSelect[Slot(g)] ? MarkColour::Lime : MarkColour::Teal;
}

void Console::SetFadersFromLevels(Levels levels) {
  for (int n = 1; n <= kFaders; ++n)
    panel.ScrollBar[Slot(n)].setPosition(kTopLevel - levels[Slot(pageStartChannel + n - 1)]);
}

void Console::Button1Click() {
  FillChosenUniverse(255);
}

void Console::Button2Click() {
  FillChosenUniverse(0);
}

void Console::FillChosenUniverse(std::uint8_t level) {
  const auto levels = parts_.universeStore.universe(ChosenUniverse());
  std::fill(levels.begin(), levels.end(), level);
  // The faders and their labels show what goes out from the next frame on, not the levels
  // they had before.
  ReloadFaders();
}

void Console::ComboBox_TxDispUniChange() {
  monitorUniverse_.setIndex(panel.ComboBox_TxDispUni.index);
}

}  // namespace dmx
