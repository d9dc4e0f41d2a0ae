/*
 * Writes the watch's controller list as a table, a JSON array or CSV. Table and Json both walk the
 * rows in address order from ByAddress and take each cell's text from watch::CellText, translated,
 * at `now`; CSV is left wholly to watch::ListAsCsv.
 */
#include "cli/NodeListText.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "cli/TerminalWidth.h"
#include "watch/ControllerColumns.h"
#include "watch/ControllerListCsv.h"
#include "watch/NodeSettings.h"
#include "watch/Texts.h"

namespace cli {
namespace {

using watch::Column;

constexpr std::array kTableColumns{Column::Address,   Column::Serial,    Column::Mac,
                                   Column::BindIndex, Column::ShortName, Column::LongName,
                                   Column::Style,     Column::WorkMode,  Column::PortAddresses};

// Returns pointers into the list, so the list must stay unchanged while they are used. Ties on
// address are broken by bind index, and stable_sort keeps the list's own order for rows equal in
// both.
std::vector<const watch::ControllerRow*> ByAddress(const watch::ControllerList& list) {
  std::vector<const watch::ControllerRow*> rows;
  for (const watch::ControllerRow& row : list.rows())
    rows.push_back(&row);
  std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) {
    return std::pair(watch::SortNumber(*a, Column::Address), a->identity.bindIndex) <
           std::pair(watch::SortNumber(*b, Column::Address), b->identity.bindIndex);
  });
  return rows;
}

std::string Table(const watch::ControllerList& list, watch::Instant now,
                  const text::Translator& translate) {
  std::vector<std::vector<std::string>> lines;
  std::vector<std::string> titles;
  for (const Column column : kTableColumns)
    titles.push_back(
        text::Phrase(watch::texts::kColumns[static_cast<std::size_t>(column)]).in(translate));
  lines.push_back(titles);
  for (const watch::ControllerRow* row : ByAddress(list)) {
    std::vector<std::string> cells;
    for (const Column column : kTableColumns)
      cells.push_back(watch::CellText(list, *row, column, now).in(translate));
    lines.push_back(cells);
  }
  // Each column is as wide as its widest cell, title included, measured by TerminalWidth rather
  // than by string size.
  std::vector<std::size_t> widths(kTableColumns.size(), 0);
  for (const auto& cells : lines)
    for (std::size_t i = 0; i < cells.size(); ++i)
      widths[i] = std::max(widths[i], TerminalWidth(cells[i]));
  std::string text;
  for (const auto& cells : lines) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i)
      line += i + 1 < cells.size() ? PaddedTo(cells[i], widths[i]) + "  " : cells[i];
    // Cuts the trailing spaces that padded empty cells leave; a line of spaces only becomes empty,
    // since npos + 1 is 0.
    text += line.substr(0, line.find_last_not_of(' ') + 1) + "\n";
  }
  return text;
}

// Empty text becomes JSON null, so a missing serial, MAC, kind or mode reads null rather than "".
nlohmann::ordered_json TextOrNull(const std::string& text) {
  return text.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(text);
}

std::string Json(const watch::ControllerList& list, watch::Instant now,
                 const text::Translator& translate) {
  nlohmann::ordered_json nodes = nlohmann::ordered_json::array();
  for (const watch::ControllerRow* row : ByAddress(list)) {
    const auto cell = [&](Column column) {
      return watch::CellText(list, *row, column, now).in(translate);
    };
    nlohmann::ordered_json ports = nlohmann::ordered_json::array();
    for (const watch::PortShown& port : watch::PortsOf(*row)) {
      ports.push_back({{"port", port.number},
                       {"direction", port.output ? "output" : "input"},
                       {"portAddress", port.address.text()},
                       {"value", port.address.value()}});
    }
    // address and bindIndex come straight from the identity; the names, kind and mode are the
    // translated cell texts.
    nodes.push_back({{"address", row->identity.address},
                     {"serial", TextOrNull(row->identity.serial)},
                     {"mac", TextOrNull(row->identity.mac)},
                     {"bindIndex", row->identity.bindIndex},
                     {"shortName", cell(Column::ShortName)},
                     {"longName", cell(Column::LongName)},
                     {"makers", !watch::IsOtherMakersNode(*row)},
                     {"kind", TextOrNull(cell(Column::Style))},
                     {"mode", TextOrNull(cell(Column::WorkMode))},
                     {"ports", ports}});
  }
  // Two-space indent, no ASCII escaping; invalid UTF-8 in a name is replaced instead of making
  // dump throw.
  return nodes.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace

std::string NodeListText(const watch::ControllerList& list, Format format, watch::Instant now,
                         const text::Translator& translate) {
  switch (format) {
    case Format::Table:
      return Table(list, now, translate);
    case Format::Json:
      return Json(list, now, translate);
    case Format::Csv:
      return watch::ListAsCsv(list, now, translate);
  }
  // Reached only for a Format outside the enumerators, and gives empty text.
  return {};
}

}  // namespace cli
