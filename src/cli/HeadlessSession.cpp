/*
 * Drives the session and its watch without a window. The constructor routes each received datagram
 * to the session, together with the address it arrived on. start brings the session up as the
 * window does, and the run methods spin a Qt event loop whose 250 ms timer ticks the watch and
 * sends the discovery's due polls. onCheckEnded defers each handler to an event of its own and
 * lets a running runUntil test its condition again afterwards.
 */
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
    // Only a different adapter is selected, by its index in the list, followed by the click and
    // change handlers the window's control fires.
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
  runUntil([] { return false; }, span);
}

void HeadlessSession::runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  // A condition already true returns without a loop or a single tick.
  if (done()) return;
  QEventLoop loop;
  QTimer ticks;
  QObject::connect(&ticks, &QTimer::timeout, &loop, [&] {
    tick();
    if (done()) loop.quit();
  });
  ticks.start(kTick);
  // One tick at once, so the first polls do not wait 250 ms.
  tick();
  QTimer::singleShot(limit, &loop, &QEventLoop::quit);
  // checkDone_ captures this loop by reference, so it is cleared as soon as exec returns.
  checkDone_ = [&] {
    if (done()) loop.quit();
  };
  loop.exec();
  checkDone_ = nullptr;
}

void HeadlessSession::onCheckEnded(std::function<void(const watch::CheckEnded&)> handler) {
  if (!handler) {
    watch_.onCheckEnded = nullptr;
    return;
  }
  // Not from inside the receive that ended the check: the next command goes as an event of
  // its own, as in the window.
  watch_.onCheckEnded = [this, handler = std::move(handler)](const watch::CheckEnded& ended) {
    QTimer::singleShot(0, [this, handler, ended] {
      handler(ended);
      if (checkDone_) checkDone_();
    });
  };
}

}  // namespace cli
