#include "ui/UniverseWindow.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/Translation.h"
#include "ui/UniverseLevelsModel.h"
#include "ui/UniverseTableModel.h"
#include "watch/Texts.h"

namespace ui {
namespace {

constexpr QSize kInitialSize{900, 640};
constexpr int kRefreshMs = 200;
constexpr int kLevelWidth = 38;

}  // namespace

UniverseWindow::UniverseWindow(watch::SessionWatch& watch)
    : universesModel_(new UniverseTableModel(watch)),
      levelsModel_(new UniverseLevelsModel(watch.universes())),
      universes_(new QTableView(this)),
      format_(new QComboBox(this)),
      levelsHeading_(new QLabel(this)),
      levels_(new QTableView(this)) {
  setObjectName(QStringLiteral("UniverseWindow"));
  setWindowFlag(Qt::Window);
  resize(kInitialSize);
  universesModel_->setParent(this);
  levelsModel_->setParent(this);
  universes_->setObjectName(QStringLiteral("Universes"));
  universes_->setModel(universesModel_);
  universes_->setSelectionBehavior(QAbstractItemView::SelectRows);
  universes_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  universes_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  universes_->setTabKeyNavigation(false);
  universes_->horizontalHeader()->setStretchLastSection(true);
  format_->setObjectName(QStringLiteral("LevelFormat"));
  levels_->setObjectName(QStringLiteral("Levels"));
  levels_->setModel(levelsModel_);
  levels_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  levels_->setSelectionMode(QAbstractItemView::NoSelection);
  levels_->setTabKeyNavigation(false);
  levels_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  levels_->horizontalHeader()->setMinimumSectionSize(kLevelWidth);
  levels_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  caption();

  auto* chooser = new QHBoxLayout;
  chooser->addWidget(levelsHeading_, 1);
  chooser->addWidget(format_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(universes_, 1);
  layout->addLayout(chooser);
  layout->addWidget(levels_, 2);

  QObject::connect(universes_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                   [this] { chosen(); });
  QObject::connect(format_, &QComboBox::currentIndexChanged, this, [this] { chosen(); });
  refresh_.setInterval(kRefreshMs);
  QObject::connect(&refresh_, &QTimer::timeout, this, [this] { render(); });
}

void UniverseWindow::caption() {
  setWindowTitle(Shown(watch::texts::kUniverseWindowTitle));
  universes_->setAccessibleName(Shown(watch::texts::kUniverseWindowTitle));
  levelsHeading_->setText(Shown(watch::texts::kLevelsHeading));
  levels_->setAccessibleName(Shown(watch::texts::kLevelsHeading));
  const int format = std::max(0, format_->currentIndex());
  {
    const QSignalBlocker blocker(format_);
    format_->clear();
    for (const text::Source name : watch::texts::kLevelFormats)
      format_->addItem(Shown(name));
    format_->setCurrentIndex(format);
  }
  format_->setAccessibleName(Shown(watch::texts::kLevelFormats[0]) + QStringLiteral(" / ") +
                             Shown(watch::texts::kLevelFormats[2]));
}

void UniverseWindow::chosen() {
  std::vector<std::size_t> streams;
  for (const QModelIndex& row : universes_->selectionModel()->selectedRows())
    streams.push_back(static_cast<std::size_t>(row.row()));
  std::sort(streams.begin(), streams.end());
  levelsModel_->show(std::move(streams),
                     static_cast<watch::LevelFormat>(std::max(0, format_->currentIndex())));
}

void UniverseWindow::render() {
  universesModel_->refresh();
  levelsModel_->refresh();
}

void UniverseWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  render();
  refresh_.start();
}

void UniverseWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  refresh_.stop();
}

void UniverseWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  caption();
  universesModel_->headerDataChanged(Qt::Horizontal, 0, watch::kUniverseColumnCount - 1);
  render();
}

}  // namespace ui
