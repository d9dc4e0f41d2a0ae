#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace text {

// A text the program writes, in its own Chinese, and the part of the program it belongs to
// (the translation's context). The Chinese is also the text's name in the translation file:
// `lupdate` finds every text written as TRANSLATABLE("context", "...") and keeps the file in
// step with the code.
struct Source {
  const char* context;
  std::string_view text;

  constexpr operator std::string_view() const { return text; }  // NOLINT: the Chinese as is
};

#define TRANSLATABLE(context, source) (::text::Source{context, source})

// How a window puts a source into words: its translation in the language in use.
using Translator = std::function<std::string(const Source& source)>;
// The program's own Chinese: each source as it is written.
Translator Untranslated();

// A text as the program holds it until a window shows it: sources with their arguments for
// %1, %2 ..., and texts that are never translated (a name, a number, an address), one after
// the other. It is put into words only when it is shown, so the same record line reads in
// whichever language the window uses then, and a translation puts the arguments in its own
// word order.
class Phrase {
 public:
  Phrase() = default;
  Phrase(Source source);  // NOLINT(google-explicit-constructor): a source is a whole phrase
  static Phrase Verbatim(std::string text);
  // `message`, a text framed with blanks for a box of its own, as one piece of a line: each
  // of its lines without the blanks at its ends, joined by `separator`, empty ones left out.
  static Phrase OneLine(Phrase message, Phrase separator);

  // The next %n of the last source added, filled with `value`.
  Phrase arg(Phrase value) const&;
  Phrase arg(Phrase value) &&;
  Phrase arg(std::string verbatim) const&;
  Phrase arg(std::string verbatim) &&;

  // Makes this phrase `text` as it stands, in the storage it already has: a counter set on
  // every datagram received then costs no allocation.
  void setVerbatim(std::string_view text);

  Phrase& operator+=(Phrase next);
  Phrase& operator+=(std::string verbatim);

  // In words: each source as `translate` gives it.
  std::string in(const Translator& translate) const;
  // In the program's own Chinese, as the sources are written.
  std::string chinese() const;
  bool empty() const { return pieces_.empty(); }

  friend bool operator==(const Phrase&, const Phrase&) = default;

 private:
  struct Piece {
    enum class Kind { Source, Verbatim, OneLine };
    Kind kind = Kind::Verbatim;
    Source source{"", {}};
    std::string verbatim;
    // The values of the %n of a source; the message and the separator of a line made one.
    std::vector<Phrase> args;

    bool operator==(const Piece& other) const;
  };
  std::vector<Piece> pieces_;
};

Phrase operator+(Phrase first, Phrase second);
Phrase operator+(Phrase first, std::string second);

// What a test compares most: the phrase in Chinese.
bool operator==(const Phrase& phrase, std::string_view chinese);
bool operator==(const Phrase& phrase, const Source& source);
std::ostream& operator<<(std::ostream& out, const Phrase& phrase);

// `phrases` one after the other, `separator` between each two.
Phrase Joined(const std::vector<Phrase>& phrases, const Phrase& separator);

}  // namespace text
