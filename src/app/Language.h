#pragma once

#include <QTranslator>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// The language of the windows. Chinese is the program's own; English is a translation.
enum class Language { Chinese, English };

// "zh" or "en", the values of --lang; nothing for anything else.
std::optional<Language> LanguageNamed(std::string_view name);

// The value of an environment variable, or nothing when it is not set.
using Environment = std::function<std::optional<std::string>(const char* name)>;

// --lang when given; else the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set,
// not empty and not the C or POSIX locale: Chinese for zh..., English for anything else;
// else Chinese.
Language ChooseLanguage(std::optional<Language> option, const Environment& environment);

// The language of the windows while it lives (they put their texts into words as they draw
// them, so a window already open follows it at its next drawing): for English, the
// built-in translation is loaded and installed; Chinese needs none of its own, but takes
// Qt's Chinese for what Qt itself shows (the message boxes' buttons, the file dialogs), where
// the system has it. Afterwards everything is as Qt and the program are without them.
class LanguageInUse {
 public:
  explicit LanguageInUse(Language language);
  ~LanguageInUse();
  LanguageInUse(const LanguageInUse&) = delete;
  LanguageInUse& operator=(const LanguageInUse&) = delete;
  // False when the translation could not be loaded: the windows then stay Chinese.
  bool loaded() const { return installed_ || !wanted_; }

 private:
  bool wanted_;
  QTranslator translator_;
  bool installed_ = false;
  QTranslator qtOwn_;
  bool qtOwnInstalled_ = false;
};

}  // namespace app
