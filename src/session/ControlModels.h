#pragma once

#include <functional>
#include <string>
#include <vector>

// Plain models of the window controls the session reads and writes. The windows render
// them and write the operator's input back into them; the session never sees a widget.
// Texts are UTF-8.
namespace session {

enum class Colour {
  Default,  // the colour the control has in the layout
  Red,
  DesktopBackground,  // the system's desktop colour
};

// A single-line edit. A change of its text, by the operator or by the program, runs its
// change handler, as the toolkit's edit does.
struct EditModel {
  std::string text;
  bool enabled = true;
  bool visible = true;
  Colour fontColour = Colour::Default;
  std::function<void()> onChange{};

  void setText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    if (onChange) onChange();
  }
};

struct LabelModel {
  std::string text;
  Colour fontColour = Colour::Default;
};

// A pick-only drop-down list. An index outside the entries means no selection (-1).
struct ComboModel {
  std::vector<std::string> items;
  int index = -1;
  bool enabled = true;

  void setItems(std::vector<std::string> entries) {
    items = std::move(entries);
    index = -1;
  }
  void setIndex(int position) {
    index = position >= 0 && position < static_cast<int>(items.size()) ? position : -1;
  }
  std::string text() const { return index >= 0 ? items[static_cast<std::size_t>(index)] : ""; }
};

struct CheckModel {
  bool checked = false;
  bool enabled = true;
};

// A button that stays down after a click and pops up at the next.
struct ToggleModel {
  bool down = false;
};

// A control whose only state the session changes is whether it is shown.
struct ShownModel {
  bool visible = true;
};

// A read-only multi-line text, one entry a line.
struct MemoModel {
  std::vector<std::string> lines;
};

struct TimerModel {
  bool enabled = false;
  int intervalMs = 0;
};

}  // namespace session
