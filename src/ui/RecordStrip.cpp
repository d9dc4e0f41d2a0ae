#include "ui/RecordStrip.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "ui/Colours.h"
#include "ui/Translation.h"
#include "ui/Utf8Text.h"
#include "watch/Texts.h"

namespace ui {

RecordStrip::RecordStrip(const watch::SessionWatch& watch, std::function<void()> openRecord,
                         std::function<void()> openControllers, std::function<void()> openUniverses,
                         std::function<void()> targetMoved)
    : watch_(watch),
      latest_(new QLabel(this)),
      finding_(new QLabel(this)),
      open_(new QPushButton(Shown(watch::texts::kRecordButton), this)),
      openControllers_(new QPushButton(Shown(watch::texts::kListButton), this)),
      openUniverses_(new QPushButton(Shown(watch::texts::kUniverseButton), this)),
      targetMoved_(new QPushButton(this)) {
  setObjectName(QStringLiteral("RecordStrip"));
  latest_->setObjectName(QStringLiteral("LatestRecordLine"));
  finding_->setObjectName(QStringLiteral("DoctorFinding"));
  open_->setObjectName(QStringLiteral("OpenRecord"));
  openControllers_->setObjectName(QStringLiteral("OpenControllers"));
  openUniverses_->setObjectName(QStringLiteral("OpenUniverses"));
  targetMoved_->setObjectName(QStringLiteral("TargetMoved"));
  targetMoved_->hide();
  setFixedHeight(kHeight);
  for (QLabel* label : {latest_, finding_}) {
    label->setTextFormat(Qt::PlainText);
    label->setMinimumWidth(0);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  }
  QPalette warning = finding_->palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive})
    warning.setColor(group, QPalette::WindowText, kFindingColour);
  finding_->setPalette(warning);

  // A line sets the strip apart from the controls above, which it does not belong to.
  auto* rule = new QFrame(this);
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(8, 0, 8, 2);
  layout->setVerticalSpacing(0);
  layout->addWidget(rule, 0, 0, 1, 5);
  layout->addWidget(latest_, 1, 0);
  layout->addWidget(finding_, 2, 0);
  layout->addWidget(targetMoved_, 1, 1, 2, 1);
  layout->addWidget(openUniverses_, 1, 2, 2, 1);
  layout->addWidget(openControllers_, 1, 3, 2, 1);
  layout->addWidget(open_, 1, 4, 2, 1);
  layout->setColumnStretch(0, 1);
  QObject::connect(open_, &QPushButton::clicked, this, [open = std::move(openRecord)] { open(); });
  QObject::connect(openControllers_, &QPushButton::clicked, this,
                   [open = std::move(openControllers)] { open(); });
  QObject::connect(openUniverses_, &QPushButton::clicked, this,
                   [open = std::move(openUniverses)] { open(); });
  QObject::connect(targetMoved_, &QPushButton::clicked, this,
                   [target = std::move(targetMoved)] { target(); });
}

void RecordStrip::render() {
  const watch::ControllerRow* moved = watch_.movedController();
  const std::string offered = moved ? moved->identity.address : std::string();
  if (offered != offered_) {
    offered_ = offered;
    targetMoved_->setText(Shown(text::Phrase(watch::texts::kTargetMoved).arg(offered_)));
    targetMoved_->setVisible(!offered_.empty());
  }
  const auto& lines = watch_.record().lines();
  if (lines.size() != shownLines_) {
    shownLines_ = lines.size();
    const watch::RecordLine& line = lines.back();
    const QString text = Utf8Text(watch::TimeText(line.time).substr(11)) + "  " + Shown(line.kind) +
                         "  " + Shown(line.text);
    latest_->setText(text);
    latest_->setToolTip(text);
  }
  const auto& findings = watch_.findings();
  if (rendered_ && findings == shownFindings_) return;
  rendered_ = true;
  shownFindings_ = findings;
  if (findings.empty()) {
    finding_->setText(Shown(watch::texts::kNoFindings));
    finding_->setToolTip({});
    finding_->setEnabled(false);
    return;
  }
  QString text = Shown(watch::texts::kKindFinding) + "  " + Shown(findings.front().text());
  if (findings.size() > 1)
    text +=
        Shown(text::Phrase(watch::texts::kMoreFindings).arg(std::to_string(findings.size() - 1)));
  finding_->setText(text);
  finding_->setToolTip(text);
  finding_->setEnabled(true);
}

}  // namespace ui
