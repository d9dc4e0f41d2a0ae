// A phrase is put into words only when it is shown: each source as the translation gives
// it, with its arguments where the translation puts them, and nothing else touched.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "text/Phrase.h"
#include "text/PhraseError.h"

namespace {

using text::Phrase;

constexpr text::Source kMoved = TRANSLATABLE("watch", "控制器 %1 已在 %2 回复");
constexpr text::Source kController = TRANSLATABLE("watch", "控制器");
constexpr text::Source kSeparator = TRANSLATABLE("watch", "；");
constexpr text::Source kOtherContext = TRANSLATABLE("fleet", "控制器");

// English with its own word order; a source it does not know is marked.
const text::Translator kEnglish = [](const text::Source& source) -> std::string {
  static const std::map<std::pair<std::string, std::string>, std::string> english{
      {{"watch", "控制器 %1 已在 %2 回复"}, "at %2 the controller %1 answered"},
      {{"watch", "控制器"}, "controller"},
      {{"watch", "；"}, "; "},
      {{"fleet", "控制器"}, "box"}};
  const auto found = english.find({source.context, std::string(source.text)});
  return found == english.end() ? "?" : found->second;
};

struct WordsCase {
  const char* name;
  Phrase phrase;
  std::string chinese;
  std::string english;
};

class PhraseWords : public testing::TestWithParam<WordsCase> {};

TEST_P(PhraseWords, InChineseAndInEnglish) {
  EXPECT_EQ(GetParam().phrase.chinese(), GetParam().chinese);
  EXPECT_EQ(GetParam().phrase.in(kEnglish), GetParam().english);
}

INSTANTIATE_TEST_SUITE_P(
    Phrases, PhraseWords,
    testing::Values(
        WordsCase{"Empty", Phrase(), "", ""},
        WordsCase{"ASourceAlone", kController, "控制器", "controller"},
        WordsCase{"TheContextChoosesTheTranslation", kOtherContext, "控制器", "box"},
        // A name is never looked up, even when it reads as a source does.
        WordsCase{"VerbatimIsNeverLookedUp", Phrase::Verbatim("控制器"), "控制器", "控制器"},
        WordsCase{"ArgumentsGoWhereTheTranslationPutsThem",
                  Phrase(kMoved).arg("SN:1").arg("10.0.0.9"), "控制器 SN:1 已在 10.0.0.9 回复",
                  "at 10.0.0.9 the controller SN:1 answered"},
        WordsCase{"AnArgumentIsItselfPutIntoWords",
                  Phrase(kMoved).arg(kController + " SN:1").arg("10.0.0.9"),
                  "控制器 控制器 SN:1 已在 10.0.0.9 回复",
                  "at 10.0.0.9 the controller controller SN:1 answered"},
        // A name holding "%2" stays as it is: arguments are not filled again.
        WordsCase{"APlaceholderInANameStays", Phrase(kMoved).arg("“%2”").arg("10.0.0.9"),
                  "控制器 “%2” 已在 10.0.0.9 回复", "at 10.0.0.9 the controller “%2” answered"},
        WordsCase{"PiecesOneAfterTheOther", kController + " (" + kOtherContext + ")",
                  "控制器 (控制器)", "controller (box)"},
        WordsCase{"JoinedBySeparators",
                  text::Joined({kController, Phrase::Verbatim("A"), kOtherContext}, kSeparator),
                  "控制器；A；控制器", "controller; A; box"},
        // A message framed for its box, one of several lines, told on one line.
        WordsCase{
            "OneLineOfAMessage",
            Phrase::OneLine(Phrase::Verbatim(" 已发送！  \n ") + kController + "  ", kSeparator),
            "已发送！；控制器", "已发送！; controller"}),
    [](const testing::TestParamInfo<WordsCase>& row) { return std::string(row.param.name); });

TEST(Phrase, ComparesByWhatItHoldsAndWithTheChineseItReadsAs) {
  EXPECT_EQ(Phrase(kController), kController);
  EXPECT_EQ(Phrase(kController), "控制器");
  // The same Chinese, held as a source and as a name: shown differently, so not the same.
  EXPECT_NE(Phrase(kController), Phrase::Verbatim("控制器"));
  EXPECT_NE(Phrase(kController), Phrase(kOtherContext));
  EXPECT_NE(Phrase(kMoved).arg("a"), Phrase(kMoved).arg("b"));
}

// A counter set in place is the number alone, whatever the phrase held before.
TEST(Phrase, SetVerbatimLeavesNothingOfWhatWasThere) {
  Phrase counter = Phrase(kMoved).arg("SN:1").arg("x") + kController;
  counter.setVerbatim("0042");
  EXPECT_EQ(counter, Phrase::Verbatim("0042"));
  EXPECT_EQ(counter.in(kEnglish), "0042");
}

TEST(PhraseError, CarriesItsPhraseAndOtherErrorsTheirText) {
  const text::PhraseError said(Phrase(kMoved).arg("SN:1").arg("10.0.0.9"));
  EXPECT_STREQ(said.what(), "控制器 SN:1 已在 10.0.0.9 回复");
  EXPECT_EQ(text::PhraseOf(said).in(kEnglish), "at 10.0.0.9 the controller SN:1 answered");
  const std::runtime_error other("Null Remote Address");
  EXPECT_EQ(text::PhraseOf(other).in(kEnglish), "Null Remote Address");
}

}  // namespace
