#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "artnet/Ipv4.h"
#include "text/Phrase.h"

// A patch sheet: the lighting designer's table of the rig, one row per box, each with the
// settings that box is to take, as a CSV file from a spreadsheet or a JSON array.
namespace fleet {

// How a row names its box: the maker's controllers by serial, another maker's node by its
// MAC address or by the address it answers from now.
enum class SheetKeyKind { Serial, Mac, Address };
struct SheetKey {
  SheetKeyKind kind = SheetKeyKind::Serial;
  // Eight digits; "00:1a:2b:3c:4d:5e"; a dotted address.
  std::string value;
  bool operator==(const SheetKey&) const = default;
};

// What a row asks of its box. A setting without a value (an empty cell, or a key left out
// of a JSON object) is left as the box has it.
struct SheetSettings {
  std::optional<std::string> shortName;  // UTF-8
  std::optional<std::string> longName;
  std::optional<artnet::Ipv4> ip;  // with a mask, or neither
  std::optional<artnet::Ipv4> mask;
  std::optional<int> net;
  std::optional<int> subNet;
  // Each port's universe within the Sub-Net, 0 to 15.
  std::array<std::optional<int>, 4> inPorts{};
  std::array<std::optional<int>, 4> outPorts{};
  // The maker's controllers only.
  std::optional<int> workMode;
  std::optional<int> pixelIc;  // the chip code
  std::optional<int> refreshHz;
  std::optional<bool> dhcp;
  std::optional<int> spiData;
  std::optional<int> spiClock;
  std::optional<int> breakTime;
  std::optional<int> breakDelay;
  std::optional<int> dmxRefreshHz;
  bool operator==(const SheetSettings&) const = default;
};

struct SheetRow {
  // Where the technician finds it: the line of the CSV file, or the place in the JSON
  // array counted from 1.
  int row = 0;
  SheetKey key;
  SheetSettings settings;
};

// A fault of the sheet: its row (0 for the sheet as a whole) and column (empty for the row
// as a whole), and what is wrong, in the operator's words.
struct SheetError {
  int row = 0;
  std::string column;
  text::Phrase message;
};

struct ReadSheetResult {
  std::vector<SheetRow> rows;  // only when there is no error
  std::vector<SheetError> errors;
};

// Reads a patch sheet: a JSON array of objects (the file starts with "["), otherwise CSV
// whose first row names the columns, in any order and case. Every fault is found, not only
// the first; a sheet with any is refused whole. Two rows for one box, or two boxes given one
// address, are faults too.
ReadSheetResult ReadPatchSheet(std::string_view contents);

// A serial as a person writes it ("12345", "00012345", "SN:12345") as the eight digits the
// program tells controllers apart by; nothing for anything else.
std::optional<std::string> SerialDigits(std::string_view text);

// "第 3 行，“ip”列：..." as the operator is told a fault.
text::Phrase SheetErrorText(const SheetError& error);

}  // namespace fleet
