#include <gtest/gtest.h>

#include "support/Bytes.h"
#include "text/Gbk.h"
#include "text/ListItemText.h"

namespace {

using testing_support::Bytes;
using testing_support::Hex;
using testing_support::ToBytes;

Bytes AsBytes(const std::string& text) {
  return Bytes(text.begin(), text.end());
}

TEST(Utf8ToGbk, EncodesTextGbkCanHold) {
  struct Case {
    const char* utf8;
    const char* gbk;
  };
  const Case cases[] = {
      {"", ""},
      {"ArtNet Pro", "41 72 74 4E 65 74 20 50 72 6F"},
      {"ART-NET模拟回路", "41 52 54 2D 4E 45 54 C4 A3 C4 E2 BB D8 C2 B7"},
      {"€", "80"},  // code page 936 has the euro sign at 0x80
      {"舞台灯光", "CE E8 CC A8 B5 C6 B9 E2"},
  };
  for (const Case& c : cases) {
    const auto gbk = text::Utf8ToGbk(c.utf8);
    ASSERT_TRUE(gbk.has_value()) << c.utf8;
    EXPECT_EQ(AsBytes(*gbk), Hex(c.gbk)) << c.utf8;
  }
}

TEST(Utf8ToGbk, RefusesTextGbkCannotHoldInsteadOfSubstituting) {
  for (const char* utf8 : {"Stage \xF0\x9F\x98\x80", "\xE0\xA4\x95", "ok\xFF", "cut\xE6\xA8"}) {
    EXPECT_FALSE(text::Utf8ToGbk(utf8).has_value()) << utf8;
  }
}

TEST(GbkToUtf8, DecodesAndReplacesWhatIsNotGbkWithoutFailing) {
  struct Case {
    const char* gbk;
    const char* utf8;
  };
  const Case cases[] = {
      {"41 52 54 2D 4E 45 54 C4 A3 C4 E2 BB D8 C2 B7", "ART-NET模拟回路"},
      {"80", "€"},
      {"41 C4", "A\uFFFD"},      // a double-byte character cut in half at the end
      {"FF 41", "\uFFFDA"},      // 0xFF starts no character
      {"C4 A3 C4", "模\uFFFD"},  // the 18-byte cut of a name
      {"81 20 41", "\uFFFD A"},  // a lead byte with a trail byte GBK does not allow
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text::GbkToUtf8(Hex(c.gbk)), c.utf8) << c.gbk;
  }
}

TEST(GbkByteCount, CountsGbkBytesAndOneForWhatGbkCannotHold) {
  struct Case {
    const char* utf8;
    std::size_t bytes;
  };
  const Case cases[] = {
      {"", 0},
      {"ArtNet Pro", 10},
      {"ArtNet DMX512 + SPI. Pro (2010-2028) ", 37},
      {"舞台灯光控制", 12},
      {"舞台灯光控制器舞台灯", 20},
      {"€", 1},
      {"A\xF0\x9F\x98\x80"
       "B",
       3},  // the emoji counts as the one "?" it would have become
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text::GbkByteCount(c.utf8), c.bytes) << c.utf8;
  }
}

TEST(ListItemText, DecimalThenTwoUpperCaseHexDigits) {
  EXPECT_EQ(text::ParenItemText(0), "0(00)");
  EXPECT_EQ(text::ParenItemText(5), "5(05)");
  EXPECT_EQ(text::ParenItemText(15), "15(0F)");
  EXPECT_EQ(text::ParenItemText(255), "255(FF)");
  EXPECT_EQ(text::BracketItemText(0), "0[00]");
  EXPECT_EQ(text::BracketItemText(127), "127[7F]");
}

}  // namespace
