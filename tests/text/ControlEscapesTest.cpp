#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Bytes.h"
#include "text/ControlEscapes.h"

namespace {

struct EscapeCase {
  std::string text;
  std::string shown;
};

// Whatever a name holds, what is shown of it stays on one line and shows every byte: a line
// feed cannot start a forged record line, a zero or a bell cannot hide. Chinese, blanks and
// punctuation are shown as they are.
TEST(ControlEscapes, EveryControlCharacterIsShownAsAnEscapeOnOneLine) {
  const std::vector<EscapeCase> cases{
      {"舞台左 Stage-1 (A/B)", "舞台左 Stage-1 (A/B)"},
      {"X\n2026-12-13 09:59:59  命令  ...", "X\\n2026-12-13 09:59:59  命令  ..."},
      {"a\rb\tc", "a\\rb\\tc"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"\x07\x1B[2J\x7F", "\\x07\\x1B[2J\\x7F"},
      {"行\xC2\x85"
       "分\xE2\x80\xA8段\xE2\x80\xA9",
       "行\\u0085分\\u2028段\\u2029"},
      // The first bytes of those, in other characters, are no line breaks.
      {"\xC2\xA9 \xE2\x80\x9C“”\xE2\x82\xAC", "\xC2\xA9 \xE2\x80\x9C“”\xE2\x82\xAC"},
      {"", ""},
  };
  for (const EscapeCase& c : cases) {
    const std::string shown = text::WithControlsEscaped(c.text);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(shown.find_first_of(std::string("\n\r\0", 3)), std::string::npos);
  }
}

TEST(ControlEscapes, ANameFieldIsDecodedUpToItsZeroAndEscaped) {
  using testing_support::Hex;
  // "舞台" in GBK, a line feed, "X", the field's zero and what follows it.
  EXPECT_EQ(text::ShownName(Hex("CE E8 CC A8 0A 58 00 41 42")), "舞台\\nX");
  EXPECT_EQ(text::ShownName(Hex("00 41")), "");
}

}  // namespace
