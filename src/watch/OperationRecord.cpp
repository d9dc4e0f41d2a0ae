#include "watch/OperationRecord.h"

#include <cstdio>

#include "text/ControlEscapes.h"
#include "text/CsvField.h"
#include "watch/Texts.h"

namespace watch {
namespace {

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
  std::string text(text::kUtf8ByteOrderMark);
  text.append(text::Phrase(texts::kCsvHeader).in(translate)).append("\r\n");
  for (const RecordLine& line : lines) {
    text.append(text::CsvField(TimeText(line.time)))
        .append(",")
        .append(text::CsvField(Words(line.kind, translate)))
        .append(",")
        .append(text::CsvField(Words(line.text, translate)))
        .append("\r\n");
  }
  return text;
}

}  // namespace watch
