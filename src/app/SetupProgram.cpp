#include "app/SetupProgram.h"

#include <QTimer>
#include <algorithm>

#include "app/LiveNetwork.h"
#include "fleet/Texts.h"
#include "ui/OpenBeside.h"
#include "watch/ControllerTargeting.h"

namespace app {
namespace {

// How often the watch ends overdue checks and examines the network again.
constexpr std::chrono::milliseconds kWatchPeriod{1000};

}  // namespace

SetupProgram::SetupProgram() : SetupProgram(std::make_unique<LiveNetwork>()) {}

SetupProgram::SetupProgram(std::unique_ptr<ProgramNetwork> network)
    : reactions_(operator_, text::Phrase::Verbatim("KORVA ART-NET SETUP")),
      network_(std::move(network)),
      question_(operator_, [this] { showControllers(); }),
      session_(network_->port(), network_->adapters(), cloneOperator_, clock_, watch_),
      watch_(session_, network_->adapters(), clock_, monotonic_, question_,
             [this] { return network_->arrivalInterface(); }),
      dmx_({session_.dmxPacket, session_.universeStore, session_.state, network_->port(),
            operator_}) {
  reactions_.setRender([this] { render(); });
  network_->setReceiver([this](int NumberBytes, const std::string& FromIP, int Port,
                               std::span<const std::uint8_t> bytes) {
    NMUDP1DataReceived(NumberBytes, FromIP, Port, bytes);
  });
  Form1_ = std::make_unique<ui::TForm1>(session_, dmx_, reactions_);
  Form1_->setTitleNote(network_->titleNote());
  reactions_.run([this] { session_.FormCreate(); });
  Form2_ = std::make_unique<ui::TForm2>(dmx_.monitor, reactions_);
  Form3_ = std::make_unique<ui::TForm3>(dmx_.console, reactions_);

  recordWindow_ = std::make_unique<ui::RecordWindow>(watch_);
  controllerWindow_ = std::make_unique<ui::ControllerWindow>(
      watch_,
      ui::ControllerWindow::Actions{
          [this] {
            reactions_.run([this] { watch::PollEveryNetwork(session_, network_->adapters()); });
          },
          [this](const watch::ControllerRow& row) {
            reactions_.run([this, chosen = row] { watch::TargetController(session_, chosen); });
          },
          [this](const fleet::Profile& profile, const watch::ControllerRow& row) {
            return clone(profile, row);
          },
          [this] { return fleet::UnreportedOf(session_.panel); },
          [this](const watch::ControllerRow& row, const watch::NodeSettings& wanted) {
            return setUpNode(row, wanted);
          },
          [this] { showUniverses(); },
          [this](fleet::SheetPlan plan) { return setUpFromSheet(std::move(plan)); },
          [this] { return sheet_.get(); },
          [this] {
            reactions_.run([this] {
              if (sheet_) sheet_->stop();
            });
          },
          [this] { return resumeSheet(); }});
  cloneWindow_ = std::make_unique<ui::CloneWindow>(cloneProgress_);
  universeWindow_ = std::make_unique<ui::UniverseWindow>(watch_);
  watch_.onCheckEnded = [this](const watch::CheckEnded& ended) {
    // Not from inside the receive that ended the check: the next command runs as a
    // reaction of its own.
    if (cloning_) {
      QTimer::singleShot(0, Form1_.get(), [this, answered = ended.answered] { cloneOn(answered); });
    } else if (sheetRunning()) {
      QTimer::singleShot(0, Form1_.get(), [this, run = sheet_, ended] { sheetOn(run, ended); });
    }
  };
  recordStrip_ = std::make_unique<ui::RecordStrip>(
      watch_,
      [this] {
        recordWindow_->render();
        recordWindow_->show();
        recordWindow_->raise();
        recordWindow_->activateWindow();
      },
      [this] { showControllers(); }, [this] { showUniverses(); },
      [this] {
        reactions_.run([this] {
          if (const watch::ControllerRow* moved = watch_.movedController())
            watch::TargetController(session_, *moved);
          watch_.dismissMove();
        });
      });
  Form1_->addBelow(*recordStrip_);
  for (QWidget* window : std::initializer_list<QWidget*>{
           Form2_.get(), Form3_.get(), recordWindow_.get(), controllerWindow_.get(),
           cloneWindow_.get(), universeWindow_.get()})
    ui::OpenBeside(*window, *Form1_);
  QObject::connect(&watchTimer_, &QTimer::timeout, Form1_.get(), [this] { watchTick(); });
  watchTimer_.start(kWatchPeriod);
}

std::vector<QWidget*> SetupProgram::windows() const {
  return {Form1_.get(),
          Form2_.get(),
          Form3_.get(),
          recordWindow_.get(),
          controllerWindow_.get(),
          cloneWindow_.get(),
          universeWindow_.get()};
}

bool SetupProgram::chooseAdapter(const std::string& address) {
  const std::vector<std::string> listed = session_.panel.Sel_IP.entries();
  const auto found = std::find(listed.begin(), listed.end(), address);
  if (found == listed.end()) return false;
  if (address == chosenAdapter()) return true;
  const int index = static_cast<int>(found - listed.begin());
  reactions_.run([this, index] {
    session_.panel.Sel_IP.setIndex(index);
    session_.Sel_IPClick();
    session_.Sel_IPChange();
  });
  return true;
}

void SetupProgram::start() {
  Form1_->show();
  QTimer::singleShot(0, Form1_.get(), [this] { reactions_.run([this] { session_.FormShow(); }); });
}

void SetupProgram::NMUDP1DataReceived(int NumberBytes, const std::string& FromIP, int Port,
                                      std::span<const std::uint8_t> bytes) {
  reactions_.runReceived([&] {
    session_.DispatchDatagram(NumberBytes, FromIP, Port, bytes,
                              session::Arrival{network_->arrivalAddress()});
  });
}

void SetupProgram::watchTick() {
  reactions_.run([this] {
    watch_.tick(network_->receiveBufferBytes());
    for (const std::string& destination :
         discovery_.due(monotonic_.now(), network_->adapters().ListAdapters(),
                        session_.panel.Sel_IP.text(), watch_.awaitedAddress()))
      session_.PollNetwork(destination);
  });
}

void SetupProgram::render() {
  // Every action of the operator ends here: the DMX tests' starts and stops are recorded
  // as they happen, whichever control or window did them.
  watch_.dmxTests(dmx_.mainPanel.SpeedButton_RGB.down, dmx_.mainPanel.SpeedBut_Scr.down);
  if (Form1_) Form1_->render();
  if (Form2_) Form2_->render();
  if (Form3_) Form3_->render();
  if (recordStrip_) recordStrip_->render();
  if (recordWindow_ && recordWindow_->isVisible()) recordWindow_->render();
  if (controllerWindow_ && controllerWindow_->isVisible()) controllerWindow_->render();
  if (cloneWindow_ && cloneWindow_->isVisible()) cloneWindow_->render();
}

std::optional<text::Phrase> SetupProgram::clone(const fleet::Profile& profile,
                                                const watch::ControllerRow& row) {
  // The checks that end would be taken by both, each sending its next command.
  if (sheetRunning()) return text::Phrase(fleet::texts::kSheetRunning);
  reactions_.run([&] {
    watch::TargetController(session_, row);
    const auto run = std::make_shared<fleet::Cloning>(profile, row.reply);
    cloning_ = run;
    cloneProgress_.begin(row.identity.shown(), fleet::ChangesFor(profile, row.reply).size(),
                         run->commands());
    for (const text::Phrase& line : cloneProgress_.lines())
      watch_.note(fleet::texts::kKindClone, line);
    cloneWindow_->render();
    cloneWindow_->show();
    cloneWindow_->raise();
    sendNextOfClone(run);
  });
  return std::nullopt;
}

void SetupProgram::recordCloneLine() {
  watch_.note(fleet::texts::kKindClone, cloneProgress_.lines().back());
}

void SetupProgram::sendNextOfClone(const std::shared_ptr<fleet::Cloning>& run) {
  // A command that did not go leaves the controller in a state nobody checked: the rest
  // of the clone is not sent.
  const auto end = [this, &run] {
    if (cloning_ != run) return;
    cloning_.reset();
    cloneProgress_.stopped(fleet::texts::kCloneNotSent);
    recordCloneLine();
  };
  const std::uint64_t sentBefore = watch_.commandsSent();
  const std::size_t index = run->sent();
  std::vector<text::Phrase> told;
  try {
    told = cloneOperator_.keeping([&] { run->sendNext(session_); });
  } catch (...) {
    end();
    throw;
  }
  if (watch_.commandsSent() == sentBefore) {
    end();
    return;
  }
  cloneProgress_.sent(index, run->commandName(index), told);
  recordCloneLine();
}

void SetupProgram::cloneOn(bool answered) {
  const std::shared_ptr<fleet::Cloning> run = cloning_;
  if (!run) return;
  if (run->afterCheck(answered)) {
    reactions_.run([&] { sendNextOfClone(run); });
    return;
  }
  reactions_.run([&] {
    if (run->stopped()) {
      cloneProgress_.stopped(fleet::texts::kCloneStopped);
    } else {
      cloneProgress_.done();
    }
    recordCloneLine();
  });
  cloning_.reset();
}

void SetupProgram::showUniverses() {
  universeWindow_->show();
  universeWindow_->raise();
  universeWindow_->activateWindow();
}

std::optional<text::Phrase> SetupProgram::setUpNode(const watch::ControllerRow& row,
                                                    const watch::NodeSettings& wanted) {
  // A check that ends while a clone or a sheet's set-up runs would send its next command early.
  if (cloning_) return text::Phrase(fleet::texts::kCloneRunning);
  if (sheetRunning()) return text::Phrase(fleet::texts::kSheetRunning);
  auto commands = watch::NodeCommandsFor(row, wanted);
  if (auto* refused = std::get_if<text::Phrase>(&commands)) return *refused;
  reactions_.run([&] {
    watch::SendNodeCommands(session_, std::get<std::vector<session::Command>>(commands));
  });
  return std::nullopt;
}

bool SetupProgram::sheetRunning() const {
  return sheet_ && (sheet_->state() == fleet::SheetSetup::State::Running ||
                    sheet_->state() == fleet::SheetSetup::State::Stopping);
}

std::optional<text::Phrase> SetupProgram::setUpFromSheet(fleet::SheetPlan plan) {
  if (cloning_) return text::Phrase(fleet::texts::kCloneRunningForSheet);
  if (sheetRunning()) return text::Phrase(fleet::texts::kSheetRunning);
  sheet_ = std::make_shared<fleet::SheetSetup>(std::move(plan), [this](const text::Phrase& line) {
    watch_.note(fleet::texts::kKindSheet, line);
  });
  reactions_.run([this, run = sheet_] { sendNextOfSheet(run); });
  return std::nullopt;
}

std::optional<text::Phrase> SetupProgram::resumeSheet() {
  if (cloning_) return text::Phrase(fleet::texts::kCloneRunningForSheet);
  reactions_.run([this, run = sheet_] {
    if (run) sendNextOfSheet(run);
  });
  return std::nullopt;
}

void SetupProgram::sendNextOfSheet(const std::shared_ptr<fleet::SheetSetup>& run) {
  cloneOperator_.keeping([&] { run->sendNext(session_, watch_); });
}

void SetupProgram::sheetOn(const std::shared_ptr<fleet::SheetSetup>& run,
                           const watch::CheckEnded& ended) {
  if (run != sheet_) return;
  reactions_.run([&] {
    if (run->afterCheck(ended)) sendNextOfSheet(run);
  });
}

void SetupProgram::showControllers() {
  controllerWindow_->render();
  controllerWindow_->show();
  controllerWindow_->raise();
  controllerWindow_->activateWindow();
}

}  // namespace app
