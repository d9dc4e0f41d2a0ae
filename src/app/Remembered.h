#pragma once

#include <QSettings>
#include <optional>

#include "app/Language.h"
#include "app/SetupProgram.h"

namespace app {

// What the program keeps of one run for the next: where each window stood and how large,
// the adapter chosen, and the language asked for with --lang.
class Remembered {
 public:
  explicit Remembered(QSettings& settings) : settings_(settings) {}

  // The language last asked for on the command line.
  std::optional<Language> language() const;
  void rememberLanguage(Language language);

  // Before the windows first show: each goes where it stood last time, while that is still
  // on a screen large enough (else it opens as a new window does).
  void placeWindows(SetupProgram& program) const;
  // Once the program has started: the adapter chosen last time is chosen again, as the
  // operator would, when it is present; otherwise the program's own choice stands.
  void chooseAdapter(SetupProgram& program) const;
  // As the program ends: where its windows stood, and (not for the demo's made-up network)
  // the adapter chosen.
  void rememberWindows(const SetupProgram& program);
  void rememberAdapter(const SetupProgram& program);

 private:
  QSettings& settings_;
};

}  // namespace app
