#include "cli/HeadlessSession.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>

namespace cli {
namespace {

// How often the watch ends overdue checks and the discovery's polls fall due, as in the
// program.
constexpr std::chrono::milliseconds kTick{250};

}  // namespace

HeadlessSession::HeadlessSession(session::Operator& person, watch::Question& question)
    : session_(network_.port(), network_.adapters(), person, clock_, watch_),
      watch_(session_, network_.adapters(), clock_, monotonic_, question,
             [this] { return network_.arrivalInterface(); }) {
  network_.setReceiver([this](int NumberBytes, const std::string& FromIP, int Port,
                              std::span<const std::uint8_t> bytes) {
    session_.DispatchDatagram(NumberBytes, FromIP, Port, bytes,
                              session::Arrival{network_.arrivalAddress()});
  });
}

bool HeadlessSession::start(const std::optional<std::string>& adapter) {
  session_.FormCreate();
  if (adapter) {
    const std::vector<std::string> listed = adapters();
    const auto found = std::find(listed.begin(), listed.end(), *adapter);
    if (found == listed.end()) return false;
    if (*adapter != session_.panel.Sel_IP.text()) {
      session_.panel.Sel_IP.setIndex(static_cast<int>(found - listed.begin()));
      session_.Sel_IPClick();
      session_.Sel_IPChange();
    }
  }
  session_.FormShow();
  return true;
}

void HeadlessSession::tick() {
  watch_.tick(network_.receiveBufferBytes());
  for (const std::string& destination :
       discovery_.due(monotonic_.now(), network_.adapters().ListAdapters(),
                      session_.panel.Sel_IP.text(), watch_.awaitedAddress()))
    session_.PollNetwork(destination);
}

void HeadlessSession::runFor(std::chrono::milliseconds span) {
  QEventLoop loop;
  QTimer ticks;
  QObject::connect(&ticks, &QTimer::timeout, &loop, [this] { tick(); });
  ticks.start(kTick);
  tick();
  QTimer::singleShot(span, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace cli
