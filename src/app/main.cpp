#include <QApplication>
#include <QTimer>
#include <array>
#include <exception>
#include <memory>

#include "app/ProcessPriority.h"
#include "net/LocalAdapters.h"
#include "net/NMUDP.h"
#include "session/Clock.h"
#include "session/MainSession.h"
#include "ui/MessageBoxOperator.h"
#include "ui/Reactions.h"
#include "ui/StatusWindow.h"

namespace {

constexpr const char* kApplicationTitle = "KORVA ART-NET SETUP";

}  // namespace

int main(int argc, char* argv[]) {
  app::RaiseOwnPriority();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));

  ui::MessageBoxOperator person;
  ui::Reactions reactions(person, kApplicationTitle);
  std::unique_ptr<net::NMUDP> NMUDP1;
  try {
    NMUDP1 = std::make_unique<net::NMUDP>();
  } catch (const std::exception& error) {
    person.tell(error.what(), kApplicationTitle);
    return 0;
  }
  net::LocalAdapters adapters;
  session::SystemClock clock;
  session::MainSession session(*NMUDP1, adapters, person, clock);
  ui::StatusWindow window(session, reactions);
  reactions.setRender([&window] { window.render(); });

  NMUDP1->OnDataReceived = [&](int NumberBytes, const std::string& FromIP, int Port) {
    reactions.run([&] {
      std::array<std::uint8_t, net::NMUDP::kReceiveBufferSize> buffer{};
      const int count = NMUDP1->ReadDatagram(buffer);
      session.DispatchDatagram(
          NumberBytes, FromIP, Port,
          std::span(buffer).first(count > 0 ? static_cast<std::size_t>(count) : 0));
    });
  };
  reactions.run([&] { session.FormCreate(); });

  QTimer Timer1;
  Timer1.setInterval(session.panel.Timer1.intervalMs);
  QObject::connect(&Timer1, &QTimer::timeout,
                   [&] { reactions.run([&] { session.Timer1Timer(); }); });
  if (session.panel.Timer1.enabled) Timer1.start();

  window.show();
  QTimer::singleShot(0, [&] { reactions.run([&] { session.FormShow(); }); });
  application.exec();
  return 0;
}
