#include "ui/CloneWindow.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "fleet/Texts.h"
#include "ui/Translation.h"
#include "ui/Utf8Text.h"

namespace ui {
namespace {

constexpr QSize kInitialSize{560, 240};

}  // namespace

CloneWindow::CloneWindow(const fleet::CloneProgress& progress)
    : progress_(progress),
      controller_(new QLabel(this)),
      bar_(new QProgressBar(this)),
      lines_(new QPlainTextEdit(this)),
      close_(new QPushButton(Shown(fleet::texts::kCloseWindow), this)) {
  setObjectName(QStringLiteral("CloneWindow"));
  setWindowTitle(Shown(fleet::texts::kCloneWindowTitle));
  setWindowFlag(Qt::Window);
  resize(kInitialSize);
  controller_->setObjectName(QStringLiteral("CloneController"));
  controller_->setTextFormat(Qt::PlainText);
  bar_->setObjectName(QStringLiteral("CloneBar"));
  bar_->setFormat(QStringLiteral("%v / %m"));
  lines_->setObjectName(QStringLiteral("CloneLines"));
  lines_->setReadOnly(true);
  lines_->setAccessibleName(Shown(fleet::texts::kCloneWindowTitle));
  close_->setObjectName(QStringLiteral("CloseClone"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(controller_);
  layout->addWidget(bar_);
  layout->addWidget(lines_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(close_);
  layout->addLayout(buttons);
  QObject::connect(close_, &QPushButton::clicked, this, &QWidget::close);
}

void CloneWindow::render() {
  if (progress_.changes() == shown_) return;
  shown_ = progress_.changes();
  controller_->setText(Utf8Text(progress_.controller()));
  bar_->setRange(0, static_cast<int>(progress_.commands()));
  bar_->setValue(static_cast<int>(progress_.sentCommands()));
  QString text;
  for (const text::Phrase& line : progress_.lines()) {
    if (!text.isEmpty()) text += QLatin1Char('\n');
    text += Shown(line);
  }
  lines_->setPlainText(text);
  lines_->moveCursor(QTextCursor::End);
}

}  // namespace ui
