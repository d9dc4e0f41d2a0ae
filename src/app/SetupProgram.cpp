#include "app/SetupProgram.h"

#include <QTimer>

#include "app/LiveNetwork.h"

namespace app {

SetupProgram::SetupProgram() : SetupProgram(std::make_unique<LiveNetwork>()) {}

SetupProgram::SetupProgram(std::unique_ptr<ProgramNetwork> network)
    : reactions_(operator_, "KORVA ART-NET SETUP"),
      network_(std::move(network)),
      session_(network_->port(), network_->adapters(), operator_, clock_),
      dmx_({session_.dmxPacket, session_.universeStore, session_.state, network_->port(),
            operator_}) {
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
}

void SetupProgram::start() {
  Form1_->show();
  QTimer::singleShot(0, Form1_.get(), [this] { reactions_.run([this] { session_.FormShow(); }); });
}

void SetupProgram::NMUDP1DataReceived(int NumberBytes, const std::string& FromIP, int Port,
                                      std::span<const std::uint8_t> bytes) {
  reactions_.runRenderingSoon([&] { session_.DispatchDatagram(NumberBytes, FromIP, Port, bytes); });
}

void SetupProgram::render() {
  if (Form1_) Form1_->render();
  if (Form2_) Form2_->render();
  if (Form3_) Form3_->render();
}

}  // namespace app
