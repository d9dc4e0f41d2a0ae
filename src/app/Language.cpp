#include "app/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace app {

std::optional<Language> LanguageNamed(std::string_view name) {
  if (name == "zh") return Language::Chinese;
  if (name == "en") return Language::English;
  return std::nullopt;
}

Language ChooseLanguage(std::optional<Language> option, const Environment& environment) {
  if (option) return *option;
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::optional<std::string> value = environment(variable);
    if (!value) continue;
    // LANGUAGE is a list of preferences, "en_GB:zh_CN": the first one counts.
    const std::string first = value->substr(0, value->find(':'));
    const std::string locale = first.substr(0, first.find('.'));
    if (locale.empty() || locale == "C" || locale == "POSIX") continue;
    return first.rfind("zh", 0) == 0 ? Language::Chinese : Language::English;
  }
  return Language::Chinese;
}

LanguageInUse::LanguageInUse(Language language) : wanted_(language != Language::Chinese) {
  if (wanted_ && translator_.load(QStringLiteral(":/i18n/artnet-setup_en.qm")))
    installed_ = QCoreApplication::installTranslator(&translator_);
  // Qt's own texts are English unless told otherwise, whatever the system's locale.
  if (language == Language::Chinese &&
      qtOwn_.load(QStringLiteral("qtbase_zh_CN"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    qtOwnInstalled_ = QCoreApplication::installTranslator(&qtOwn_);
}

LanguageInUse::~LanguageInUse() {
  if (installed_) QCoreApplication::removeTranslator(&translator_);
  if (qtOwnInstalled_) QCoreApplication::removeTranslator(&qtOwn_);
}

}  // namespace app
