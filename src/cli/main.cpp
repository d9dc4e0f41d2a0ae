// artnet-setup-cli: the set-up tool from a command line, on a show PC over ssh or in a
// script. What it finds and says is what the window finds and says.
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "app/Language.h"
#include "cli/CliOptions.h"
#include "cli/HeadlessSession.h"
#include "cli/NodeListText.h"
#include "cli/ProfileCommands.h"
#include "cli/SheetApply.h"
#include "cli/Texts.h"
#include "fleet/CloneOperator.h"
#include "fleet/FileFailureText.h"
#include "fleet/PatchSheet.h"
#include "fleet/Profile.h"
#include "fleet/Texts.h"
#include "session/Operator.h"
#include "text/PhraseError.h"
#include "watch/Question.h"

namespace {

text::Translator Translator() {
  return [](const text::Source& source) {
    // The sources are literals of the program: their bytes end with a zero.
    return QCoreApplication::translate(source.context, std::string(source.text).c_str(), nullptr)
        .toStdString();
  };
}

void PrintError(const text::Phrase& message) {
  std::fprintf(stderr, "artnet-setup-cli: %s\n", message.in(Translator()).c_str());
}

// What the window would show in a box goes to the standard error, a line each.
class TerminalOperator final : public session::Operator {
 public:
  void tell(const text::Phrase& text, const text::Phrase&) override { PrintError(text); }
};

// Nothing the command line sends goes to several controllers at once unasked, and nobody
// is at a terminal to be asked in the middle of a script.
class NeverToAll final : public watch::Question {
 public:
  bool sendToAll(const text::Phrase&) override { return false; }
};

std::optional<std::string> EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

const cli::Output kOutput{[](const text::Phrase& line) {
                            std::printf("%s\n", line.in(Translator()).c_str());
                            // Progress of a long set-up is seen as it happens, also through a pipe.
                            std::fflush(stdout);
                          },
                          PrintError,
                          [](const std::string& document) { std::fputs(document.c_str(), stdout); },
                          Translator()};

// Starts `session` on the adapter asked for; false, with the reason told, when it cannot
// listen there.
bool Listening(cli::HeadlessSession& session, const cli::DiscoverOptions& options) {
  if (!session.start(options.adapter)) {
    std::vector<text::Phrase> listed;
    for (const std::string& adapter : session.adapters())
      listed.push_back(text::Phrase::Verbatim(adapter));
    PrintError(text::Phrase(cli::texts::kNoSuchAdapter)
                   .arg(*options.adapter)
                   .arg(listed.empty() ? text::Phrase(cli::texts::kNoAdapters)
                                       : text::Joined(listed, text::Phrase::Verbatim(", "))));
    return false;
  }
  if (!session.holdsPort()) {
    PrintError(cli::texts::kPortNotHeld);
    return false;
  }
  return true;
}

// Runs `command` on a session listening on the adapter asked for; 1 when it cannot listen.
// The session's messages of a command sent for a set-up are kept for its progress lines.
int Listened(const cli::DiscoverOptions& options,
             const std::function<int(cli::HeadlessSession&, fleet::CloneOperator&)>& command) {
  TerminalOperator person;
  fleet::CloneOperator quiet(person);
  NeverToAll question;
  cli::HeadlessSession session(quiet, question);
  if (!Listening(session, options)) return 1;
  return command(session, quiet);
}

int Discover(const cli::DiscoverOptions& options) {
  return Listened(options, [&](cli::HeadlessSession& session, fleet::CloneOperator&) {
    session.runFor(std::chrono::seconds(options.seconds));
    const std::string list = cli::NodeListText(session.watch().controllers(), options.format,
                                               std::chrono::steady_clock::now(), Translator());
    std::fwrite(list.data(), 1, list.size(), stdout);
    return 0;
  });
}

// The contents of `path`, or nothing with the reason told.
std::optional<std::string> FileContents(const std::string& path) {
  auto file = fleet::SmallFileContents(path);
  if (auto* contents = std::get_if<std::string>(&file)) return std::move(*contents);
  PrintError(std::get<text::Phrase>(file));
  return std::nullopt;
}

int Apply(const cli::CliOptions& options) {
  const auto contents = FileContents(options.apply.sheet);
  if (!contents) return 1;
  const fleet::ReadSheetResult sheet = fleet::ReadPatchSheet(*contents);
  if (!sheet.errors.empty()) {
    PrintError(text::Phrase(cli::texts::kSheetRefused).arg(options.apply.sheet));
    for (const fleet::SheetError& error : sheet.errors)
      PrintError(fleet::SheetErrorText(error));
    return 2;
  }
  return Listened(options.discover,
                  [&](cli::HeadlessSession& session, fleet::CloneOperator& quiet) {
                    return cli::ApplySheet(sheet.rows, options, session, quiet, kOutput);
                  });
}

int LoadProfile(const cli::CliOptions& options) {
  const auto contents = FileContents(options.profile.file);
  if (!contents) return 1;
  const fleet::ReadProfileResult read = fleet::ReadProfile(*contents);
  if (!read.profile) {
    PrintError(text::Phrase(fleet::texts::kProfileNotLoaded)
                   .arg(options.profile.file)
                   .arg(read.error.message));
    return 2;
  }
  return Listened(options.discover,
                  [&](cli::HeadlessSession& session, fleet::CloneOperator& quiet) {
                    return cli::LoadProfile(*read.profile, options, session, quiet, kOutput);
                  });
}

int Run(const cli::CliOptions& options) {
  switch (options.action) {
    case cli::CliOptions::Action::Discover:
      return Discover(options.discover);
    case cli::CliOptions::Action::ProfileCheck:
      return cli::CheckProfile(options.profile, kOutput);
    case cli::CliOptions::Action::ProfileSave:
      return Listened(options.discover, [&](cli::HeadlessSession& session, fleet::CloneOperator&) {
        return cli::SaveProfile(options.profile, options.discover, session, kOutput);
      });
    case cli::CliOptions::Action::ProfileLoad:
      return LoadProfile(options);
    case cli::CliOptions::Action::Apply:
      return Apply(options);
    case cli::CliOptions::Action::Help:
    case cli::CliOptions::Action::Version:
      break;
  }
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  const auto read = cli::ReadCliOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (const auto* refused = std::get_if<cli::CliRefusal>(&read)) {
    std::fprintf(stderr, "artnet-setup-cli: %s\n", refused->reason.c_str());
    return 2;
  }
  const cli::CliOptions& options = std::get<cli::CliOptions>(read);
  switch (options.action) {
    case cli::CliOptions::Action::Help:
      std::fputs(cli::UsageText().c_str(), stdout);
      return 0;
    case cli::CliOptions::Action::Version:
      std::printf("artnet-setup-cli %s\n", ARTNET_SETUP_VERSION);
      return 0;
    case cli::CliOptions::Action::Discover:
    case cli::CliOptions::Action::ProfileCheck:
    case cli::CliOptions::Action::ProfileSave:
    case cli::CliOptions::Action::ProfileLoad:
    case cli::CliOptions::Action::Apply:
      break;
  }
  QCoreApplication application(argc, argv);
  const auto chosen = options.language ? app::LanguageNamed(*options.language) : std::nullopt;
  const app::LanguageInUse language(app::ChooseLanguage(chosen, EnvironmentValue));
  try {
    return Run(options);
  } catch (const std::exception& error) {
    PrintError(text::Phrase(cli::texts::kFailed).arg(text::PhraseOf(error)));
    return 1;
  }
}
