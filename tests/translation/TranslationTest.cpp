// Every text the operator can see has a finished English translation. lupdate reads the
// texts from the sources, as the build target update_translations does: the Qt Linguist file
// that the build compiles into the program must be what it makes of them, and every entry
// in it finished, with its placeholders kept.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>
#include <set>
#include <string>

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

std::set<QString> Placeholders(const QString& text) {
  static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
  std::set<QString> found;
  for (auto match = placeholder.globalMatch(text); match.hasNext();)
    found.insert(match.next().captured());
  return found;
}

const QString kLinguistFile = QStringLiteral(ARTNET_SOURCE_DIR "/translations/artnet-setup_en.ts");

// A text added to the code, one changed, or one gone from it, is found by lupdate: the file
// it brings in step must be the file as it is.
TEST(Translation, TheLinguistFileIsInStepWithTheCode) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString copy = folder.filePath(QStringLiteral("artnet-setup_en.ts"));
  ASSERT_TRUE(QFile::copy(kLinguistFile, copy));
  QStringList arguments = QString::fromUtf8(ARTNET_LUPDATE_OPTIONS).split(QLatin1Char('|'));
  arguments << QStringLiteral(ARTNET_SOURCE_DIR "/src") << QStringLiteral("-ts") << copy;
  QProcess lupdate;
  lupdate.start(QStringLiteral(ARTNET_LUPDATE), arguments);
  ASSERT_TRUE(lupdate.waitForFinished(60000)) << lupdate.errorString().toStdString();
  ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
  EXPECT_TRUE(ReadFile(copy) == ReadFile(kLinguistFile))
      << "translations/artnet-setup_en.ts is not in step with the code: run\n"
         "  cmake --build --preset default --target update_translations\n"
         "and translate what it adds";
}

TEST(Translation, EveryTextHasAFinishedEnglishTranslation) {
  const Catalogue catalogue = ReadCatalogue(kLinguistFile);
  ASSERT_FALSE(catalogue.empty());
  for (const auto& [context, entries] : catalogue) {
    for (const auto& [source, translation] : entries) {
      SCOPED_TRACE(context.toStdString() + ": " + source.toStdString());
      EXPECT_TRUE(translation.finished);
      EXPECT_FALSE(HasHanCharacter(translation.text)) << translation.text.toStdString();
      EXPECT_EQ(Placeholders(translation.text), Placeholders(source));
    }
  }
}

}  // namespace
