#include "text/Phrase.h"

#include <algorithm>
#include <cstring>
#include <ostream>
#include <utility>

#include "text/TextFill.h"

namespace text {

namespace {

std::string OneLineOf(const std::string& message, const std::string& separator) {
  std::string line;
  for (std::size_t start = 0; start <= message.size();) {
    const std::size_t end = std::min(message.find('\n', start), message.size());
    const std::string_view part = std::string_view(message).substr(start, end - start);
    const std::size_t first = part.find_first_not_of(' ');
    if (first != std::string_view::npos) {
      if (!line.empty()) line += separator;
      line += part.substr(first, part.find_last_not_of(' ') - first + 1);
    }
    start = end + 1;
  }
  return line;
}

}  // namespace

Translator Untranslated() {
  return [](const Source& source) { return std::string(source.text); };
}

bool Phrase::Piece::operator==(const Piece& other) const {
  if (kind != other.kind || args != other.args) return false;
  if (kind != Kind::Source) return verbatim == other.verbatim;
  return source.text == other.source.text && std::strcmp(source.context, other.source.context) == 0;
}

Phrase::Phrase(Source source) {
  Piece piece;
  piece.kind = Piece::Kind::Source;
  piece.source = source;
  pieces_.push_back(std::move(piece));
}

Phrase Phrase::Verbatim(std::string text) {
  Phrase phrase;
  Piece piece;
  piece.verbatim = std::move(text);
  phrase.pieces_.push_back(std::move(piece));
  return phrase;
}

void Phrase::setVerbatim(std::string_view text) {
  if (pieces_.size() != 1) pieces_.resize(1);
  Piece& piece = pieces_.front();
  piece.kind = Piece::Kind::Verbatim;
  piece.verbatim.assign(text);
  piece.args.clear();
}

Phrase Phrase::OneLine(Phrase message, Phrase separator) {
  Phrase phrase;
  Piece piece;
  piece.kind = Piece::Kind::OneLine;
  piece.args = {std::move(message), std::move(separator)};
  phrase.pieces_.push_back(std::move(piece));
  return phrase;
}

Phrase Phrase::arg(Phrase value) const& {
  return Phrase(*this).arg(std::move(value));
}

Phrase Phrase::arg(Phrase value) && {
  if (!pieces_.empty()) pieces_.back().args.push_back(std::move(value));
  return std::move(*this);
}

Phrase Phrase::arg(std::string verbatim) const& {
  return arg(Verbatim(std::move(verbatim)));
}

Phrase Phrase::arg(std::string verbatim) && {
  return std::move(*this).arg(Verbatim(std::move(verbatim)));
}

Phrase& Phrase::operator+=(Phrase next) {
  for (Piece& piece : next.pieces_)
    pieces_.push_back(std::move(piece));
  return *this;
}

Phrase& Phrase::operator+=(std::string verbatim) {
  return *this += Verbatim(std::move(verbatim));
}

std::string Phrase::in(const Translator& translate) const {
  std::string words;
  for (const Piece& piece : pieces_) {
    if (piece.kind == Piece::Kind::OneLine) {
      words += OneLineOf(piece.args[0].in(translate), piece.args[1].in(translate));
      continue;
    }
    std::string pattern =
        piece.kind == Piece::Kind::Source ? translate(piece.source) : piece.verbatim;
    if (piece.args.empty()) {
      words += pattern;
      continue;
    }
    std::vector<std::string> values;
    values.reserve(piece.args.size());
    for (const Phrase& value : piece.args)
      values.push_back(value.in(translate));
    words += Fill(pattern, values);
  }
  return words;
}

std::string Phrase::chinese() const {
  return in(Untranslated());
}

Phrase operator+(Phrase first, Phrase second) {
  first += std::move(second);
  return first;
}

Phrase operator+(Phrase first, std::string second) {
  first += std::move(second);
  return first;
}

bool operator==(const Phrase& phrase, std::string_view chinese) {
  return phrase.chinese() == chinese;
}

bool operator==(const Phrase& phrase, const Source& source) {
  return phrase == Phrase(source);
}

std::ostream& operator<<(std::ostream& out, const Phrase& phrase) {
  return out << phrase.chinese();
}

Phrase Joined(const std::vector<Phrase>& phrases, const Phrase& separator) {
  Phrase joined;
  for (std::size_t i = 0; i < phrases.size(); ++i) {
    if (i > 0) joined += separator;
    joined += phrases[i];
  }
  return joined;
}

}  // namespace text
