#pragma once

#include <QTimer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "dmx/DmxTools.h"
#include "session/MainSession.h"
#include "ui/MainBindings.h"
#include "ui/MainDmxControls.h"
#include "ui/Reactions.h"

class QComboBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace Ui {
class TForm1;
}

namespace ui {

// The main window: every control of the set-up tool, laid out by Devovuza.ui. It holds no
// logic: each operator event writes the input into the session's MainPanel and runs the
// session handler that kMainBindings names (the DMX test's controls go to their own
// handlers through MainDmxControls), and render() shows the models again. Closing it ends the
// program. Its controls keep their places at every scale: on a screen too small for them
// the window takes what the screen has and scrolls.
class TForm1 final : public QWidget {
 public:
  TForm1(session::MainSession& session, dmx::DmxTools& dmx, Reactions& reactions);
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // Shows the models in the widgets without raising a change event back into the session.
  void render();
  // A note the title carries after the session's caption, such as that of the demo.
  void setTitleNote(text::Phrase note);
  // Puts `strip` under the controls, across the whole width: the window grows by the
  // strip's height and nothing above it moves.
  void addBelow(QWidget& strip);
  // Sizes the window for the screen it is on: fixed at the size of its controls where they
  // fit, else as large as the screen allows, scrolling, and resizable up to their size.
  void fitToScreen();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void bindEdits();
  void bindCombos();
  void bindChecksAndButtons();
  void placeOctetEdits();
  void renderEdits();
  void renderCombos();
  void renderRest();
  // Runs `handler` of the session, if the row names one, as one reaction.
  void run(Handler handler);

  session::MainSession& session_;
  Reactions& reactions_;
  std::unique_ptr<Ui::TForm1> ui_;
  // The controls at their places, and the view that scrolls them on a small screen.
  QWidget* page_;
  QScrollArea* scroll_;
  std::vector<QLineEdit*> edits_;
  std::vector<QComboBox*> combos_;
  // The entries each list shows, so that a render compares texts without converting them.
  std::vector<std::vector<text::Phrase>> shownItems_;
  std::vector<QCheckBox*> checks_;
  std::vector<QPushButton*> toggles_;
  std::vector<QLabel*> labels_;
  std::vector<QWidget*> shown_;
  bool memoFilled_ = false;
  bool centred_ = false;
  text::Phrase titleNote_;
  QTimer Timer1_;
  std::unique_ptr<MainDmxControls> dmxControls_;
};

}  // namespace ui
