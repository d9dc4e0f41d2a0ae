#pragma once

#include <array>

#include "session/MainSession.h"

namespace ui {

using Handler = void (session::MainSession::*)();

// A control of the main window, the model it shows and the session handlers its events
// run. A click runs `onClick`, a change of the operator's input `onChange`; a pick in a
// list is a click and then a change, as the operators' toolkit reports it.
template <typename Model>
struct Binding {
  const char* control;
  Model session::MainPanel::*model;
  Handler onClick = nullptr;
  Handler onChange = nullptr;
};

// A push button: it has no state of its own, only a click.
struct ButtonBinding {
  const char* control;
  Handler onClick;
};

// Every control of the main window that the session reads, writes or reacts to. The window
// connects its widgets and renders its models from these rows alone.
struct MainBindings {
  std::array<Binding<session::EditModel>, 17> edits;
  std::array<Binding<session::ComboModel>, 19> combos;
  std::array<Binding<session::CheckModel>, 3> checks;
  std::array<Binding<session::ToggleModel>, 1> toggles;
  std::array<Binding<session::LabelModel>, 5> labels;
  std::array<Binding<session::ShownModel>, 3> shown;
  std::array<ButtonBinding, 11> buttons;
};

extern const MainBindings kMainBindings;

}  // namespace ui
