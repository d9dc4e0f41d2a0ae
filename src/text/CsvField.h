#pragma once

#include <string>
#include <string_view>

namespace text {

// A field of a CSV file: as it stands, or in double quotes (its quotes doubled) where it
// holds a comma, a quote or a line break.
std::string CsvField(std::string_view text);

// Without this mark, the spreadsheet programs most operators open a CSV file with read it
// in the PC's legacy code page and turn the Chinese into garbage.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace text
