#include "app/SetupProgram.h"

#include <QTimer>
#include <array>

namespace app {

SetupProgram::SetupProgram()
    : reactions_(operator_, "KORVA ART-NET SETUP"),
      NMUDP1_(std::make_unique<net::NMUDP>()),
      session_(*NMUDP1_, adapters_, operator_, clock_),
      dmx_({session_.dmxPacket, session_.universeStore, session_.state, *NMUDP1_, operator_}) {
  reactions_.setRender([this] { render(); });
  NMUDP1_->OnDataReceived = [this](int NumberBytes, const std::string& FromIP, int Port) {
    NMUDP1DataReceived(NumberBytes, FromIP, Port);
  };
  Form1_ = std::make_unique<ui::TForm1>(session_, dmx_, reactions_);
  reactions_.run([this] { session_.FormCreate(); });
  Form2_ = std::make_unique<ui::TForm2>(dmx_.monitor, reactions_);
  Form3_ = std::make_unique<ui::TForm3>(dmx_.console, reactions_);
}

void SetupProgram::start() {
  Form1_->show();
  QTimer::singleShot(0, Form1_.get(), [this] { reactions_.run([this] { session_.FormShow(); }); });
}

void SetupProgram::NMUDP1DataReceived(int NumberBytes, const std::string& FromIP, int Port) {
  reactions_.run([&] {
    std::array<std::uint8_t, net::NMUDP::kReceiveBufferSize> buffer{};
    const int count = NMUDP1_->ReadDatagram(buffer);
    session_.DispatchDatagram(
        NumberBytes, FromIP, Port,
        std::span(buffer).first(count > 0 ? static_cast<std::size_t>(count) : 0));
  });
}

void SetupProgram::render() {
  if (Form1_) Form1_->render();
  if (Form2_) Form2_->render();
  if (Form3_) Form3_->render();
}

}  // namespace app
