#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "watch/ControllerList.h"
#include "watch/NodeSettings.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;

namespace ui {

// Asks what another maker's node shall become: its names, Net and Sub-Net, the universe of
// each of its reply's ports in the directions it has, whether its indicators flash, and, in
// a box of its own, a new address and mask. Opens with what the node's last reply shows;
// what the node cannot take (a Net of its own, a new address) is shown but cannot be
// changed.
class NodeSettingsDialog final : public QDialog {
 public:
  NodeSettingsDialog(QWidget& parent, const watch::ControllerRow& row);

  watch::NodeSettings settings() const;

  // The settings the operator sends, or nothing when the dialog is cancelled.
  static std::optional<watch::NodeSettings> Ask(QWidget& parent, const watch::ControllerRow& row);

 private:
  QLineEdit* shortName_;
  QLineEdit* longName_;
  QSpinBox* net_;
  QSpinBox* subNet_;
  std::array<QSpinBox*, 4> in_{};
  std::array<QSpinBox*, 4> out_{};
  QCheckBox* locate_;
  QGroupBox* ip_;
  QLineEdit* address_;
  QLineEdit* mask_;
  watch::NodeSettings shown_;
};

}  // namespace ui
