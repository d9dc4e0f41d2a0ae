#pragma once

#include <QString>
#include <string>
#include <string_view>

class QTranslator;

namespace ui {

// A text the models hold, in the operator's language. The session, the DMX tools, the watch
// and the profiles keep their texts in Chinese, as the program has always shown them; the
// translation in use is looked up for the whole text, then for each of its lines, in each
// of the contexts those texts are kept in; plain ASCII is shown as it stands. The few lines
// the session composes from a name or numbers and its own pieces have their pieces
// translated in place. Anything else (a name, a number, a text the program did not write)
// stays as it is, so without a translation every text is shown exactly as before.
QString Translated(std::string_view utf8);

// The same, as UTF-8, for the texts the watch composes.
std::string TranslatedUtf8(std::string_view utf8);

// While it lives, `translator` is installed and the watch composes its texts through it;
// afterwards everything is Chinese again.
class TranslationInUse {
 public:
  explicit TranslationInUse(QTranslator& translator);
  ~TranslationInUse();
  TranslationInUse(const TranslationInUse&) = delete;
  TranslationInUse& operator=(const TranslationInUse&) = delete;

 private:
  QTranslator& translator_;
};

}  // namespace ui
