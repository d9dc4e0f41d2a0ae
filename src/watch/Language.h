#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace watch {

// The texts the watch and the profiles compose (record lines, findings, checks, messages)
// are built from the pieces in Texts.h, in the program's own Chinese. The windows may give
// a translation for those pieces; every piece is passed through it as a text is composed,
// so that word order is the translation's own wherever a piece is a whole pattern.
using Translation = std::function<std::string(std::string_view text)>;

// From now on, texts are composed with `translation`; an empty one goes back to Chinese.
void UseTranslation(Translation translation);

// `text`, one of the pieces in Texts.h, in the language in use.
std::string Say(std::string_view text);

}  // namespace watch
