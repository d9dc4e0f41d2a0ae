#include "ui/UniverseWindow.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/Translation.h"
#include "ui/UniverseLevelsModel.h"
#include "ui/UniverseTableModel.h"
#include "ui/Utf8Text.h"
#include "watch/Texts.h"

namespace ui {
namespace {

constexpr QSize kInitialSize{900, 640};
constexpr int kRefreshMs = 200;
constexpr int kLevelWidth = 38;

// The width a cell of `view` needs to show `text` whole, as the view's delegate measures it.
int CellWidthFor(const QTableView& view, const QString& text) {
  QStyleOptionViewItem option;
  option.initFrom(&view);
  option.font = view.font();
  option.features = QStyleOptionViewItem::HasDisplay;
  option.text = text;
  option.displayAlignment = Qt::AlignCenter;
  option.widget = &view;
  // The grid line takes a pixel of the cell, as the view counts it.
  return view.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, {}, &view).width() +
         (view.showGrid() ? 1 : 0);
}

// The width that shows every level `format` writes whole.
int WidestLevel(const QTableView& view, watch::LevelFormat format) {
  int widest = kLevelWidth;
  for (int level = 0; level <= 255; ++level) {
    widest = std::max(
        widest,
        CellWidthFor(view, Utf8Text(watch::LevelText(static_cast<std::uint8_t>(level), format))));
  }
  return widest;
}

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
  levels_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  levels_->horizontalHeader()->setMinimumSectionSize(kLevelWidth);
  levels_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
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
  const auto format = static_cast<watch::LevelFormat>(std::max(0, format_->currentIndex()));
  levelsModel_->show(std::move(streams), format);
  fitLevels(format);
}

void UniverseWindow::fitLevels(watch::LevelFormat format) {
  // Sized here, once for any level the format writes, rather than by the headers to the
  // levels shown: that laid out the text of every cell again on each refresh, five times a
  // second, and cost more than all the rest of the window.
  const int level = WidestLevel(*levels_, format);
  QHeaderView& columns = *levels_->horizontalHeader();
  for (int column = 0; column < levelsModel_->columnCount(); ++column)
    columns.resizeSection(column, std::max(level, columns.sectionSizeHint(column)));
  levels_->resizeRowsToContents();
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
