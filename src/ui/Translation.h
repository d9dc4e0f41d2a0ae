#pragma once

#include <QString>
#include <string>

#include "text/Phrase.h"

namespace ui {

// The program's texts in the language of the windows: each source is looked up in the
// translation installed (QCoreApplication::translate), under its own context; without one,
// or for a source it does not have, the source is shown as it stands, in Chinese. Names,
// numbers and addresses are never looked up.
text::Translator WindowTranslator();

// `phrase` put into words for a window.
QString Shown(const text::Phrase& phrase);
// The same, as UTF-8, for a file the operator saves.
std::string ShownUtf8(const text::Phrase& phrase);

}  // namespace ui
