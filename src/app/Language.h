#pragma once

class QTranslator;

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

// Makes `language` the language of the windows built from now on: for English, loads the
// built-in translation into `translator` and installs it. Returns false when it cannot be
// loaded; the windows then stay Chinese.
bool UseLanguage(Language language, QTranslator& translator);

}  // namespace app
