#include "ui/ControllerWindow.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <variant>

#include "files/WholeFile.h"
#include "fleet/FileFailureText.h"
#include "fleet/PatchSheet.h"
#include "fleet/SheetSummary.h"
#include "fleet/Texts.h"
#include "ui/ControllerTableModel.h"
#include "ui/ExceptionText.h"
#include "ui/NodeSettingsDialog.h"
#include "ui/ProgramSettings.h"
#include "ui/SheetPreviewDialog.h"
#include "ui/Translation.h"
#include "ui/Utf8Text.h"
#include "watch/ControllerColumns.h"
#include "watch/ControllerListCsv.h"
#include "watch/Texts.h"

namespace ui {
namespace {

constexpr QSize kInitialSize{1280, 360};
// A long name may take 64 characters; the columns after it matter more than its end, which
// the cell's tool tip shows.
constexpr int kLongNameWidth = 200;

QString NotSaved(const QString& path, const text::Phrase& reason) {
  return Shown(text::Phrase(fleet::texts::kProfileNotSaved).arg(path.toStdString()).arg(reason));
}

QString NotLoaded(const QString& path, const text::Phrase& reason) {
  return Shown(text::Phrase(fleet::texts::kProfileNotLoaded).arg(path.toStdString()).arg(reason));
}

QString NotExported(const QString& path, const text::Phrase& reason) {
  return Shown(text::Phrase(watch::texts::kNotSaved).arg(path.toStdString()).arg(reason));
}

// The load dialog shows profiles by their extension: a name given without one gets it, so
// that the file is found there again.
QString WithProfileExtension(const QString& path) {
  if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
  return path + QStringLiteral(".json");
}

ControllerWindow::Dialogs StandardDialogs() {
  const QString filter = Shown(fleet::texts::kProfileFiles);
  const QString kind = QStringLiteral("profiles");
  return {[filter, kind](QWidget& parent) {
            const QString path = QFileDialog::getSaveFileName(
                &parent, Shown(fleet::texts::kSaveProfile), StartingPath(kind), filter);
            RememberFolderOf(kind, path);
            return path;
          },
          [filter, kind](QWidget& parent) {
            const QString path = QFileDialog::getOpenFileName(
                &parent, Shown(fleet::texts::kLoadProfile), StartingPath(kind), filter);
            RememberFolderOf(kind, path);
            return path;
          },
          [](QWidget& parent, const QString& question) {
            return QMessageBox::question(&parent, Shown(fleet::texts::kLoadProfile), question,
                                         QMessageBox::Yes | QMessageBox::No,
                                         QMessageBox::No) == QMessageBox::Yes;
          },
          [](QWidget& parent, const QString& message) {
            QMessageBox::information(&parent, Shown(watch::texts::kListTitle), message);
          },
          [](QWidget& parent) {
            const QString exports = QStringLiteral("export");
            const QString path = QFileDialog::getSaveFileName(
                &parent, Shown(watch::texts::kExportList),
                StartingPath(exports, Shown(watch::texts::kDefaultListFile)),
                Shown(watch::texts::kCsvFiles));
            RememberFolderOf(exports, path);
            return path;
          },
          [](QWidget& parent, const watch::ControllerRow& row) {
            return NodeSettingsDialog::Ask(parent, row);
          },
          [](QWidget& parent) {
            const QString sheets = QStringLiteral("sheets");
            const QString path = QFileDialog::getOpenFileName(
                &parent, Shown(fleet::texts::kSetUpFromSheet), StartingPath(sheets),
                Shown(fleet::texts::kSheetFiles));
            RememberFolderOf(sheets, path);
            return path;
          },
          [](QWidget& parent, const fleet::SheetPlan& plan) {
            return SheetPreviewDialog::Ask(parent, plan);
          }};
}

}  // namespace

ControllerWindow::ControllerWindow(watch::SessionWatch& watch, Actions actions)
    : watch_(watch),
      actions_(std::move(actions)),
      model_(new ControllerTableModel(watch)),
      sorted_(new QSortFilterProxyModel(this)),
      table_(new QTableView(this)),
      refresh_(new QPushButton(Shown(watch::texts::kRefreshList), this)),
      target_(new QPushButton(Shown(watch::texts::kTarget), this)),
      save_(new QPushButton(Shown(fleet::texts::kSaveProfile), this)),
      withAddress_(new QCheckBox(Shown(fleet::texts::kWithAddress), this)),
      load_(new QPushButton(Shown(fleet::texts::kLoadProfile), this)),
      export_(new QPushButton(Shown(watch::texts::kExportList), this)),
      setUpNode_(new QPushButton(Shown(watch::texts::kSetUpNode), this)),
      universes_(new QPushButton(Shown(watch::texts::kUniverseButton), this)),
      fromSheet_(new QPushButton(Shown(fleet::texts::kSetUpFromSheet), this)),
      sheetProgress_(new QLabel(this)),
      stopSheet_(new QPushButton(Shown(fleet::texts::kSheetStop), this)) {
  dialogs_ = StandardDialogs();
  setObjectName(QStringLiteral("ControllerWindow"));
  setWindowTitle(Shown(watch::texts::kListTitle));
  setWindowFlag(Qt::Window);
  resize(kInitialSize);
  model_->setParent(this);
  sorted_->setSourceModel(model_);
  sorted_->setSortRole(ControllerTableModel::kSortRole);
  table_->setObjectName(QStringLiteral("Controllers"));
  table_->setModel(sorted_);
  table_->setSortingEnabled(true);
  table_->sortByColumn(static_cast<int>(watch::Column::Address), Qt::AscendingOrder);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setWordWrap(false);
  // The arrow keys move between the cells; Tab goes on to the buttons.
  table_->setTabKeyNavigation(false);
  table_->horizontalHeader()->setStretchLastSection(true);
  refresh_->setObjectName(QStringLiteral("Refresh"));
  target_->setObjectName(QStringLiteral("Target"));
  save_->setObjectName(QStringLiteral("SaveProfile"));
  withAddress_->setObjectName(QStringLiteral("WithAddress"));
  load_->setObjectName(QStringLiteral("LoadProfile"));
  export_->setObjectName(QStringLiteral("ExportList"));
  setUpNode_->setObjectName(QStringLiteral("SetUpNode"));
  universes_->setObjectName(QStringLiteral("ListOpenUniverses"));
  fromSheet_->setObjectName(QStringLiteral("SetUpFromSheet"));
  sheetProgress_->setObjectName(QStringLiteral("SheetProgress"));
  sheetProgress_->setTextFormat(Qt::PlainText);
  stopSheet_->setObjectName(QStringLiteral("StopSheet"));

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(refresh_);
  buttons->addWidget(target_);
  buttons->addWidget(export_);
  buttons->addWidget(setUpNode_);
  buttons->addWidget(universes_);
  buttons->addStretch(1);
  buttons->addWidget(save_);
  buttons->addWidget(withAddress_);
  buttons->addWidget(load_);
  buttons->addWidget(fromSheet_);
  auto* sheet = new QHBoxLayout;
  sheet->addWidget(sheetProgress_, 1);
  sheet->addWidget(stopSheet_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_, 1);
  layout->addLayout(sheet);
  layout->addLayout(buttons);
  // Until a sheet's set-up begins.
  sheetProgress_->hide();
  stopSheet_->hide();

  QObject::connect(refresh_, &QPushButton::clicked, this, [this] { actions_.refresh(); });
  QObject::connect(target_, &QPushButton::clicked, this, [this] { targetChosen(); });
  QObject::connect(table_, &QTableView::doubleClicked, this, [this] { targetChosen(); });
  QObject::connect(save_, &QPushButton::clicked, this, [this] { saveProfile(); });
  QObject::connect(load_, &QPushButton::clicked, this, [this] { loadProfile(); });
  QObject::connect(export_, &QPushButton::clicked, this, [this] { exportList(); });
  QObject::connect(setUpNode_, &QPushButton::clicked, this, [this] { setUpNode(); });
  QObject::connect(universes_, &QPushButton::clicked, this, [this] {
    if (actions_.openUniverses) actions_.openUniverses();
  });
  QObject::connect(fromSheet_, &QPushButton::clicked, this, [this] { setUpFromSheet(); });
  QObject::connect(stopSheet_, &QPushButton::clicked, this, [this] { stopOrResumeSheet(); });
}

ControllerWindow::~ControllerWindow() = default;

void ControllerWindow::render() {
  model_->refresh();
  table_->resizeColumnsToContents();
  const int longName = static_cast<int>(watch::Column::LongName);
  table_->setColumnWidth(longName, std::min(table_->columnWidth(longName), kLongNameWidth));
  renderSheet();
}

void ControllerWindow::renderSheet() {
  const fleet::SheetSetup* setup = actions_.sheet ? actions_.sheet() : nullptr;
  sheetProgress_->setVisible(setup != nullptr);
  stopSheet_->setVisible(setup != nullptr && setup->state() != fleet::SheetSetup::State::Done);
  if (setup == nullptr) return;
  sheetProgress_->setText(Shown(fleet::SheetProgressLine(*setup)));
  QString results;
  for (const text::Phrase& line : fleet::SheetBoxResults(*setup)) {
    if (!results.isEmpty()) results += QLatin1Char('\n');
    results += Shown(line);
  }
  sheetProgress_->setToolTip(results);
  const bool stopped = setup->state() == fleet::SheetSetup::State::Stopped;
  stopSheet_->setText(Shown(stopped ? fleet::texts::kSheetResume : fleet::texts::kSheetStop));
  stopSheet_->setEnabled(setup->state() != fleet::SheetSetup::State::Stopping);
}

const watch::ControllerRow* ControllerWindow::chosen() const {
  const QModelIndexList selected = table_->selectionModel()->selectedRows();
  if (selected.isEmpty()) return nullptr;
  const int row = sorted_->mapToSource(selected.front()).row();
  const auto& rows = watch_.controllers().rows();
  if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return nullptr;
  return &rows[static_cast<std::size_t>(row)];
}

bool ControllerWindow::chosenController(const watch::ControllerRow* row) {
  if (row == nullptr) {
    dialogs_.tell(*this, Shown(fleet::texts::kChooseFirst));
    return false;
  }
  if (watch::IsOtherMakersNode(*row)) {
    dialogs_.tell(*this, Shown(fleet::texts::kProfilesForControllers));
    return false;
  }
  return true;
}

void ControllerWindow::targetChosen() {
  if (const watch::ControllerRow* row = chosen()) actions_.target(*row);
}

void ControllerWindow::saveProfile() {
  QString path;
  // Nothing that fails here may reach the event loop: the operator is told instead.
  try {
    const watch::ControllerRow* row = chosen();
    if (!chosenController(row)) return;
    // Taken before the dialog: replies that come in meanwhile may move the rows.
    fleet::Profile profile = fleet::ProfileOf(row->reply, withAddress_->isChecked());
    if (actions_.unreported) profile.unreported = actions_.unreported();
    const std::string json = fleet::ProfileJson(profile);
    path = WithProfileExtension(dialogs_.askSavePath(*this));
    if (path.isEmpty()) return;
    const std::optional<files::Failure> failure =
        files::WriteWholeFile(QFile::encodeName(path).toStdString(), json);
    dialogs_.tell(
        *this, failure ? NotSaved(path, fleet::FailureReason(*failure))
                       : Shown(text::Phrase(fleet::texts::kProfileSaved).arg(path.toStdString())));
  } catch (...) {
    dialogs_.tell(*this, NotSaved(path, ExceptionText(std::current_exception())));
  }
}

void ControllerWindow::loadProfile() {
  QString path;
  // Nothing that fails here may reach the event loop: the operator is told instead.
  try {
    const watch::ControllerRow* chosenRow = chosen();
    if (!chosenController(chosenRow)) return;
    const watch::ControllerRow row = *chosenRow;
    path = dialogs_.askOpenPath(*this);
    if (path.isEmpty()) return;
    const auto file = fleet::SmallFileContents(QFile::encodeName(path).toStdString());
    if (const auto* failure = std::get_if<text::Phrase>(&file)) {
      dialogs_.tell(*this, Shown(*failure));
      return;
    }
    const fleet::ReadProfileResult read = fleet::ReadProfile(std::get<std::string>(file));
    if (!read.profile) {
      dialogs_.tell(*this, NotLoaded(path, read.error.message));
      return;
    }
    offerClone(*read.profile, row);
  } catch (...) {
    dialogs_.tell(*this, NotLoaded(path, ExceptionText(std::current_exception())));
  }
}

void ControllerWindow::exportList() {
  QString path;
  // Nothing that fails here may reach the event loop: the operator is told instead.
  try {
    path = dialogs_.askExportPath(*this);
    if (path.isEmpty()) return;
    const std::string csv =
        watch::ListAsCsv(watch_.controllers(), watch_.now(), WindowTranslator());
    const std::optional<files::Failure> failure =
        files::WriteWholeFile(QFile::encodeName(path).toStdString(), csv);
    dialogs_.tell(*this, failure
                             ? NotExported(path, fleet::FailureReason(*failure))
                             : Shown(text::Phrase(watch::texts::kSavedTo).arg(path.toStdString())));
  } catch (...) {
    dialogs_.tell(*this, NotExported(path, ExceptionText(std::current_exception())));
  }
}

void ControllerWindow::setUpNode() {
  const watch::ControllerRow* chosenRow = chosen();
  if (chosenRow == nullptr || !watch::IsOtherMakersNode(*chosenRow)) {
    dialogs_.tell(*this, Shown(watch::texts::kChooseNodeFirst));
    return;
  }
  // Taken before the dialog: replies that come in meanwhile may move the rows.
  const watch::ControllerRow row = *chosenRow;
  const std::optional<watch::NodeSettings> wanted = dialogs_.askNodeSettings(*this, row);
  if (!wanted || !actions_.setUpNode) return;
  if (const std::optional<text::Phrase> refused = actions_.setUpNode(row, *wanted))
    dialogs_.tell(*this, Shown(*refused));
}

void ControllerWindow::setUpFromSheet() {
  QString path;
  // Nothing that fails here may reach the event loop: the operator is told instead.
  try {
    path = dialogs_.askSheetPath(*this);
    if (path.isEmpty()) return;
    const auto file = fleet::SmallFileContents(QFile::encodeName(path).toStdString());
    if (const auto* failure = std::get_if<text::Phrase>(&file)) {
      dialogs_.tell(*this, Shown(*failure));
      return;
    }
    const fleet::ReadSheetResult read = fleet::ReadPatchSheet(std::get<std::string>(file));
    if (!read.errors.empty()) {
      text::Phrase faults = text::Phrase(fleet::texts::kSheetHasFaults).arg(path.toStdString());
      for (const fleet::SheetError& error : read.errors) {
        faults += "\n";
        faults += fleet::SheetErrorText(error);
      }
      dialogs_.tell(*this, Shown(faults));
      return;
    }
    fleet::SheetPlan plan = fleet::PlanSheet(read.rows, watch_.controllers().rows());
    if (!dialogs_.previewSheet(*this, plan) || !actions_.setUpFromSheet) return;
    if (const std::optional<text::Phrase> refused = actions_.setUpFromSheet(std::move(plan)))
      dialogs_.tell(*this, Shown(*refused));
    renderSheet();
  } catch (...) {
    dialogs_.tell(*this, NotLoaded(path, ExceptionText(std::current_exception())));
  }
}

void ControllerWindow::stopOrResumeSheet() {
  const fleet::SheetSetup* setup = actions_.sheet ? actions_.sheet() : nullptr;
  if (setup == nullptr) return;
  if (setup->state() != fleet::SheetSetup::State::Stopped) {
    if (actions_.stopSheet) actions_.stopSheet();
  } else if (actions_.resumeSheet) {
    if (const std::optional<text::Phrase> refused = actions_.resumeSheet())
      dialogs_.tell(*this, Shown(*refused));
  }
  renderSheet();
}

void ControllerWindow::offerClone(const fleet::Profile& profile, const watch::ControllerRow& row) {
  const std::vector<fleet::Change> changes = fleet::ChangesFor(profile, row.reply);
  const std::string controller = row.identity.shown();
  if (changes.empty()) {
    dialogs_.tell(*this, Shown(text::Phrase(fleet::texts::kNothingToChange).arg(controller)));
    return;
  }
  text::Phrase question = text::Phrase(fleet::texts::kWouldChange).arg(controller) + "\n";
  for (const fleet::Change& change : changes) {
    question += text::Phrase(fleet::texts::kChangeLine)
                    .arg(change.label)
                    .arg(change.now)
                    .arg(change.wanted) +
                "\n";
  }
  question += "\n";
  question += text::Phrase(fleet::texts::kWillBeTarget).arg(controller) + "\n" +
              text::Phrase(fleet::texts::kSendThem);
  if (!dialogs_.confirm(*this, Shown(question))) return;
  if (const std::optional<text::Phrase> refused = actions_.clone(profile, row))
    dialogs_.tell(*this, Shown(*refused));
}

}  // namespace ui
