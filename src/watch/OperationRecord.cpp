#include "watch/OperationRecord.h"

#include <cstdio>

#include "text/ControlEscapes.h"
#include "watch/Texts.h"

namespace watch {
namespace {

// Without this mark, the spreadsheet programs most operators open a CSV file with read it
// in the PC's legacy code page and turn the Chinese into garbage.
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string Words(const text::Phrase& phrase, const text::Translator& translate) {
  return text::WithControlsEscaped(phrase.in(translate));
}

}  // namespace

void OperationRecord::add(const artnet::LocalTime& time, text::Phrase kind, text::Phrase text) {
  lines_.push_back({time, std::move(kind), std::move(text)});
}

std::string TimeText(const artnet::LocalTime& time) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", time.year, time.month, time.day,
                time.hour, time.minute, time.second);
  return text;
}

std::string LineText(const RecordLine& line, const text::Translator& translate) {
  return TimeText(line.time)
      .append("  ")
      .append(Words(line.kind, translate))
      .append("  ")
      .append(Words(line.text, translate));
}

std::string RecordAsText(const std::vector<RecordLine>& lines, const text::Translator& translate) {
  std::string text;
  for (const RecordLine& line : lines)
    text.append(LineText(line, translate)).append("\n");
  return text;
}

std::string RecordAsCsv(const std::vector<RecordLine>& lines, const text::Translator& translate) {
  std::string text(kUtf8ByteOrderMark);
  text.append(text::Phrase(texts::kCsvHeader).in(translate)).append("\r\n");
  for (const RecordLine& line : lines) {
    text.append(CsvField(TimeText(line.time)))
        .append(",")
        .append(CsvField(Words(line.kind, translate)))
        .append(",")
        .append(CsvField(Words(line.text, translate)))
        .append("\r\n");
  }
  return text;
}

}  // namespace watch
