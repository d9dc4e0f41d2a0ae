#pragma once

#include <QTimer>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ProgramNetwork.h"
#include "artnet/UniverseStore.h"
#include "dmx/DmxTools.h"
#include "fleet/CloneOperator.h"
#include "fleet/CloneProgress.h"
#include "fleet/Cloning.h"
#include "fleet/SheetSetup.h"
#include "session/Clock.h"
#include "session/MainSession.h"
#include "ui/CloneWindow.h"
#include "ui/ControllerWindow.h"
#include "ui/Devovuza.h"
#include "ui/MessageBoxOperator.h"
#include "ui/QuestionBox.h"
#include "ui/Reactions.h"
#include "ui/RecordStrip.h"
#include "ui/RecordWindow.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/UniverseWindow.h"
#include "watch/Discovery.h"
#include "watch/MonotonicClock.h"
#include "watch/SessionWatch.h"

namespace app {

// The running program: the endpoint, the session, its DMX test and monitoring and its
// three windows, created in the order the operators know (main window, input monitor,
// fader console), with every event source (the endpoint's notifications, the windows'
// timers) going through one entry that shows errors and renders the windows.
class SetupProgram {
 public:
  // Creates the windows in order, the main window's start-up running as it is created,
  // on the PC's network. Throws the endpoint's error when no socket can be had at all.
  SetupProgram();
  // The same on another network, such as the built-in demo.
  explicit SetupProgram(std::unique_ptr<ProgramNetwork> network);
  SetupProgram(const SetupProgram&) = delete;
  SetupProgram& operator=(const SetupProgram&) = delete;

  // Shows the main window and, once it is up, tells what start-up could not do.
  void start();

  // The DMX levels the session has taken in, for tests that check what reached the store
  // behind the windows (the monitor shows only one universe at a time).
  const artnet::UniverseStore& universeStore() const { return session_.universeStore; }
  // What the watch beside the session has recorded and found.
  const watch::SessionWatch& watch() const { return watch_; }
  // The sheet's set-up that runs or ran last, if any.
  const fleet::SheetSetup* sheet() const { return sheet_.get(); }

  // Every window of the program, the main window first.
  std::vector<QWidget*> windows() const;
  // The adapter chosen in the main window's list.
  std::string chosenAdapter() const { return session_.panel.Sel_IP.text(); }
  // Picks `address` in the adapter list as the operator would, when it is listed and not
  // already chosen; false when it is not listed.
  bool chooseAdapter(const std::string& address);

 private:
  void NMUDP1DataReceived(int NumberBytes, const std::string& FromIP, int Port,
                          std::span<const std::uint8_t> bytes);
  void render();
  void showControllers();
  void showUniverses();
  // Sends another maker's node, the one of `row`, the commands that make it `wanted`; the
  // text says why nothing went.
  std::optional<text::Phrase> setUpNode(const watch::ControllerRow& row,
                                        const watch::NodeSettings& wanted);
  // Loads `profile` onto the controller of `row`: makes it the target and sends the first
  // command; each later one goes when the check of the one before has ended. The text says
  // why not, when not.
  std::optional<text::Phrase> clone(const fleet::Profile& profile, const watch::ControllerRow& row);
  void cloneOn(bool answered);
  // Sends the clone's next command, its messages kept for the clone's window; a command that
  // did not go (declined, or refused by the endpoint) ends the clone, noted in the record.
  void sendNextOfClone(const std::shared_ptr<fleet::Cloning>& run);
  // The clone's latest progress line into the record as well.
  void recordCloneLine();
  // Sets up the boxes of `plan` one at a time, as a clone does; the text says why not.
  std::optional<text::Phrase> setUpFromSheet(fleet::SheetPlan plan);
  // Goes on with a stopped set-up where it stopped; the text says why not.
  std::optional<text::Phrase> resumeSheet();
  // Sends the set-up's next command (or the first, or the one after a stop), the session's
  // messages kept from the operator: the record tells each command.
  void sendNextOfSheet(const std::shared_ptr<fleet::SheetSetup>& run);
  void sheetOn(const std::shared_ptr<fleet::SheetSetup>& run, const watch::CheckEnded& ended);
  // Whether a sheet's set-up sends commands now, or will once its check has ended.
  bool sheetRunning() const;
  // Every second: the checks and the doctor, and the discovery's polls when they are due.
  void watchTick();

  ui::MessageBoxOperator operator_;
  // The session's commands tell the operator through it: in a box each, but during a clone
  // into the clone's window.
  fleet::CloneOperator cloneOperator_{operator_};
  ui::Reactions reactions_;
  std::unique_ptr<ProgramNetwork> network_;
  session::SystemClock clock_;
  watch::SteadyClock monotonic_;
  ui::QuestionBox question_;
  // The session tells the watch what it does, and asks it before a command goes.
  session::MainSession session_;
  watch::SessionWatch watch_;
  watch::Discovery discovery_;
  dmx::DmxTools dmx_;
  std::unique_ptr<ui::TForm1> Form1_;
  std::unique_ptr<ui::TForm2> Form2_;
  std::unique_ptr<ui::TForm3> Form3_;
  std::unique_ptr<ui::RecordWindow> recordWindow_;
  std::unique_ptr<ui::ControllerWindow> controllerWindow_;
  std::unique_ptr<ui::RecordStrip> recordStrip_;
  fleet::CloneProgress cloneProgress_;
  std::unique_ptr<ui::CloneWindow> cloneWindow_;
  std::unique_ptr<ui::UniverseWindow> universeWindow_;
  QTimer watchTimer_;
  // Shared, so that a run ended while one of its commands still waits in a message box
  // lives until that command returns.
  std::shared_ptr<fleet::Cloning> cloning_;
  // The same for a sheet's set-up; kept once it has ended or stopped, for the list to show.
  std::shared_ptr<fleet::SheetSetup> sheet_;
};

}  // namespace app
