#pragma once

#include <QWidget>
#include <array>

#include "dmx/Console.h"
#include "ui/Reactions.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QScrollBar;

namespace ui {

// The fader console window over `dmx::Console`: a strip of selection buttons, 32 group
// buttons with their marks, the page and universe, and 16 faders with their levels and
// channels. Created hidden at start; closing it only hides it. It holds no logic: each
// operator event writes the input into the console's model and runs its handler, and
// render() shows the model.
class TForm3 final : public QWidget {
 public:
  TForm3(dmx::Console& console, Reactions& reactions);
  TForm3(const TForm3&) = delete;
  TForm3& operator=(const TForm3&) = delete;

  void render();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  static constexpr std::size_t kFaders = dmx::Console::kFaders;
  static constexpr std::size_t kGroups = dmx::Console::kGroups;

  void buildStrip();
  void buildGroups(QWidget& box);
  void buildPageAndUniverse(QWidget& box);
  void buildFaders(QWidget& box);
  // Runs `reaction` on the console as one event of the operator.
  void run(std::function<void(dmx::Console&)> reaction);

  dmx::Console& console_;
  Reactions& reactions_;
  QCheckBox* EnAllGroup_ = nullptr;
  std::array<QFrame*, kGroups> Group_D_{};
  QLabel* group_key_num_ = nullptr;
  QLabel* DisChNowStar_ = nullptr;
  QLabel* DisChNowEnd_ = nullptr;
  QComboBox* ComboBox_TxDispUni_ = nullptr;
  std::array<QLabel*, kFaders> DisVal_{};
  std::array<QScrollBar*, kFaders> ScrollBar_{};
  std::array<QLabel*, kFaders> DisCH_{};
  int showRequestsDone_ = 0;
};

}  // namespace ui
