#pragma once

#include <QWidget>

#include "dmx/Monitor.h"
#include "ui/Reactions.h"

class QComboBox;
class QLabel;

namespace ui {

class MonitorGridView;

// The DMX input monitor window over `dmx::Monitor`. Created hidden at start; closing it
// only hides it. It holds no logic: the operator's pick of a universe goes into the
// monitor's model, closing runs the monitor's handler, and render() shows the model.
class TForm2 final : public QWidget {
 public:
  TForm2(dmx::Monitor& monitor, Reactions& reactions);
  TForm2(const TForm2&) = delete;
  TForm2& operator=(const TForm2&) = delete;

  // Shows the model: the window's state, the list's choice, the counter and the grid.
  void render();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  dmx::Monitor& monitor_;
  Reactions& reactions_;
  QComboBox* ComboBox_DispUni_;
  QLabel* Label2_;
  MonitorGridView* StringGrid2_;
  // The model's requests to show the window that render() has carried out.
  int showRequestsDone_ = 0;
};

}  // namespace ui
