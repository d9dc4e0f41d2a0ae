#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <exception>
#include <memory>

#include "app/DemoNetwork.h"
#include "app/DisplayCheck.h"
#include "app/ProcessPriority.h"
#include "app/SetupProgram.h"
#include "ui/MessageBoxOperator.h"

namespace {

constexpr const char* kApplicationTitle = "KORVA ART-NET SETUP";

// The command line; --help and --version print and end the program here.
bool ReadOptions(const QCoreApplication& application) {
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
  return options.isSet(demo);
}

void Name(QCoreApplication& application) {
  application.setApplicationName(QString::fromUtf8(kApplicationTitle));
  application.setApplicationVersion(QStringLiteral(ARTNET_SETUP_VERSION));
}

std::unique_ptr<app::SetupProgram> MakeProgram(bool demo) {
  if (demo) return std::make_unique<app::SetupProgram>(std::make_unique<app::DemoNetwork>());
  return std::make_unique<app::SetupProgram>();
}

}  // namespace

int main(int argc, char* argv[]) {
  const app::DisplaySetting setting = app::CurrentDisplaySetting(argc, argv);
  if (app::AsksOnlyForText(setting.arguments)) {
    // A text needs no display: answered before the toolkit looks for one.
    QCoreApplication application(argc, argv);
    Name(application);
    ReadOptions(application);
    return 0;
  }
  if (const auto missing = app::MissingDisplay(setting)) {
    std::fprintf(stderr, "%s\n", missing->c_str());
    return 1;
  }

  app::RaiseOwnPriority();
  QApplication application(argc, argv);
  Name(application);
  const bool demo = ReadOptions(application);

  std::unique_ptr<app::SetupProgram> program;
  try {
    program = MakeProgram(demo);
  } catch (const std::exception& error) {
    ui::MessageBoxOperator().tell(error.what(), kApplicationTitle);
    return 0;
  }
  program->start();
  application.exec();
  return 0;
}
