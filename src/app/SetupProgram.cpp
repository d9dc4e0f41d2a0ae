#include "app/SetupProgram.h"

#include <QTimer>

#include "app/LiveNetwork.h"
#include "fleet/Texts.h"
#include "watch/ControllerTargeting.h"
#include "watch/Language.h"
#include "watch/TextFill.h"

namespace app {
namespace {

// How often the watch ends overdue checks and examines the network again.
constexpr std::chrono::milliseconds kWatchPeriod{1000};

}  // namespace

SetupProgram::SetupProgram() : SetupProgram(std::make_unique<LiveNetwork>()) {}

SetupProgram::SetupProgram(std::unique_ptr<ProgramNetwork> network)
    : reactions_(operator_, "KORVA ART-NET SETUP"),
      network_(std::move(network)),
      question_(operator_, [this] { showControllers(); }),
      port_(network_->port(), watch_, question_),
      session_(port_, network_->adapters(), operator_, clock_),
      watch_(session_, network_->adapters(), clock_, monotonic_),
      dmx_({session_.dmxPacket, session_.universeStore, session_.state, port_, operator_}) {
  reactions_.setRender([this] { render(); });
  network_->setReceiver([this](int NumberBytes, const std::string& FromIP, int Port,
                               std::span<const std::uint8_t> bytes) {
    NMUDP1DataReceived(NumberBytes, FromIP, Port, bytes);
  });
  Form1_ = std::make_unique<ui::TForm1>(session_, dmx_, reactions_);
  Form1_->setTitleNote(QString::fromStdString(network_->titleNote()));
  reactions_.run([this] { session_.FormCreate(); });
  Form2_ = std::make_unique<ui::TForm2>(dmx_.monitor, reactions_);
  Form3_ = std::make_unique<ui::TForm3>(dmx_.console, reactions_);

  recordWindow_ = std::make_unique<ui::RecordWindow>(watch_);
  controllerWindow_ = std::make_unique<ui::ControllerWindow>(
      watch_,
      ui::ControllerWindow::Actions{
          [this] { reactions_.run([this] { watch::PollOnce(session_, port_); }); },
          [this](const watch::ControllerRow& row) {
            reactions_.run([this, chosen = row] { watch::TargetController(session_, chosen); });
          },
          [this](const fleet::Profile& profile, const watch::ControllerRow& row) {
            clone(profile, row);
          }});
  watch_.onCheckEnded = [this](bool answered) {
    // Not from inside the receive that ended the check: the next command runs as a
    // reaction of its own.
    if (cloning_) QTimer::singleShot(0, Form1_.get(), [this, answered] { cloneOn(answered); });
  };
  recordStrip_ = std::make_unique<ui::RecordStrip>(
      watch_,
      [this] {
        recordWindow_->render();
        recordWindow_->show();
        recordWindow_->raise();
        recordWindow_->activateWindow();
      },
      [this] { showControllers(); });
  Form1_->addBelow(*recordStrip_);
  QObject::connect(&watchTimer_, &QTimer::timeout, Form1_.get(), [this] {
    reactions_.run([this] { watch_.tick(network_->receiveBufferBytes()); });
  });
  watchTimer_.start(kWatchPeriod);
}

void SetupProgram::start() {
  Form1_->show();
  QTimer::singleShot(0, Form1_.get(), [this] { reactions_.run([this] { session_.FormShow(); }); });
}

void SetupProgram::NMUDP1DataReceived(int NumberBytes, const std::string& FromIP, int Port,
                                      std::span<const std::uint8_t> bytes) {
  reactions_.runReceived([&] {
    session_.DispatchDatagram(NumberBytes, FromIP, Port, bytes);
    watch_.received(FromIP, bytes, [this] { return network_->arrivalInterface(); });
  });
}

void SetupProgram::render() {
  if (Form1_) Form1_->render();
  if (Form2_) Form2_->render();
  if (Form3_) Form3_->render();
  if (recordStrip_) recordStrip_->render();
  if (recordWindow_ && recordWindow_->isVisible()) recordWindow_->render();
  if (controllerWindow_ && controllerWindow_->isVisible()) controllerWindow_->render();
}

void SetupProgram::clone(const fleet::Profile& profile, const watch::ControllerRow& row) {
  reactions_.run([&] {
    watch::TargetController(session_, row);
    const auto run = std::make_shared<fleet::Cloning>(profile, row.reply);
    cloning_ = run;
    watch_.note(fleet::texts::kKindClone,
                watch::Fill(watch::Say(fleet::texts::kCloning),
                            {row.identity.shown(),
                             std::to_string(fleet::ChangesFor(profile, row.reply).size()),
                             std::to_string(run->commands())}));
    run->sendNext(session_);
  });
}

void SetupProgram::cloneOn(bool answered) {
  const std::shared_ptr<fleet::Cloning> run = cloning_;
  if (!run) return;
  if (run->afterCheck(answered)) {
    reactions_.run([&] { run->sendNext(session_); });
    return;
  }
  if (run->stopped())
    reactions_.run(
        [this] { watch_.note(fleet::texts::kKindClone, watch::Say(fleet::texts::kCloneStopped)); });
  cloning_.reset();
}

void SetupProgram::showControllers() {
  controllerWindow_->render();
  controllerWindow_->show();
  controllerWindow_->raise();
  controllerWindow_->activateWindow();
}

}  // namespace app
