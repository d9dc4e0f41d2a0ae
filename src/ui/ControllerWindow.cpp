#include "ui/ControllerWindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

#include "ui/ControllerTableModel.h"
#include "ui/Utf8Text.h"
#include "watch/ControllerColumns.h"
#include "watch/Texts.h"

namespace ui {
namespace {

constexpr QSize kInitialSize{1100, 360};

}  // namespace

ControllerWindow::ControllerWindow(watch::SessionWatch& watch, Actions actions)
    : watch_(watch),
      actions_(std::move(actions)),
      model_(new ControllerTableModel(watch)),
      sorted_(new QSortFilterProxyModel(this)),
      table_(new QTableView(this)),
      refresh_(new QPushButton(Utf8Text(watch::texts::kRefreshList), this)),
      target_(new QPushButton(Utf8Text(watch::texts::kTarget), this)) {
  setObjectName(QStringLiteral("ControllerWindow"));
  setWindowTitle(Utf8Text(watch::texts::kListTitle));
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
  table_->horizontalHeader()->setStretchLastSection(true);
  refresh_->setObjectName(QStringLiteral("Refresh"));
  target_->setObjectName(QStringLiteral("Target"));

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(refresh_);
  buttons->addWidget(target_);
  buttons->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_, 1);
  layout->addLayout(buttons);

  QObject::connect(refresh_, &QPushButton::clicked, this, [this] { actions_.refresh(); });
  QObject::connect(target_, &QPushButton::clicked, this, [this] { targetChosen(); });
  QObject::connect(table_, &QTableView::doubleClicked, this, [this] { targetChosen(); });
}

ControllerWindow::~ControllerWindow() = default;

void ControllerWindow::render() {
  model_->refresh();
  table_->resizeColumnsToContents();
}

const watch::ControllerRow* ControllerWindow::chosen() const {
  const QModelIndexList selected = table_->selectionModel()->selectedRows();
  if (selected.isEmpty()) return nullptr;
  const int row = sorted_->mapToSource(selected.front()).row();
  const auto& rows = watch_.controllers().rows();
  if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return nullptr;
  return &rows[static_cast<std::size_t>(row)];
}

void ControllerWindow::targetChosen() {
  if (const watch::ControllerRow* row = chosen()) actions_.target(*row);
}

}  // namespace ui
