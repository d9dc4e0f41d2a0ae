#include "ui/StatusWindow.h"

#include <QFormLayout>
#include <QSignalBlocker>
#include <QString>
#include <QStringList>

#include "ui/Colours.h"

namespace ui {
namespace {

QString Text(const std::string& utf8) {
  return QString::fromStdString(utf8);
}

// Only on a change: setting a style sheet re-polishes the widget, and render() runs after
// every received datagram.
void SetFontColour(QWidget* widget, session::Colour colour) {
  const QColor wanted = ToQColor(colour);
  const QString sheet =
      wanted.isValid() ? QStringLiteral("color: %1").arg(wanted.name()) : QString();
  if (widget->styleSheet() != sheet) widget->setStyleSheet(sheet);
}

}  // namespace

StatusWindow::StatusWindow(session::MainSession& session, Reactions& reactions)
    : session_(session),
      reactions_(reactions),
      Sel_IP_(new QComboBox(this)),
      IP_InPut_(new QLineEdit(this)),
      Label2_(new QLabel(this)),
      Label1_(new QLabel(this)),
      ShowSN_(new QLabel(this)),
      edit_Show_SN_(new QLineEdit(this)) {
  setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  edit_Show_SN_->setReadOnly(true);
  Sel_IP_->setObjectName("Sel_IP");
  IP_InPut_->setObjectName("IP_InPut");
  Label1_->setObjectName("Label1");
  Label2_->setObjectName("Label2");
  ShowSN_->setObjectName("ShowSN");
  edit_Show_SN_->setObjectName("edit_Show_SN");

  auto* layout = new QFormLayout(this);
  layout->addRow(QStringLiteral("控制器IP:"), IP_InPut_);
  layout->addRow(QStringLiteral("网卡列表:"), Sel_IP_);
  layout->addRow(QStringLiteral("数据包计数："), Label2_);
  layout->addRow(Label1_);
  layout->addRow(ShowSN_);
  layout->addRow(edit_Show_SN_);
  setMinimumWidth(560);

  // A pick by the operator: the selection moves, then the click and the change reactions.
  QObject::connect(Sel_IP_, &QComboBox::activated, this, [this](int index) {
    reactions_.run([this, index] {
      session_.panel.Sel_IP.setIndex(index);
      session_.Sel_IPClick();
      session_.Sel_IPChange();
    });
  });
}

void StatusWindow::render() {
  const session::MainPanel& panel = session_.panel;
  setWindowTitle(Text(panel.caption));
  {
    const QSignalBlocker blocker(Sel_IP_);
    QStringList items;
    for (const std::string& item : panel.Sel_IP.items)
      items << Text(item);
    QStringList shown;
    for (int i = 0; i < Sel_IP_->count(); ++i)
      shown << Sel_IP_->itemText(i);
    if (shown != items) {
      Sel_IP_->clear();
      Sel_IP_->addItems(items);
    }
    Sel_IP_->setCurrentIndex(panel.Sel_IP.index);
  }
  IP_InPut_->setText(Text(panel.IP_InPut.text));
  IP_InPut_->setEnabled(panel.IP_InPut.enabled);
  SetFontColour(IP_InPut_, panel.IP_InPut.fontColour);
  Label2_->setText(Text(panel.Label2.text));
  Label1_->setText(Text(panel.Label1.text));
  SetFontColour(Label1_, panel.Label1.fontColour);
  ShowSN_->setText(Text(panel.ShowSN.text));
  edit_Show_SN_->setText(Text(panel.edit_Show_SN.text));
}

}  // namespace ui
