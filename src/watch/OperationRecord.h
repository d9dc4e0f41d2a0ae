#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "artnet/LocalTime.h"
#include "text/Phrase.h"

namespace watch {

// One line of the record: when, what kind (command, check, finding) and what. The line is
// put into words when it is shown or saved, in the language in use then.
struct RecordLine {
  artnet::LocalTime time;
  text::Phrase kind;
  text::Phrase text;
};

// What happened in this session, in order: every command sent, every check of a write and
// every finding of the network doctor. It lives in memory; nothing is written to disk
// unless the operator saves it.
class OperationRecord {
 public:
  void add(const artnet::LocalTime& time, text::Phrase kind, text::Phrase text);
  const std::vector<RecordLine>& lines() const { return lines_; }

 private:
  std::vector<RecordLine> lines_;
};

// "2026-12-12 14:30:45"
std::string TimeText(const artnet::LocalTime& time);
// "2026-12-12 14:30:45  命令  ...", in the words `translate` gives. A line holds names and
// addresses from the network: whatever they hold, it stays one line.
std::string LineText(const RecordLine& line, const text::Translator& translate);
// LineText of each, each ending in a line feed.
std::string RecordAsText(const std::vector<RecordLine>& lines, const text::Translator& translate);
// A header row, then time, kind and text, quoted where they need it.
std::string RecordAsCsv(const std::vector<RecordLine>& lines, const text::Translator& translate);

}  // namespace watch
