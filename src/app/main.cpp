#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "app/DemoNetwork.h"
#include "app/DisplayCheck.h"
#include "app/Language.h"
#include "app/ProcessPriority.h"
#include "app/Remembered.h"
#include "app/SetupProgram.h"
#include "text/PhraseError.h"
#include "ui/MessageBoxOperator.h"
#include "ui/ProgramSettings.h"

namespace {

constexpr const char* kApplicationTitle = "KORVA ART-NET SETUP";

struct Options {
  bool demo = false;
  std::optional<app::Language> language;
};

// The command line; --help and --version print and end the program here, as does a --lang
// the program does not know.
Options ReadOptions(const QCoreApplication& application) {
  QCommandLineParser options;
  options.setApplicationDescription(QStringLiteral(
      "Set-up and test tool for the maker's Art-Net controllers (DMX512 over UDP port 6454)."));
  options.addHelpOption();
  options.addVersionOption();
  const QCommandLineOption demo(
      QStringLiteral("demo"),
      QStringLiteral("Run against a simulated controller inside the program; no network is used."));
  options.addOption(demo);
  const QCommandLineOption language(
      QStringLiteral("lang"),
      QStringLiteral("The language of the windows: zh (Chinese, the default) or en (English), "
                     "kept for the next runs. Without it the language asked for last time, else "
                     "the locale's language decides, and Chinese when it says none."),
      QStringLiteral("zh|en"));
  options.addOption(language);
  options.process(application);
  Options chosen{options.isSet(demo), std::nullopt};
  if (options.isSet(language)) {
    chosen.language = app::LanguageNamed(options.value(language).toStdString());
    if (!chosen.language) {
      std::fprintf(stderr, "--lang %s is not zh or en\n",
                   options.value(language).toLocal8Bit().constData());
      std::exit(2);
    }
  }
  return chosen;
}

std::optional<std::string> EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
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
  const Options options = ReadOptions(application);
  ui::ProgramSettings settings;
  app::Remembered remembered(settings);
  if (options.language) remembered.rememberLanguage(*options.language);
  // Installed before any window exists: each takes its texts as it is built. The language
  // asked for once with --lang stays until another is asked for.
  const app::LanguageInUse language(app::ChooseLanguage(
      options.language ? options.language : remembered.language(), EnvironmentValue));
  if (!language.loaded())
    std::fputs(
        "artnet-setup: the English translation could not be loaded; the windows stay "
        "Chinese\n",
        stderr);

  std::unique_ptr<app::SetupProgram> program;
  try {
    program = MakeProgram(options.demo);
  } catch (const std::exception& error) {
    ui::MessageBoxOperator().tell(text::PhraseOf(error), text::Phrase::Verbatim(kApplicationTitle));
    return 0;
  }
  remembered.placeWindows(*program);
  program->start();
  // After the start-up's own first steps, which the start has queued.
  if (!options.demo) QTimer::singleShot(0, [&] { remembered.chooseAdapter(*program); });
  application.exec();
  remembered.rememberWindows(*program);
  if (!options.demo) remembered.rememberAdapter(*program);
  return 0;
}
