#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <map>
#include <string>

#include "app/Language.h"

namespace {

using app::Language;

struct LanguageCase {
  const char* name;
  std::optional<Language> option;
  std::map<std::string, std::string> environment;
  Language chosen;
};

class ChooseLanguageTest : public testing::TestWithParam<LanguageCase> {};

TEST_P(ChooseLanguageTest, OptionThenEnvironmentThenChinese) {
  const auto& environment = GetParam().environment;
  const Language chosen = app::ChooseLanguage(
      GetParam().option, [&](const char* variable) -> std::optional<std::string> {
        const auto found = environment.find(variable);
        if (found == environment.end()) return std::nullopt;
        return found->second;
      });
  EXPECT_EQ(chosen, GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseLanguageTest,
    testing::Values(
        LanguageCase{"NothingSet", std::nullopt, {}, Language::Chinese},
        LanguageCase{"OptionWins", Language::English, {{"LANG", "zh_CN.UTF-8"}}, Language::English},
        LanguageCase{
            "OptionChinese", Language::Chinese, {{"LANG", "en_US.UTF-8"}}, Language::Chinese},
        LanguageCase{"LangEnglish", std::nullopt, {{"LANG", "en_US.UTF-8"}}, Language::English},
        LanguageCase{"LangGerman", std::nullopt, {{"LANG", "de_DE.UTF-8"}}, Language::English},
        LanguageCase{"LangChinese", std::nullopt, {{"LANG", "zh_TW.UTF-8"}}, Language::Chinese},
        LanguageCase{"CLocaleIsNoChoice", std::nullopt, {{"LANG", "C.UTF-8"}}, Language::Chinese},
        LanguageCase{"PosixIsNoChoice", std::nullopt, {{"LC_ALL", "POSIX"}}, Language::Chinese},
        LanguageCase{"EmptyIsNoChoice",
                     std::nullopt,
                     {{"LC_ALL", ""}, {"LANG", "en_US"}},
                     Language::English},
        LanguageCase{"LanguageBeforeLcAll",
                     std::nullopt,
                     {{"LANGUAGE", "zh_CN:en"}, {"LC_ALL", "en_US.UTF-8"}},
                     Language::Chinese},
        LanguageCase{"LcAllBeforeLang",
                     std::nullopt,
                     {{"LC_ALL", "en_US.UTF-8"}, {"LANG", "zh_CN.UTF-8"}},
                     Language::English},
        LanguageCase{"LcMessagesBeforeLang",
                     std::nullopt,
                     {{"LC_MESSAGES", "C"}, {"LANG", "fr_FR.UTF-8"}},
                     Language::English}),
    [](const testing::TestParamInfo<LanguageCase>& row) { return std::string(row.param.name); });

TEST(LanguageNamed, TakesZhAndEnOnly) {
  EXPECT_EQ(app::LanguageNamed("zh"), Language::Chinese);
  EXPECT_EQ(app::LanguageNamed("en"), Language::English);
  EXPECT_EQ(app::LanguageNamed("EN"), std::nullopt);
  EXPECT_EQ(app::LanguageNamed(""), std::nullopt);
}

}  // namespace

namespace {

// Runs of Latin letters in `text`: "&Yes" has one, "是(&Y)" none of two letters or more.
bool HasEnglishWord(const QString& text) {
  static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
  return word.match(text).hasMatch();
}

// In Chinese, what Qt itself draws is Chinese too: a message box's standard buttons and the
// file dialog's own labels.
TEST(LanguageInUse, ChineseTakesQtsOwnChineseForItsButtonsAndDialogs) {
  const app::LanguageInUse chinese(Language::Chinese);
  QMessageBox box;
  box.setStandardButtons(QMessageBox::Ok | QMessageBox::Yes | QMessageBox::No |
                         QMessageBox::Cancel | QMessageBox::Save);
  for (QAbstractButton* button : box.buttons()) {
    EXPECT_FALSE(HasEnglishWord(button->text())) << button->text().toStdString();
    EXPECT_FALSE(button->text().isEmpty());
  }
  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  for (const auto label :
       {QFileDialog::LookIn, QFileDialog::FileName, QFileDialog::FileType, QFileDialog::Accept})
    EXPECT_FALSE(HasEnglishWord(dialog.labelText(label))) << dialog.labelText(label).toStdString();
}

// In English they stay Qt's English, and without a language in use nothing of Qt's is
// translated.
TEST(LanguageInUse, EnglishAndAfterwardsLeaveQtsOwnTextsEnglish) {
  { const app::LanguageInUse chinese(Language::Chinese); }
  const app::LanguageInUse english(Language::English);
  QMessageBox box;
  box.setStandardButtons(QMessageBox::Ok);
  EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
}

}  // namespace
