#include "ui/NodeSettingsDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "artnet/PollReplyBuffer.h"
#include "ui/Translation.h"
#include "watch/Texts.h"

namespace ui {
namespace {

QSpinBox* NumberBox(QWidget& parent, const QString& name, int highest, int value) {
  auto* box = new QSpinBox(&parent);
  box->setObjectName(name);
  box->setRange(0, highest);
  box->setValue(value);
  return box;
}

QLineEdit* TextBox(QWidget& parent, const QString& name, const std::string& value,
                   std::size_t longest) {
  auto* edit = new QLineEdit(QString::fromStdString(value), &parent);
  edit->setObjectName(name);
  edit->setMaxLength(static_cast<int>(longest));
  return edit;
}

}  // namespace

NodeSettingsDialog::NodeSettingsDialog(QWidget& parent, const watch::ControllerRow& row)
    : QDialog(&parent), shown_(watch::SettingsOf(row)) {
  using artnet::PollReplyBuffer;
  const watch::NodeAbilities abilities = watch::AbilitiesOf(row);
  setObjectName(QStringLiteral("NodeSettings"));
  setWindowTitle(Shown(text::Phrase(watch::texts::kSetUpNodeTitle).arg(row.identity.shown())));

  shortName_ = TextBox(*this, QStringLiteral("NodeShortName"), shown_.shortName,
                       PollReplyBuffer::ShortName.width - 1);
  longName_ = TextBox(*this, QStringLiteral("NodeLongName"), shown_.longName,
                      PollReplyBuffer::LongName.width - 1);
  // Room for a long name of 63 characters to be read whole, or nearly.
  longName_->setMinimumWidth(longName_->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 48);
  net_ = NumberBox(*this, QStringLiteral("NodeNet"), 0x7F, shown_.net);
  if (!abilities.fifteenBit) {
    net_->setEnabled(false);
    net_->setToolTip(Shown(watch::texts::kNodeNetFixedTip));
  }
  subNet_ = NumberBox(*this, QStringLiteral("NodeSubNet"), 0x0F, shown_.subNet);

  auto* form = new QFormLayout;
  form->addRow(Shown(watch::texts::kShortName), shortName_);
  form->addRow(Shown(watch::texts::kLongName), longName_);
  form->addRow(Shown(watch::texts::kNet), net_);
  form->addRow(Shown(watch::texts::kSubNet), subNet_);
  for (std::size_t port = 0; port < abilities.ports; ++port) {
    auto* line = new QHBoxLayout;
    const auto add = [&](bool has, std::array<QSpinBox*, 4>& boxes, const char* name,
                         text::Source direction, int value) {
      if (!has) return;
      boxes[port] =
          NumberBox(*this, QString::fromLatin1(name) + QString::number(port + 1), 0x0F, value);
      auto* label = new QLabel(Shown(direction), this);
      label->setBuddy(boxes[port]);
      line->addWidget(label);
      line->addWidget(boxes[port]);
    };
    add(abilities.input[port], in_, "NodeIn", watch::texts::kNodePortIn, shown_.inUniverse[port]);
    add(abilities.output[port], out_, "NodeOut", watch::texts::kNodePortOut,
        shown_.outUniverse[port]);
    line->addStretch(1);
    const int number = (row.identity.bindIndex - 1) * 4 + static_cast<int>(port) + 1;
    form->addRow(Shown(text::Phrase(watch::texts::kNodePort).arg(std::to_string(number))), line);
  }
  locate_ = new QCheckBox(Shown(watch::texts::kNodeLocate), this);
  locate_->setObjectName(QStringLiteral("NodeLocate"));
  locate_->setChecked(shown_.locate);

  ip_ = new QGroupBox(Shown(watch::texts::kNodeSetIp), this);
  ip_->setObjectName(QStringLiteral("NodeSetIp"));
  ip_->setCheckable(true);
  ip_->setChecked(false);
  address_ = TextBox(*ip_, QStringLiteral("NodeIp"), shown_.ip, 15);
  mask_ = TextBox(*ip_, QStringLiteral("NodeMask"), shown_.mask, 15);
  auto* ipForm = new QFormLayout(ip_);
  ipForm->addRow(Shown(watch::texts::kIpAddress), address_);
  ipForm->addRow(Shown(watch::texts::kMask), mask_);
  if (!abilities.ipProgrammable) {
    ip_->setEnabled(false);
    ip_->setToolTip(Shown(watch::texts::kNodeNoIpTip));
  }

  auto* note = new QLabel(Shown(watch::texts::kNodeSentNote), this);
  note->setWordWrap(true);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* send =
      buttons->addButton(Shown(watch::texts::kNodeSend), QDialogButtonBox::AcceptRole);
  send->setObjectName(QStringLiteral("NodeSend"));
  send->setDefault(true);
  buttons->addButton(Shown(watch::texts::kNodeCancel), QDialogButtonBox::RejectRole);
  QObject::connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(locate_);
  layout->addWidget(ip_);
  layout->addWidget(note);
  layout->addWidget(buttons);
}

watch::NodeSettings NodeSettingsDialog::settings() const {
  watch::NodeSettings settings = shown_;
  // A name left as it was shown goes back as the bytes the node sent, which need not be
  // UTF-8: shown and read back, they would be another name.
  const auto name = [](const QLineEdit& edit, const std::string& sent) {
    return edit.text() == QString::fromStdString(sent) ? sent : edit.text().toStdString();
  };
  settings.shortName = name(*shortName_, shown_.shortName);
  settings.longName = name(*longName_, shown_.longName);
  settings.net = net_->value();
  settings.subNet = subNet_->value();
  for (std::size_t port = 0; port < 4; ++port) {
    if (in_[port] != nullptr) settings.inUniverse[port] = in_[port]->value();
    if (out_[port] != nullptr) settings.outUniverse[port] = out_[port]->value();
  }
  settings.locate = locate_->isChecked();
  settings.programIp = ip_->isEnabled() && ip_->isChecked();
  settings.ip = address_->text().trimmed().toStdString();
  settings.mask = mask_->text().trimmed().toStdString();
  return settings;
}

std::optional<watch::NodeSettings> NodeSettingsDialog::Ask(QWidget& parent,
                                                           const watch::ControllerRow& row) {
  NodeSettingsDialog dialog(parent, row);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.settings();
}

}  // namespace ui
