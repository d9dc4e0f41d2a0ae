#include "text/CsvReader.h"

#include <algorithm>

#include "text/CsvField.h"

namespace text {
namespace {

// The separator the first line uses most, outside quotes.
char SeparatorOf(std::string_view file) {
  std::size_t commas = 0;
  std::size_t semicolons = 0;
  bool quoted = false;
  for (const char c : file) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\n' || c == '\r') break;
    if (c == ',') ++commas;
    if (c == ';') ++semicolons;
  }
  return semicolons > commas ? ';' : ',';
}

bool Blank(const std::vector<std::string>& fields) {
  return std::all_of(fields.begin(), fields.end(), [](const std::string& field) {
    return field.find_first_not_of(" \t") == std::string::npos;
  });
}

}  // namespace

std::variant<std::vector<CsvRecord>, CsvFault> ReadCsv(std::string_view file) {
  if (file.starts_with(kUtf8ByteOrderMark)) file.remove_prefix(kUtf8ByteOrderMark.size());
  const char separator = SeparatorOf(file);
  std::vector<CsvRecord> records;
  CsvRecord record{1, {}};
  std::string field;
  int line = 1;
  int quoteStartedOn = 0;
  bool quoted = false;
  const auto endRecord = [&] {
    record.fields.push_back(std::move(field));
    field.clear();
    if (!Blank(record.fields)) records.push_back(std::move(record));
    record = CsvRecord{line, {}};
  };
  for (std::size_t i = 0; i < file.size(); ++i) {
    const char c = file[i];
    if (quoted) {
      if (c == '"' && i + 1 < file.size() && file[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        // A line break inside quotes belongs to the field; the lines still count.
        if (c == '\n' || (c == '\r' && (i + 1 >= file.size() || file[i + 1] != '\n'))) ++line;
        field += c;
      }
      continue;
    }
    if (c == '"') {
      quoted = true;
      quoteStartedOn = line;
    } else if (c == separator) {
      record.fields.push_back(std::move(field));
      field.clear();
    } else if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < file.size() && file[i + 1] == '\n') ++i;
      ++line;
      endRecord();
    } else {
      field += c;
    }
  }
  if (quoted) return CsvFault{quoteStartedOn};
  if (!field.empty() || !record.fields.empty()) endRecord();
  return records;
}

}  // namespace text
