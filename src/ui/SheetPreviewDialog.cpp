#include "ui/SheetPreviewDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <string>

#include "fleet/SheetSummary.h"
#include "fleet/Texts.h"
#include "ui/Colours.h"
#include "ui/Translation.h"

namespace ui {
namespace {

// Room for a long change line ("Break/MAB时间与DMX刷新率：未知（控制器不报告） → 40 / 5 / 44Hz")
// and a dozen boxes without a scroll bar.
constexpr QSize kInitialSize{640, 480};

// A line of the tree under `parent` (the tree, or a box's line), its whole text in its tool
// tip for a dialog too narrow to show it.
template <typename Parent>
QTreeWidgetItem* Line(Parent& parent, const text::Phrase& text) {
  auto* item = new QTreeWidgetItem(&parent, QStringList(Shown(text)));
  item->setToolTip(0, item->text(0));
  return item;
}

void ShowBox(QTreeWidget& tree, const fleet::BoxPlan& box) {
  QTreeWidgetItem* item = Line(tree, text::Phrase(fleet::texts::kSheetBoxOfRow)
                                         .arg(box.box.identity.shown())
                                         .arg(std::to_string(box.sheetRow)));
  // A box that cannot take its row is sent nothing: its changes would only mislead.
  if (box.refusal) {
    Line(*item, text::Phrase(fleet::texts::kSheetCannot).arg(*box.refusal))
        ->setForeground(0, kFindingColour);
  } else {
    if (box.changes.empty()) Line(*item, fleet::texts::kResultUnchanged);
    for (const fleet::Change& change : box.changes)
      Line(*item, text::Phrase(fleet::texts::kChangeLine)
                      .arg(change.label)
                      .arg(change.now)
                      .arg(change.wanted));
  }
  item->setExpanded(true);
}

}  // namespace

SheetPreviewDialog::SheetPreviewDialog(QWidget& parent, const fleet::SheetPlan& plan)
    : QDialog(&parent) {
  setObjectName(QStringLiteral("SheetPreview"));
  setWindowTitle(Shown(fleet::texts::kSheetPreviewTitle));
  resize(kInitialSize);

  auto* heading = new QLabel(Shown(text::Phrase(fleet::texts::kSheetPreviewHeading)
                                       .arg(std::to_string(plan.boxes.size()))
                                       .arg(std::to_string(fleet::BoxesToChange(plan)))),
                             this);
  heading->setWordWrap(true);
  auto* tree = new QTreeWidget(this);
  tree->setObjectName(QStringLiteral("SheetPlan"));
  tree->setHeaderLabel(Shown(fleet::texts::kSheetPreviewColumn));
  tree->setAccessibleName(Shown(fleet::texts::kSheetPreviewTitle));
  tree->setUniformRowHeights(true);
  tree->setSelectionMode(QAbstractItemView::NoSelection);
  for (const fleet::BoxPlan& box : plan.boxes)
    ShowBox(*tree, box);
  for (const int row : plan.unmatchedRows)
    Line(*tree, text::Phrase(fleet::texts::kSheetRowNotFound).arg(std::to_string(row)))
        ->setForeground(0, kFindingColour);
  for (const watch::ControllerIdentity& box : plan.unlisted)
    Line(*tree, text::Phrase(fleet::texts::kSheetNotListed).arg(box.shown()));
  tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* start =
      buttons->addButton(Shown(fleet::texts::kSheetStart), QDialogButtonBox::AcceptRole);
  start->setObjectName(QStringLiteral("SheetStart"));
  start->setEnabled(fleet::BoxesToChange(plan) > 0);
  QPushButton* cancel =
      buttons->addButton(Shown(fleet::texts::kSheetCancel), QDialogButtonBox::RejectRole);
  cancel->setObjectName(QStringLiteral("SheetCancel"));
  // Nothing is sent by a stray Enter: starting is a click of its own.
  cancel->setDefault(true);
  QObject::connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addWidget(tree, 1);
  layout->addWidget(buttons);
}

bool SheetPreviewDialog::Ask(QWidget& parent, const fleet::SheetPlan& plan) {
  SheetPreviewDialog dialog(parent, plan);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace ui
