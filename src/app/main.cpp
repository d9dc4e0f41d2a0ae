#include <QApplication>
#include <QCommandLineParser>
#include <exception>
#include <memory>

#include "app/DemoNetwork.h"
#include "app/ProcessPriority.h"
#include "app/SetupProgram.h"
#include "ui/MessageBoxOperator.h"

namespace {

constexpr const char* kApplicationTitle = "KORVA ART-NET SETUP";

std::unique_ptr<app::SetupProgram> MakeProgram(bool demo) {
  if (demo) return std::make_unique<app::SetupProgram>(std::make_unique<app::DemoNetwork>());
  return std::make_unique<app::SetupProgram>();
}

}  // namespace

int main(int argc, char* argv[]) {
  app::RaiseOwnPriority();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
  QApplication::setApplicationVersion(QStringLiteral(ARTNET_SETUP_VERSION));

  QCommandLineParser options;
  options.setApplicationDescription(QStringLiteral(
      "Set-up and test tool for the maker's Art-Net controllers (DMX512 over UDP port 6454)."));
  options.addHelpOption();
  options.addVersionOption();
  const QCommandLineOption demo(
      QStringLiteral("demo"),
      QStringLiteral("Run against a simulated controller inside the program; no network is used."));
  options.addOption(demo);
  options.process(application);

  std::unique_ptr<app::SetupProgram> program;
  try {
    program = MakeProgram(options.isSet(demo));
  } catch (const std::exception& error) {
    ui::MessageBoxOperator().tell(error.what(), kApplicationTitle);
    return 0;
  }
  program->start();
  application.exec();
  return 0;
}
