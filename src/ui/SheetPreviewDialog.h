#pragma once

#include <QDialog>

#include "fleet/SheetPlan.h"

namespace ui {

// What a patch sheet would do, before anything is sent: each box a row names, with its
// sheet row and every change ("label：now → wanted"), or why it cannot be set up; the rows
// that find no box, and the boxes no row names. "开始设置" agrees, and is offered only when
// something would change; "取消" sends nothing. It shows the plan it is given and nothing else.
class SheetPreviewDialog final : public QDialog {
 public:
  SheetPreviewDialog(QWidget& parent, const fleet::SheetPlan& plan);

  // Whether the operator agreed to set up the boxes of `plan`.
  static bool Ask(QWidget& parent, const fleet::SheetPlan& plan);
};

}  // namespace ui
