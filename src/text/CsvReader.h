#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace text {

// One record of a CSV file: its fields, and the line it starts on (from 1), so that a fault
// can be told where a person finds it in the spreadsheet.
struct CsvRecord {
  int line = 0;
  std::vector<std::string> fields;
};

// A CSV file cannot be read: a quoted field that never ends, on the line it starts.
struct CsvFault {
  int line = 0;
};

// The records of a CSV file as a spreadsheet writes it: UTF-8 with or without its byte
// order mark, fields separated by commas or, as spreadsheets in many locales write them,
// semicolons (the header line tells which: the one it has more of outside quotes), quoted
// fields with their quotes doubled, lines ending in LF, CR LF or CR. Blank lines are left
// out; the lines of the others still count.
std::variant<std::vector<CsvRecord>, CsvFault> ReadCsv(std::string_view file);

}  // namespace text
