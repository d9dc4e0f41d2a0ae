#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "session/MainSession.h"
#include "ui/Reactions.h"

namespace ui {

// A plain main window that follows the session: the adapter list, the controller's
// address, the packet counter, the status line and the identity lines. It holds no logic:
// the operator's pick goes to the session's handlers, and render() shows the models.
class StatusWindow final : public QWidget {
 public:
  StatusWindow(session::MainSession& session, Reactions& reactions);

  void render();

 private:
  session::MainSession& session_;
  Reactions& reactions_;
  QComboBox* Sel_IP_;
  QLineEdit* IP_InPut_;
  QLabel* Label2_;
  QLabel* Label1_;
  QLabel* ShowSN_;
  QLineEdit* edit_Show_SN_;
};

}  // namespace ui
