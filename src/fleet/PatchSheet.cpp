#include "fleet/PatchSheet.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>

#include "artnet/PortAddress.h"
#include "fleet/SettingChecks.h"
#include "fleet/Texts.h"
#include "session/ListContents.h"
#include "session/SettingRules.h"
#include "text/CsvReader.h"
#include "watch/NodeSettings.h"
#include "watch/Texts.h"

namespace fleet {
namespace {

using Json = nlohmann::json;

// The columns a sheet may have, by the names its first row (or a JSON object's keys) gives.
enum class Column {
  Serial,
  Mac,
  Address,
  ShortName,
  LongName,
  Ip,
  Mask,
  Net,
  SubNet,
  In1,
  In2,
  In3,
  In4,
  Out1,
  Out2,
  Out3,
  Out4,
  Mode,
  Chip,
  Refresh,
  Dhcp,
  SpiData,
  SpiClock,
  BreakTime,
  BreakDelay,
  DmxRefresh,
};

struct ColumnName {
  Column column;
  std::string_view name;
  text::Source label;
  // Only the maker's controllers take it.
  bool makersOnly = false;
};

constexpr std::array kColumns{
    ColumnName{Column::Serial, "serial", texts::kSerialLabel},
    ColumnName{Column::Mac, "mac", texts::kMacLabel},
    ColumnName{Column::Address, "address", texts::kAddressLabel},
    ColumnName{Column::ShortName, "short_name", watch::texts::kShortName},
    ColumnName{Column::LongName, "long_name", watch::texts::kLongName},
    ColumnName{Column::Ip, "ip", watch::texts::kIpAddress},
    ColumnName{Column::Mask, "mask", watch::texts::kMask},
    ColumnName{Column::Net, "net", watch::texts::kNet},
    ColumnName{Column::SubNet, "subnet", watch::texts::kSubNet},
    ColumnName{Column::In1, "in1", watch::texts::kInPort},
    ColumnName{Column::In2, "in2", watch::texts::kInPort},
    ColumnName{Column::In3, "in3", watch::texts::kInPort},
    ColumnName{Column::In4, "in4", watch::texts::kInPort},
    ColumnName{Column::Out1, "out1", watch::texts::kOutPort},
    ColumnName{Column::Out2, "out2", watch::texts::kOutPort},
    ColumnName{Column::Out3, "out3", watch::texts::kOutPort},
    ColumnName{Column::Out4, "out4", watch::texts::kOutPort},
    ColumnName{Column::Mode, "mode", watch::texts::kWorkModeField, true},
    ColumnName{Column::Chip, "chip", watch::texts::kPixelIc, true},
    ColumnName{Column::Refresh, "refresh", watch::texts::kRefresh, true},
    ColumnName{Column::Dhcp, "dhcp", texts::kDhcpLabel, true},
    ColumnName{Column::SpiData, "spi_data", texts::kSpiDataLabel, true},
    ColumnName{Column::SpiClock, "spi_clock", texts::kSpiClockLabel, true},
    ColumnName{Column::BreakTime, "break_time", texts::kBreakTimeLabel, true},
    ColumnName{Column::BreakDelay, "break_delay", texts::kBreakDelayLabel, true},
    ColumnName{Column::DmxRefresh, "dmx_refresh", texts::kDmxRefreshLabel, true},
};

const ColumnName* Named(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const auto found = std::find_if(kColumns.begin(), kColumns.end(),
                                  [&](const ColumnName& column) { return column.name == lower; });
  return found == kColumns.end() ? nullptr : &*found;
}

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

// One row's cells by column, as text; an empty one is left out.
using Cells = std::map<Column, std::string>;

// Reads one row's cells into its settings, each fault noted with the row and column.
class RowReader {
 public:
  RowReader(int row, const Cells& cells, std::vector<SheetError>& errors)
      : row_(row), cells_(cells), errors_(errors) {}

  std::optional<SheetRow> read() {
    SheetRow sheetRow{row_, {}, {}};
    if (!readKey(sheetRow.key)) return std::nullopt;
    const bool makers = sheetRow.key.kind == SheetKeyKind::Serial;
    for (const auto& [column, cell] : cells_) {
      const ColumnName& named = NameOf(column);
      if (named.makersOnly && !makers)
        fault(column, text::Phrase(texts::kSheetMakersOnly).arg(Label(named)));
    }
    SheetSettings& settings = sheetRow.settings;
    settings.shortName = name(Column::ShortName, makers, false);
    settings.longName = name(Column::LongName, makers, true);
    settings.net =
        integer(Column::Net, 0, makers ? LastPosition(session::NetAddressItems()) : 0x7F);
    settings.subNet = integer(Column::SubNet, 0, 0x0F);
    constexpr std::array inputs{Column::In1, Column::In2, Column::In3, Column::In4};
    constexpr std::array outputs{Column::Out1, Column::Out2, Column::Out3, Column::Out4};
    for (std::size_t port = 0; port < 4; ++port) {
      settings.inPorts[port] = universe(inputs[port], settings);
      settings.outPorts[port] = universe(outputs[port], settings);
    }
    readAddress(settings, makers);
    if (makers) readMakersOwn(settings);
    return before_ == errors_.size() ? std::optional(sheetRow) : std::nullopt;
  }

 private:
  static const ColumnName& NameOf(Column column) {
    return *std::find_if(kColumns.begin(), kColumns.end(),
                         [&](const ColumnName& named) { return named.column == column; });
  }

  // The setting a column holds, for a message about that column: the message's place names
  // the column already.
  static text::Phrase Label(const ColumnName& named) { return named.label; }
  // Another column, named with its setting.
  static text::Phrase OtherColumn(const ColumnName& named) {
    return text::Phrase(texts::kFieldNamed).arg(std::string(named.name)).arg(named.label);
  }

  const std::string* cell(Column column) const {
    const auto found = cells_.find(column);
    return found == cells_.end() ? nullptr : &found->second;
  }

  void fault(Column column, text::Phrase message) {
    errors_.push_back({row_, std::string(NameOf(column).name), std::move(message)});
  }

  bool readKey(SheetKey& key) {
    std::vector<Column> given;
    for (const Column column : {Column::Serial, Column::Mac, Column::Address})
      if (cell(column)) given.push_back(column);
    if (given.size() != 1) {
      errors_.push_back(
          {row_, "", text::Phrase(given.empty() ? texts::kSheetNoKey : texts::kSheetTwoKeys)});
      return false;
    }
    const std::string& value = *cell(given.front());
    switch (given.front()) {
      case Column::Serial:
        return serial(value, key);
      case Column::Mac:
        return mac(value, key);
      default: {
        const auto address = artnet::Ipv4::Parse(value);
        if (!address)
          fault(Column::Address,
                text::Phrase(texts::kNotAddress).arg(Label(NameOf(Column::Address))));
        key = {SheetKeyKind::Address, address ? address->text() : ""};
        return address.has_value();
      }
    }
  }

  bool serial(const std::string& value, SheetKey& key) {
    const auto digits = SerialDigits(value);
    if (!digits) {
      fault(Column::Serial, text::Phrase(texts::kSheetNotSerial).arg(value));
      return false;
    }
    key = {SheetKeyKind::Serial, *digits};
    return true;
  }

  // Six pairs of hexadecimal digits between colons or hyphens.
  bool mac(const std::string& value, SheetKey& key) {
    std::string text;
    bool good = value.size() == 17;
    for (std::size_t i = 0; good && i < value.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(value[i]);
      if (i % 3 == 2) {
        good = c == ':' || c == '-';
        text += ':';
      } else {
        good = std::isxdigit(c) != 0;
        text += static_cast<char>(std::tolower(c));
      }
    }
    if (!good) {
      fault(Column::Mac, text::Phrase(texts::kSheetNotMac).arg(value));
      return false;
    }
    key = {SheetKeyKind::Mac, text};
    return true;
  }

  std::optional<std::string> name(Column column, bool makers, bool longName) {
    const std::string* value = cell(column);
    if (!value) return std::nullopt;
    const std::optional<text::Phrase> refused =
        makers ? NameFault(Label(NameOf(column)), *value,
                           longName ? session::kLongNameLimit : session::kShortNameLimit)
               : watch::NodeNameFault(*value, longName);
    if (refused) {
      fault(column, *refused);
      return std::nullopt;
    }
    return *value;
  }

  std::optional<long long> number(Column column) {
    const std::string* value = cell(column);
    if (!value) return std::nullopt;
    const bool digits =
        value->size() <= 9 &&
        std::all_of(value->begin(), value->end(), [](unsigned char c) { return std::isdigit(c); });
    if (!digits) {
      fault(column, text::Phrase(texts::kNotInteger).arg(Label(NameOf(column))));
      return std::nullopt;
    }
    return std::stoll(*value);
  }

  std::optional<int> integer(Column column, int lowest, int highest) {
    const auto value = number(column);
    if (!value) return std::nullopt;
    if (auto refused = RangeFault(Label(NameOf(column)), *value, *cell(column), lowest, highest)) {
      fault(column, *refused);
      return std::nullopt;
    }
    return static_cast<int>(*value);
  }

  // A number of a list the window offers: `position` finds its entry.
  std::optional<int> listed(Column column, std::optional<int> (*position)(int),
                            text::Source refusal, const text::Phrase& offered = {}) {
    const auto value = number(column);
    if (!value) return std::nullopt;
    if (*value > std::numeric_limits<int>::max() || !position(static_cast<int>(*value))) {
      fault(column,
            text::Phrase(refusal).arg(Label(NameOf(column))).arg(*cell(column)).arg(offered));
      return std::nullopt;
    }
    return static_cast<int>(*value);
  }

  // A port's universe: 0 to 15 within the box's Sub-Net, or a whole Port-Address
  // "Net:Sub:Uni", which gives the box's Net and Sub-Net where the row does not, and must
  // agree with them where it does: the ports of a box share them.
  std::optional<int> universe(Column column, SheetSettings& settings) {
    const std::string* value = cell(column);
    if (!value) return std::nullopt;
    if (value->find(':') == std::string::npos) return integer(column, 0, 0x0F);
    const auto address = artnet::PortAddress::Parse(*value);
    if (!address) {
      fault(column,
            text::Phrase(texts::kSheetNotPortAddress).arg(Label(NameOf(column))).arg(*value));
      return std::nullopt;
    }
    if (settings.net.value_or(address->net) != address->net ||
        settings.subNet.value_or(address->subNet) != address->subNet) {
      fault(column, text::Phrase(texts::kSheetOtherSubNet)
                        .arg(Label(NameOf(column)))
                        .arg(*value)
                        .arg(std::to_string(settings.net.value_or(address->net)))
                        .arg(std::to_string(settings.subNet.value_or(address->subNet))));
      return std::nullopt;
    }
    settings.net = address->net;
    settings.subNet = address->subNet;
    return address->universe;
  }

  void readAddress(SheetSettings& settings, bool makers) {
    const std::string* ip = cell(Column::Ip);
    const std::string* mask = cell(Column::Mask);
    if (!ip && !mask) return;
    if (!ip || !mask) {
      const Column missing = ip ? Column::Mask : Column::Ip;
      fault(missing, text::Phrase(texts::kWithoutOther)
                         .arg(OtherColumn(NameOf(ip ? Column::Ip : Column::Mask)))
                         .arg(OtherColumn(NameOf(missing))));
      return;
    }
    const auto address = artnet::Ipv4::Parse(*ip);
    const auto netmask = artnet::Ipv4::Parse(*mask);
    if (!address)
      fault(Column::Ip, text::Phrase(texts::kNotAddress).arg(Label(NameOf(Column::Ip))));
    if (!netmask)
      fault(Column::Mask, text::Phrase(texts::kNotAddress).arg(Label(NameOf(Column::Mask))));
    if (!address || !netmask) return;
    if (makers) {
      if (auto refused = FirstOctetFault(Label(NameOf(Column::Ip)), *address))
        return fault(Column::Ip, *refused);
      if (auto refused = MaskFault(Label(NameOf(Column::Mask)), *netmask, *address))
        return fault(Column::Mask, *refused);
    } else if (!artnet::IsHostAddress(*address, *netmask)) {
      return fault(Column::Ip, text::Phrase(watch::texts::kNodeIpInvalid));
    }
    settings.ip = address;
    settings.mask = netmask;
  }

  void readMakersOwn(SheetSettings& settings) {
    settings.workMode = integer(Column::Mode, 0, LastPosition(session::WorkStyleItems()));
    settings.pixelIc = listed(Column::Chip, ChipPosition, texts::kUnknownChip);
    settings.refreshHz = listed(Column::Refresh, RefreshPosition, texts::kUnknownRate, RatesText());
    settings.dmxRefreshHz =
        listed(Column::DmxRefresh, RefreshPosition, texts::kUnknownRate, RatesText());
    const int lastSpiPort = LastPosition(session::SpiPortItems());
    settings.spiData = integer(Column::SpiData, 0, lastSpiPort);
    settings.spiClock = integer(Column::SpiClock, 0, lastSpiPort);
    const NumberRange breakTimes = RangeOf(session::BreakTimeItems());
    const NumberRange breakDelays = RangeOf(session::BreakDelayItems());
    settings.breakTime = integer(Column::BreakTime, breakTimes.lowest, breakTimes.highest);
    settings.breakDelay = integer(Column::BreakDelay, breakDelays.lowest, breakDelays.highest);
    if (const std::string* dhcp = cell(Column::Dhcp)) {
      std::string lower = *dhcp;
      std::transform(lower.begin(), lower.end(), lower.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      if (lower == "true" || lower == "1" || lower == "yes" || lower == "on") {
        settings.dhcp = true;
      } else if (lower == "false" || lower == "0" || lower == "no" || lower == "off") {
        settings.dhcp = false;
      } else {
        fault(Column::Dhcp, text::Phrase(texts::kNotBoolean).arg(Label(NameOf(Column::Dhcp))));
      }
    }
    unreportedTogether();
  }

  // No reply shows the SPI order, the DMX timing or the DHCP switch, and each command sends
  // several of them at once: a row gives all six or none, as a profile holds them, so that
  // nothing goes to a box as a guess.
  void unreportedTogether() {
    constexpr std::array<Column, 6> kUnreported{Column::SpiData,    Column::SpiClock,
                                                Column::BreakTime,  Column::BreakDelay,
                                                Column::DmxRefresh, Column::Dhcp};
    const auto given = std::find_if(kUnreported.begin(), kUnreported.end(),
                                    [&](Column column) { return cell(column) != nullptr; });
    if (given == kUnreported.end()) return;
    std::vector<Column> missing;
    std::copy_if(kUnreported.begin(), kUnreported.end(), std::back_inserter(missing),
                 [&](Column column) { return cell(column) == nullptr; });
    if (missing.empty()) return;
    std::vector<text::Phrase> labels;
    for (const Column column : missing)
      labels.push_back(text::Phrase::Verbatim(std::string(NameOf(column).name)));
    fault(missing.front(), text::Phrase(texts::kSheetUnreportedTogether)
                               .arg(OtherColumn(NameOf(*given)))
                               .arg(text::Joined(labels, texts::kListSeparator)));
  }

  int row_;
  const Cells& cells_;
  std::vector<SheetError>& errors_;
  std::size_t before_ = errors_.size();
};

// The rows of a CSV sheet as cells by column; faults of the header or the file noted.
std::vector<std::pair<int, Cells>> CsvRows(std::string_view contents,
                                           std::vector<SheetError>& errors) {
  const auto read = text::ReadCsv(contents);
  if (const auto* fault = std::get_if<text::CsvFault>(&read)) {
    errors.push_back({fault->line, "", text::Phrase(texts::kSheetOpenQuote)});
    return {};
  }
  const auto& records = std::get<std::vector<text::CsvRecord>>(read);
  if (records.empty()) {
    errors.push_back({0, "", text::Phrase(texts::kSheetEmpty)});
    return {};
  }
  std::vector<std::optional<Column>> header;
  std::vector<Column> seen;
  for (const std::string& title : records.front().fields) {
    const std::string name = Trimmed(title);
    const ColumnName* column = Named(name);
    if (!column) {
      errors.push_back(
          {records.front().line, name, text::Phrase(texts::kSheetUnknownColumn).arg(name)});
    } else if (std::find(seen.begin(), seen.end(), column->column) != seen.end()) {
      errors.push_back(
          {records.front().line, name, text::Phrase(texts::kSheetColumnTwice).arg(name)});
    } else {
      seen.push_back(column->column);
    }
    header.push_back(column ? std::optional(column->column) : std::nullopt);
  }
  std::vector<std::pair<int, Cells>> rows;
  for (std::size_t i = 1; i < records.size(); ++i) {
    Cells cells;
    const auto& fields = records[i].fields;
    for (std::size_t field = 0; field < fields.size() && field < header.size(); ++field) {
      const std::string value = Trimmed(fields[field]);
      if (header[field] && !value.empty()) cells.emplace(*header[field], value);
    }
    if (fields.size() > header.size())
      errors.push_back({records[i].line, "", text::Phrase(texts::kSheetTooManyCells)});
    rows.emplace_back(records[i].line, std::move(cells));
  }
  return rows;
}

// The rows of a JSON sheet, an array of objects, as cells by column.
std::vector<std::pair<int, Cells>> JsonRows(std::string_view contents,
                                            std::vector<SheetError>& errors) {
  const Json document = Json::parse(contents, nullptr, false);
  if (document.is_discarded() || !document.is_array()) {
    errors.push_back({0, "", text::Phrase(texts::kSheetNotJsonArray)});
    return {};
  }
  std::vector<std::pair<int, Cells>> rows;
  int place = 0;
  for (const Json& object : document) {
    ++place;
    if (!object.is_object()) {
      errors.push_back({place, "", text::Phrase(texts::kSheetNotJsonObject)});
      continue;
    }
    Cells cells;
    for (const auto& [key, value] : object.items()) {
      const ColumnName* column = Named(key);
      if (!column) {
        errors.push_back({place, key, text::Phrase(texts::kSheetUnknownColumn).arg(key)});
        continue;
      }
      std::string text;
      if (value.is_string()) {
        text = Trimmed(value.get<std::string>());
      } else if (value.is_number_integer() || value.is_number_unsigned() || value.is_boolean()) {
        text = value.dump();
      } else if (!value.is_null()) {
        errors.push_back({place, key, text::Phrase(texts::kSheetNotCell).arg(key)});
        continue;
      }
      if (!text.empty()) cells.emplace(column->column, text);
    }
    rows.emplace_back(place, std::move(cells));
  }
  return rows;
}

std::string KeyText(const SheetKey& key) {
  return key.value;
}

}  // namespace

std::optional<std::string> SerialDigits(std::string_view text) {
  if (text.size() > 3 && (text.starts_with("SN:") || text.starts_with("sn:")))
    text.remove_prefix(3);
  const bool digits =
      !text.empty() && text.size() <= 8 &&
      std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
  if (!digits) return std::nullopt;
  return std::string(8 - text.size(), '0') + std::string(text);
}

ReadSheetResult ReadPatchSheet(std::string_view contents) {
  ReadSheetResult result;
  const std::string_view start =
      contents.substr(std::min(contents.find_first_not_of(" \t\r\n"), contents.size()));
  const auto rows =
      start.starts_with("[") ? JsonRows(contents, result.errors) : CsvRows(contents, result.errors);
  std::vector<SheetRow> read;
  for (const auto& [row, cells] : rows) {
    if (auto sheetRow = RowReader(row, cells, result.errors).read())
      read.push_back(std::move(*sheetRow));
  }
  // One box, one row; one address, one box.
  for (std::size_t i = 0; i < read.size(); ++i) {
    for (std::size_t earlier = 0; earlier < i; ++earlier) {
      if (read[i].key == read[earlier].key) {
        result.errors.push_back({read[i].row, "",
                                 text::Phrase(texts::kSheetSameBox)
                                     .arg(KeyText(read[i].key))
                                     .arg(std::to_string(read[earlier].row))});
      }
      if (read[i].settings.ip && read[i].settings.ip == read[earlier].settings.ip) {
        result.errors.push_back({read[i].row, "ip",
                                 text::Phrase(texts::kSheetSameIp)
                                     .arg(read[i].settings.ip->text())
                                     .arg(std::to_string(read[earlier].row))});
      }
    }
  }
  if (result.errors.empty()) result.rows = std::move(read);
  std::stable_sort(result.errors.begin(), result.errors.end(),
                   [](const SheetError& a, const SheetError& b) { return a.row < b.row; });
  return result;
}

text::Phrase SheetErrorText(const SheetError& error) {
  if (error.row == 0) return error.message;
  if (error.column.empty())
    return text::Phrase(texts::kSheetRowFault).arg(std::to_string(error.row)).arg(error.message);
  return text::Phrase(texts::kSheetCellFault)
      .arg(std::to_string(error.row))
      .arg(error.column)
      .arg(error.message);
}

}  // namespace fleet
