#include "ui/Translation.h"

#include <QCoreApplication>
#include <QStringList>
#include <string>
#include <unordered_map>

namespace ui {
namespace {

constexpr const char* kContexts[] = {"session", "dmx", "watch", "fleet", "app"};
// Rendering asks for the same few hundred texts again and again; names and numbers add
// more. Past this the cache starts afresh rather than grow without end.
constexpr std::size_t kMostCached = 4096;

QString TranslatedLine(const QString& line) {
  const QByteArray source = line.toUtf8();
  for (const char* context : kContexts) {
    const QString translation = QCoreApplication::translate(context, source.constData());
    if (translation != line) return translation;
  }
  return line;
}

}  // namespace

QString Translated(std::string_view utf8) {
  static std::unordered_map<std::string, QString> cache;
  const std::string key(utf8);
  if (const auto found = cache.find(key); found != cache.end()) return found->second;
  const QStringList lines =
      QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).split(QLatin1Char('\n'));
  QStringList translated;
  for (const QString& line : lines)
    translated << TranslatedLine(line);
  if (cache.size() >= kMostCached) cache.clear();
  return cache.emplace(key, translated.join(QLatin1Char('\n'))).first->second;
}

}  // namespace ui
