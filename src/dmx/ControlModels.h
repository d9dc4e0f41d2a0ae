#pragma once

#include <algorithm>
#include <functional>
#include <string>

#include "text/Phrase.h"

// Plain models of the controls of the DMX test and monitoring that the session's models do
// not cover. The windows render them and write the operator's input back into them.
namespace dmx {

// A scroll bar. A change of its position, by the operator or by the program, runs its
// change handler, as the toolkit's scroll bar does; a position outside the range is taken
// as the nearest end, and setting the position it already has runs nothing.
struct ScrollBarModel {
  int min = 0;
  int max = 100;
  int position = 0;
  std::function<void()> onChange{};

  void setPosition(int value) {
    value = std::clamp(value, min, max);
    if (value == position) return;
    position = value;
    if (onChange) onChange();
  }
};

// A button that stays down after a click and pops up at the next, with a caption that the
// program changes.
struct CaptionToggleModel {
  text::Phrase caption;
  bool down = false;
};

// What a click does to one of two toggle buttons that form a group in which both may be
// up: the clicked button changes state, and going down it releases the other. The
// toolkit does this before it runs the click handler; the other button's handler does not
// run.
inline void ClickInGroup(bool& clickedDown, bool& otherDown) {
  clickedDown = !clickedDown;
  if (clickedDown) otherDown = false;
}

enum class WindowState { Normal, Minimised, Maximised };

// A secondary window. It starts hidden and is hidden again, not destroyed, when it
// closes. The window writes the operator's minimising or maximising into `state`. Each
// `show()` counts `showRequests` up; the window then shows itself and comes to the front,
// also when it was open already.
struct WindowModel {
  bool visible = false;
  WindowState state = WindowState::Normal;
  int showRequests = 0;

  void show() {
    visible = true;
    ++showRequests;
  }
};

// The colour of a small mark shape.
enum class MarkColour {
  Teal,  // red 0, green 128, blue 128
  Lime,  // red 0, green 255, blue 0
};

}  // namespace dmx
