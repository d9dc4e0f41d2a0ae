// Every text the operator can see has a finished English translation. The texts are read
// from the sources themselves, where the program keeps them, and looked up in the Qt
// Linguist file that the build compiles into the program; a text added without its
// translation, or a translation that drops a placeholder, fails here.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

struct Translation {
  QString text;
  bool finished = false;
};

// context → source → translation
using Catalogue = std::map<QString, std::map<QString, Translation>>;

QString ReadFile(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return QString::fromUtf8(file.readAll());
}

Catalogue ReadCatalogue(const QString& path) {
  Catalogue catalogue;
  QXmlStreamReader xml(ReadFile(path));
  QString context, source;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (xml.name() == QLatin1String("source")) {
      source = xml.readElementText();
    } else if (xml.name() == QLatin1String("translation")) {
      const bool unfinished =
          xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
      const QString text = xml.readElementText();
      catalogue[context][source] = {text, !unfinished && !text.isEmpty()};
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return catalogue;
}

bool HasHanCharacter(const QString& text) {
  for (const QChar c : text)
    if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF) return true;
  return false;
}

QString Unescaped(const QString& literal) {
  QString text;
  for (qsizetype i = 0; i < literal.size(); ++i) {
    if (literal[i] != QLatin1Char('\\') || i + 1 == literal.size()) {
      text += literal[i];
      continue;
    }
    const QChar next = literal[++i];
    text += next == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : next;
  }
  return text;
}

// The string literals of a C++ source, adjacent ones joined as the compiler joins them.
std::vector<QString> Literals(const QString& source) {
  static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\\n]|\\.)*)")re"));
  static const QRegularExpression onlyBlanks(QStringLiteral(R"(^\s*$)"));
  std::vector<QString> texts;
  qsizetype lastEnd = -1;
  for (auto match = literal.globalMatch(source); match.hasNext();) {
    const auto found = match.next();
    const QString text = Unescaped(found.captured(1));
    const bool adjacent =
        lastEnd >= 0 &&
        onlyBlanks.match(source.mid(lastEnd, found.capturedStart() - lastEnd)).hasMatch();
    if (adjacent) {
      texts.back() += text;
    } else {
      texts.push_back(text);
    }
    lastEnd = found.capturedEnd();
  }
  return texts;
}

std::vector<QString> UiStrings(const QString& form) {
  std::vector<QString> texts;
  QXmlStreamReader xml(form);
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == QLatin1String("string"))
      texts.push_back(xml.readElementText());
  }
  return texts;
}

std::set<QString> Placeholders(const QString& text) {
  static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
  std::set<QString> found;
  for (auto match = placeholder.globalMatch(text); match.hasNext();)
    found.insert(match.next().captured());
  return found;
}

struct Source {
  const char* context;
  const char* file;
};

// Where the operator's texts live, by the context they are translated in.
const Source kSources[] = {
    {"session", "src/session/Texts.h"},
    {"session", "src/session/GuidanceText.h"},
    {"session", "src/session/ListContents.cpp"},
    {"dmx", "src/dmx/Texts.h"},
    {"watch", "src/watch/Texts.h"},
    {"fleet", "src/fleet/Texts.h"},
    {"dmx", "src/ui/Unit2.cpp"},
    {"dmx", "src/ui/Unit3.cpp"},
    {"app", "src/app/DemoNetwork.cpp"},
};

TEST(Translation, EveryTextHasAFinishedEnglishTranslation) {
  const QString root = QStringLiteral(ARTNET_SOURCE_DIR "/");
  const Catalogue catalogue =
      ReadCatalogue(root + QStringLiteral("translations/artnet-setup_en.ts"));
  std::vector<std::pair<QString, QString>> texts;
  for (const Source& source : kSources)
    for (const QString& text : Literals(ReadFile(root + QLatin1String(source.file))))
      texts.emplace_back(QLatin1String(source.context), text);
  for (const QString& text : UiStrings(ReadFile(root + QStringLiteral("src/ui/Devovuza.ui"))))
    texts.emplace_back(QStringLiteral("TForm1"), text);

  int checked = 0;
  for (const auto& [context, text] : texts) {
    if (!HasHanCharacter(text)) continue;
    ++checked;
    const auto inContext = catalogue.find(context);
    const Translation* translation = nullptr;
    if (inContext != catalogue.end()) {
      const auto found = inContext->second.find(text);
      if (found != inContext->second.end()) translation = &found->second;
    }
    if (translation == nullptr) {
      ADD_FAILURE() << "no translation in " << context.toStdString() << ": " << text.toStdString();
      continue;
    }
    EXPECT_TRUE(translation->finished) << text.toStdString();
    EXPECT_FALSE(HasHanCharacter(translation->text)) << translation->text.toStdString();
    EXPECT_EQ(Placeholders(translation->text), Placeholders(text)) << text.toStdString();
  }
  EXPECT_GT(checked, 0) << "no text found: the sources moved";
}

// The windows show a text of plain ASCII as it stands (a name, a number, an address, or
// one of the few texts that read the same in English): an entry for one that changed it
// would never be seen.
TEST(Translation, AnAsciiTextTranslatesToItself) {
  const Catalogue catalogue = ReadCatalogue(QStringLiteral(ARTNET_SOURCE_DIR "/") +
                                            QStringLiteral("translations/artnet-setup_en.ts"));
  for (const auto& [context, entries] : catalogue)
    for (const auto& [source, translation] : entries) {
      const bool ascii =
          std::all_of(source.begin(), source.end(), [](QChar c) { return c.unicode() < 0x80; });
      if (ascii) {
        EXPECT_EQ(translation.text, source) << context.toStdString();
      }
    }
}

}  // namespace
