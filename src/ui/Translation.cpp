#include "ui/Translation.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>
#include <algorithm>
#include <optional>
#include <unordered_map>

#include "session/Texts.h"
#include "ui/Utf8Text.h"
#include "watch/Language.h"

namespace ui {
namespace {

constexpr const char* kContexts[] = {"session", "dmx", "watch", "fleet", "app"};
// Rendering asks for the same few hundred texts again and again; names and numbers add
// more. Past this the cache starts afresh rather than grow without end.
constexpr std::size_t kMostCached = 4096;

std::optional<QString> Lookup(const QString& text) {
  const QByteArray source = text.toUtf8();
  for (const char* context : kContexts) {
    const QString translation = QCoreApplication::translate(context, source.constData());
    if (translation != text) return translation;
  }
  return std::nullopt;
}

QString PieceTranslated(std::string_view piece) {
  const QString text = Utf8Text(piece);
  return Lookup(text).value_or(text);
}

// The lines the session builds from a controller's name or numbers and a piece of its own.
std::optional<QString> ComposedLineTranslated(QString line) {
  // A controller's short name, then its work mode.
  for (const std::string_view mode : {session::texts::kNodeMode, session::texts::kServerMode}) {
    const QString suffix = Utf8Text(mode);
    if (line.endsWith(suffix)) return line.chopped(suffix.size()) + PieceTranslated(mode);
  }
  // The program that holds the UDP port.
  const QString holder = Utf8Text(session::texts::kPortHolder);
  if (line.startsWith(holder))
    return PieceTranslated(session::texts::kPortHolder) + line.mid(holder.size());
  // "SN:12345  出厂时间:2022年12月  固件:V1.2": numbers and the session's pieces only.
  if (line.startsWith(Utf8Text(session::texts::kSerialPrefix))) {
    for (const std::string_view piece : {session::texts::kManufactured, session::texts::kYear,
                                         session::texts::kMonth, session::texts::kFirmware})
      line.replace(Utf8Text(piece), PieceTranslated(piece));
    return line;
  }
  return std::nullopt;
}

QString LineTranslated(const QString& line) {
  if (auto whole = Lookup(line)) return *whole;
  return ComposedLineTranslated(line).value_or(line);
}

std::unordered_map<std::string, QString>& Cache() {
  static std::unordered_map<std::string, QString> cache;
  return cache;
}

}  // namespace

QString Translated(std::string_view utf8) {
  // Plain ASCII is a name, a number or an address, or a text that reads the same in every
  // language: shown as it stands. The packet counter and the fader values change with every
  // frame, and cost no lookup this way.
  if (std::all_of(utf8.begin(), utf8.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return QString::fromLatin1(utf8.data(), static_cast<qsizetype>(utf8.size()));
  auto& cache = Cache();
  const std::string key(utf8);
  if (const auto found = cache.find(key); found != cache.end()) return found->second;
  const QString text = Utf8Text(utf8);
  QString translated;
  if (auto whole = Lookup(text)) {
    translated = *whole;
  } else {
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
      lines << LineTranslated(line);
    translated = lines.join(QLatin1Char('\n'));
  }
  if (cache.size() >= kMostCached) cache.clear();
  return cache.emplace(key, translated).first->second;
}

std::string TranslatedUtf8(std::string_view utf8) {
  return Translated(utf8).toStdString();
}

TranslationInUse::TranslationInUse(QTranslator& translator) : translator_(translator) {
  QCoreApplication::installTranslator(&translator_);
  Cache().clear();
  watch::UseTranslation(TranslatedUtf8);
}

TranslationInUse::~TranslationInUse() {
  watch::UseTranslation({});
  QCoreApplication::removeTranslator(&translator_);
  Cache().clear();
}

}  // namespace ui
