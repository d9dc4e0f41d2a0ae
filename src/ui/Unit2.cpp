#include "ui/Unit2.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QSignalBlocker>
#include <QStringList>

#include "ui/AccessibleNames.h"
#include "ui/MonitorGridView.h"
#include "ui/Translation.h"
#include "ui/WindowModelView.h"

namespace ui {
namespace {

QLabel* MakeLabel(QWidget* window, const char* name, const QString& text, const QRect& place) {
  auto* label = new QLabel(text, window);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(place);
  return label;
}

}  // namespace

TForm2::TForm2(dmx::Monitor& monitor, Reactions& reactions)
    : monitor_(monitor), reactions_(reactions) {
  setObjectName(QStringLiteral("TForm2"));
  setWindowTitle(QCoreApplication::translate("dmx", "显示接收DMX通道值"));
  resize(890, 586);

  dmx::MonitorPanel& panel = monitor_.panel;
  const QLabel* universe = MakeLabel(
      this, "Label_DispUni", QCoreApplication::translate("dmx", "DMX域(端口):"), {12, 12, 80, 20});
  ComboBox_DispUni_ = new QComboBox(this);
  ComboBox_DispUni_->setObjectName(QStringLiteral("ComboBox_DispUni"));
  ComboBox_DispUni_->setAccessibleName(CaptionName(universe->text()));
  ComboBox_DispUni_->setGeometry(95, 10, 90, 24);
  // The 256 entries never change after the monitor's creation.
  QStringList items;
  for (const text::Phrase& item : panel.ComboBox_DispUni.items)
    items << Shown(item);
  ComboBox_DispUni_->addItems(items);
  ComboBox_DispUni_->setCurrentIndex(panel.ComboBox_DispUni.index);
  MakeLabel(this, "Label3", QCoreApplication::translate("dmx", "数据计数器:"), {212, 12, 76, 20});
  Label2_ = MakeLabel(this, "Label2", Shown(panel.Label2.text), {290, 12, 64, 20});
  MakeLabel(
      this, "Label1",
      QCoreApplication::translate("dmx", "如果接收的数据有停顿现像，请检查路由器/电脑防火墙设置"),
      {366, 12, 512, 20});
  StringGrid2_ = new MonitorGridView(panel.StringGrid2, this);
  StringGrid2_->setObjectName(QStringLiteral("StringGrid2"));
  StringGrid2_->setGeometry(12, 44, 865, 505);

  // The next refresh reads the list's choice; nothing else reacts to it.
  QObject::connect(ComboBox_DispUni_, &QComboBox::activated, this, [this](int index) {
    reactions_.run(
        [&monitor = monitor_, index] { monitor.panel.ComboBox_DispUni.setIndex(index); });
  });
}

void TForm2::render() {
  const dmx::MonitorPanel& panel = monitor_.panel;
  if (ComboBox_DispUni_->currentIndex() != panel.ComboBox_DispUni.index) {
    const QSignalBlocker blocker(ComboBox_DispUni_);
    ComboBox_DispUni_->setCurrentIndex(panel.ComboBox_DispUni.index);
  }
  const QString count = Shown(panel.Label2.text);
  if (Label2_->text() != count) Label2_->setText(count);
  StringGrid2_->refresh();
  RenderWindowModel(*this, monitor_.panel.window, showRequestsDone_);
}

void TForm2::closeEvent(QCloseEvent* event) {
  reactions_.run([&monitor = monitor_] { monitor.FormCloseQuery(); });
  event->accept();
}

void TForm2::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  const dmx::WindowState state = StateOf(windowState());
  if (state != monitor_.panel.window.state)
    reactions_.run([&monitor = monitor_, state] { monitor.panel.window.state = state; });
}

}  // namespace ui
