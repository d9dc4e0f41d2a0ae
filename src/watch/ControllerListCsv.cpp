#include "watch/ControllerListCsv.h"

#include "text/CsvField.h"
#include "watch/ControllerColumns.h"
#include "watch/Texts.h"

namespace watch {

std::string ListAsCsv(const ControllerList& list, Instant now, const text::Translator& translate) {
  std::string csv(text::kUtf8ByteOrderMark);
  const auto addRow = [&](auto cell) {
    for (int column = 0; column < kColumnCount; ++column) {
      if (column > 0) csv += ',';
      csv += text::CsvField(cell(static_cast<Column>(column)).in(translate));
    }
    csv += "\r\n";
  };
  addRow([](Column column) {
    return text::Phrase(texts::kColumns[static_cast<std::size_t>(column)]);
  });
  for (const ControllerRow& row : list.rows())
    addRow([&](Column column) { return CellText(list, row, column, now); });
  return csv;
}

}  // namespace watch
