#pragma once

#include <string>
#include <vector>

#include "text/Phrase.h"

namespace testing_support {

// Phrases as the program writes them, in Chinese, for comparing with the texts expected.
inline std::vector<std::string> InChinese(const std::vector<text::Phrase>& phrases) {
  std::vector<std::string> texts;
  for (const text::Phrase& phrase : phrases)
    texts.push_back(phrase.chinese());
  return texts;
}

}  // namespace testing_support
