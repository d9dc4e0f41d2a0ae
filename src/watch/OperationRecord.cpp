#include "watch/OperationRecord.h"

#include <cstdio>

#include "text/ControlEscapes.h"
#include "watch/Language.h"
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

}  // namespace

void OperationRecord::add(const artnet::LocalTime& time, std::string_view kind, std::string text) {
  // A line holds names and addresses from the network: whatever they hold, it stays one line.
  lines_.push_back({time, text::WithControlsEscaped(kind), text::WithControlsEscaped(text)});
}

std::string TimeText(const artnet::LocalTime& time) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", time.year, time.month, time.day,
                time.hour, time.minute, time.second);
  return text;
}

std::string LineText(const RecordLine& line) {
  return TimeText(line.time).append("  ").append(line.kind).append("  ").append(line.text);
}

std::string RecordAsText(const std::vector<RecordLine>& lines) {
  std::string text;
  for (const RecordLine& line : lines)
    text.append(LineText(line)).append("\n");
  return text;
}

std::string RecordAsCsv(const std::vector<RecordLine>& lines) {
  std::string text(kUtf8ByteOrderMark);
  text.append(Say(texts::kCsvHeader)).append("\r\n");
  for (const RecordLine& line : lines) {
    text.append(CsvField(TimeText(line.time)))
        .append(",")
        .append(CsvField(line.kind))
        .append(",")
        .append(CsvField(line.text))
        .append("\r\n");
  }
  return text;
}

}  // namespace watch
