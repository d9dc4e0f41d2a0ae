#include "ui/RecordWindow.h"

#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "files/WholeFile.h"
#include "fleet/FileFailureText.h"
#include "ui/Colours.h"
#include "ui/ExceptionText.h"
#include "ui/ProgramSettings.h"
#include "ui/Translation.h"
#include "ui/Utf8Text.h"
#include "watch/Texts.h"

namespace ui {
namespace {

constexpr QSize kInitialSize{900, 520};
constexpr int kFindingsHeight = 84;

QString AskWithDialog(QWidget& parent) {
  const QString kind = QStringLiteral("record");
  const QString path = QFileDialog::getSaveFileName(
      &parent, Shown(watch::texts::kSaveRecord),
      StartingPath(kind, Shown(watch::texts::kDefaultRecordFile)),
      Shown(watch::texts::kTextFiles) + ";;" + Shown(watch::texts::kCsvFiles));
  RememberFolderOf(kind, path);
  return path;
}

QString NotSaved(const QString& path, const text::Phrase& reason) {
  return Shown(text::Phrase(watch::texts::kNotSaved).arg(path.toStdString()).arg(reason));
}

QPlainTextEdit* ReadOnlyText(QWidget& parent, const char* name) {
  auto* text = new QPlainTextEdit(&parent);
  text->setObjectName(QString::fromLatin1(name));
  text->setReadOnly(true);
  // Long lines wrap: the time at the start of each line stays in view.
  text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  return text;
}

}  // namespace

RecordWindow::RecordWindow(const watch::SessionWatch& watch)
    : watch_(watch),
      findingsHeading_(new QLabel(this)),
      findings_(ReadOnlyText(*this, "CurrentFindings")),
      linesHeading_(new QLabel(this)),
      lines_(ReadOnlyText(*this, "RecordLines")),
      save_(new QPushButton(this)),
      saved_(new QLabel(this)),
      askFile_(AskWithDialog) {
  setObjectName(QStringLiteral("RecordWindow"));
  caption();
  setWindowFlag(Qt::Window);
  resize(kInitialSize);
  save_->setObjectName(QStringLiteral("SaveRecord"));
  saved_->setObjectName(QStringLiteral("SaveResult"));
  saved_->setTextFormat(Qt::PlainText);
  findings_->setFixedHeight(kFindingsHeight);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(findingsHeading_);
  layout->addWidget(findings_);
  layout->addWidget(linesHeading_);
  layout->addWidget(lines_, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(save_);
  bottom->addWidget(saved_, 1);
  layout->addLayout(bottom);
  QObject::connect(save_, &QPushButton::clicked, this, [this] { save(); });
}

void RecordWindow::caption() {
  setWindowTitle(Shown(watch::texts::kRecordWindowTitle));
  save_->setText(Shown(watch::texts::kSaveRecord));
  findingsHeading_->setText(Shown(watch::texts::kCurrentFindings));
  findings_->setAccessibleName(Shown(watch::texts::kCurrentFindings));
  linesHeading_->setText(Shown(watch::texts::kRecordHeading));
  lines_->setAccessibleName(Shown(watch::texts::kRecordHeading));
}

void RecordWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  caption();
  lines_->clear();
  shownLines_ = 0;
  rendered_ = false;
  render();
}

void RecordWindow::render() {
  const auto& lines = watch_.record().lines();
  // The view follows the newest line unless the operator has scrolled back to read.
  const QScrollBar* down = lines_->verticalScrollBar();
  const bool following = !isVisible() || down->value() == down->maximum();
  // The record only grows: the lines already shown stay, the new ones are added.
  for (; shownLines_ < lines.size(); ++shownLines_) {
    lines_->appendPlainText(Utf8Text(watch::LineText(lines[shownLines_], WindowTranslator())));
  }
  if (following) showNewest();
  const auto& findings = watch_.findings();
  if (rendered_ && findings == shownFindings_) return;
  rendered_ = true;
  shownFindings_ = findings;
  QString text;
  for (const watch::Finding& finding : findings)
    text += Shown(finding.text()) + "\n";
  findings_->setPlainText(findings.empty() ? Shown(watch::texts::kNoFindings) : text.trimmed());
  QPalette colours = findings_->palette();
  colours.setColor(QPalette::Text,
                   findings.empty() ? palette().color(QPalette::PlaceholderText) : kFindingColour);
  findings_->setPalette(colours);
}

void RecordWindow::showNewest() {
  lines_->moveCursor(QTextCursor::End);
  lines_->ensureCursorVisible();
}

void RecordWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  showNewest();
}

void RecordWindow::save() {
  QString path;
  // Nothing that fails here may reach the event loop: the operator is told instead.
  try {
    path = askFile_(*this);
    if (path.isEmpty()) return;
    const auto& lines = watch_.record().lines();
    const std::string contents = path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)
                                     ? watch::RecordAsCsv(lines, WindowTranslator())
                                     : watch::RecordAsText(lines, WindowTranslator());
    const std::optional<files::Failure> failure =
        files::WriteWholeFile(QFile::encodeName(path).toStdString(), contents);
    saved_->setText(failure ? NotSaved(path, fleet::FailureReason(*failure))
                            : Shown(text::Phrase(watch::texts::kSavedTo).arg(path.toStdString())));
  } catch (...) {
    saved_->setText(NotSaved(path, ExceptionText(std::current_exception())));
  }
}

}  // namespace ui
