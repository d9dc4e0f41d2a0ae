#include "ui/MainDmxControls.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "ui/TimerMirror.h"
#include "ui/Translation.h"

namespace ui {
namespace {

template <typename Widget>
Widget* Find(QWidget& window, const char* name) {
  auto* widget = window.findChild<Widget*>(QString::fromLatin1(name));
  Q_ASSERT_X(widget != nullptr, "MainDmxControls", name);
  return widget;
}

void ShowDown(QPushButton& button, bool down) {
  if (button.isChecked() == down) return;
  const QSignalBlocker blocker(&button);
  button.setChecked(down);
}

}  // namespace

MainDmxControls::MainDmxControls(QWidget& window, dmx::DmxTools& tools, Reactions& reactions)
    : tools_(tools),
      reactions_(reactions),
      SpeedButton_RGB_(Find<QPushButton>(window, "SpeedButton_RGB")),
      SpeedBut_Scr_(Find<QPushButton>(window, "SpeedBut_Scr")),
      ScrollBar1_(Find<QScrollBar>(window, "ScrollBar1")),
      Label_ms_(Find<QLabel>(window, "Label_ms")),
      DispIN_(Find<QPushButton>(window, "DispIN")) {
  connectControls();
  connectTimers(window);
}

void MainDmxControls::connectControls() {
  // One path for every way a button is turned: a click, the keyboard, a shortcut, or an
  // assistive tool's "toggle", which turns the button without clicking it. The panel knows
  // the group the two form and decides what each turn means; render() then shows its answer
  // with the buttons' signals blocked, so a button set back by the panel turns nothing again.
  QObject::connect(SpeedButton_RGB_, &QPushButton::toggled, SpeedButton_RGB_, [this] {
    reactions_.run([&tools = tools_] {
      tools.mainPanel.clickSpeedButton_RGB();
      tools.rgbTest.SpeedButton_RGBClick();
    });
  });
  QObject::connect(SpeedBut_Scr_, &QPushButton::toggled, SpeedBut_Scr_, [this] {
    reactions_.run([&tools = tools_] {
      tools.mainPanel.clickSpeedBut_Scr();
      tools.console.rClick();
    });
  });
  QObject::connect(ScrollBar1_, &QScrollBar::valueChanged, ScrollBar1_, [this](int position) {
    reactions_.run(
        [&tools = tools_, position] { tools.mainPanel.ScrollBar1.setPosition(position); });
  });
  QObject::connect(DispIN_, &QPushButton::clicked, DispIN_,
                   [this] { reactions_.run([&tools = tools_] { tools.monitor.DispINClick(); }); });
}

void MainDmxControls::connectTimers(QWidget& window) {
  Timer2_.setCallback(
      [this] { reactions_.run([&tools = tools_] { tools.rgbTest.Timer2Timer(); }); });
  Timer3_.setCallback(
      [this] { reactions_.run([&tools = tools_] { tools.console.Timer3Timer(); }); });
  // Named and parented like the window's controls, so that it is found the same way.
  DispDataTimer_.setObjectName(QStringLiteral("DispDataTimer"));
  DispDataTimer_.setParent(&window);
  QObject::connect(&DispDataTimer_, &QTimer::timeout, &window, [this] {
    reactions_.run([&tools = tools_] { tools.monitor.DispDataTimerTimer(); });
  });
}

void MainDmxControls::render() {
  const dmx::MainDmxPanel& panel = tools_.mainPanel;
  ShowDown(*SpeedButton_RGB_, panel.SpeedButton_RGB.down);
  const QString caption = Shown(panel.SpeedButton_RGB.caption);
  if (SpeedButton_RGB_->text() != caption) SpeedButton_RGB_->setText(caption);
  ShowDown(*SpeedBut_Scr_, panel.SpeedBut_Scr.down);
  if (ScrollBar1_->minimum() != panel.ScrollBar1.min ||
      ScrollBar1_->maximum() != panel.ScrollBar1.max ||
      ScrollBar1_->value() != panel.ScrollBar1.position) {
    const QSignalBlocker blocker(ScrollBar1_);
    ScrollBar1_->setRange(panel.ScrollBar1.min, panel.ScrollBar1.max);
    ScrollBar1_->setValue(panel.ScrollBar1.position);
  }
  const QString period = Shown(panel.Label_ms.text);
  if (Label_ms_->text() != period) Label_ms_->setText(period);
  Mirror(Timer2_, panel.Timer2);
  Mirror(Timer3_, panel.Timer3);
  Mirror(DispDataTimer_, panel.DispDataTimer);
}

}  // namespace ui
