/*
 * Turns a controller's ArtPollReply into a settings profile, writes a profile as a JSON file and
 * reads one back, lists what loading a profile would change on another controller, and fills the
 * main window's controls from it. Reading goes through FileReader, whose helpers throw Refused at
 * the first bad value. ReadProfile catches that and every library exception, so a caller gets
 * either a whole profile or only an error. One Key table names each setting in the file, in the
 * operator's messages and in the change list, so renaming a key here changes all three. ProfileOf
 * and ChangesFor decode the reply's bytes with the same masks.
 */
#include "fleet/Profile.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "artnet/PollReply.h"
#include "artnet/PollReplyBuffer.h"
#include "fleet/SettingChecks.h"
#include "fleet/Texts.h"
#include "session/DecimalText.h"
#include "session/ListContents.h"
#include "session/OctetRules.h"
#include "session/SettingRules.h"
#include "text/ControlEscapes.h"
#include "text/Gbk.h"
#include "watch/ControllerIdentity.h"
#include "watch/Texts.h"

namespace fleet {
namespace {

using artnet::PollReplyBuffer;
// Keeps the keys in the order they are written, so that "format" and "version" come first
// and a person reading the file finds the settings in the order of the window.
using Json = nlohmann::ordered_json;

// Must match exactly: ReadSettings refuses a file whose format text differs in any character.
constexpr std::string_view kFormat = "artnet-setup profile";
// The first format had no unreported settings; its files still load, and a profile without
// them is written in it, so that it reads back the same.
constexpr int kFirstVersion = 1;
// A file with a higher version is refused as unknown. ProfileJson writes this version only when
// the profile carries unreported settings.
constexpr int kVersion = 2;

// A setting's key in the file and its label in the window and the record.
struct Key {
  std::string_view name;
  text::Source label;
};

// The order of keys in a written file comes from ProfileJson, not from this table; these entries
// only pair each key with its label.
constexpr Key kShortNameKey{"shortName", watch::texts::kShortName};
constexpr Key kLongNameKey{"longName", watch::texts::kLongName};
constexpr Key kNetKey{"net", watch::texts::kNet};
constexpr Key kSubNetKey{"subNet", watch::texts::kSubNet};
constexpr Key kInPortsKey{"inPorts", watch::texts::kInPort};
constexpr Key kOutPortsKey{"outPorts", watch::texts::kOutPort};
constexpr Key kWorkModeKey{"workMode", watch::texts::kWorkModeField};
constexpr Key kPixelIcKey{"pixelIc", watch::texts::kPixelIc};
constexpr Key kRefreshKey{"refreshHz", watch::texts::kRefresh};
constexpr Key kDhcpKey{"dhcp", texts::kDhcpLabel};
constexpr Key kSpiDataKey{"spiData", texts::kSpiDataLabel};
constexpr Key kSpiClockKey{"spiClock", texts::kSpiClockLabel};
constexpr Key kBreakTimeKey{"breakTime", texts::kBreakTimeLabel};
constexpr Key kBreakDelayKey{"breakDelay", texts::kBreakDelayLabel};
constexpr Key kDmxRefreshKey{"dmxRefreshHz", texts::kDmxRefreshLabel};
constexpr Key kIpKey{"ip", watch::texts::kIpAddress};
constexpr Key kMaskKey{"mask", watch::texts::kMask};
constexpr Key kSerialKey{"serial", texts::kSerialLabel};
constexpr Key kFirmwareKey{"firmware", texts::kFirmwareLabel};
constexpr Key kDateKey{"date", texts::kDateLabel};

// The label of port `port` (0..3) of a list of four: "输入端口1".
text::Phrase PortLabel(text::Source label, std::size_t port) {
  // Ports are counted from 1 for the operator: port 2 gets the label followed by "3".
  return label + std::to_string(port + 1);
}

text::Phrase Named(std::string_view key, text::Phrase label) {
  // Both the file key and the window's label go into the message, so the operator can find the
  // field in either the file or the window.
  return text::Phrase(texts::kFieldNamed).arg(std::string(key)).arg(std::move(label));
}

text::Phrase Named(const Key& key) {
  return Named(key.name, key.label);
}

// The number a list entry shows ("40"), or 0 for a list without a selection, as the
// commands read it.
int SelectedNumber(const session::ComboModel& list) {
  // Any text DecimalValue cannot read becomes 0, not only an empty one.
  return static_cast<int>(session::DecimalValue(list.text()).value_or(0));
}

std::string NameIn(const PollReplyBuffer& reply, artnet::Field field) {
  // The field is cut at its first zero byte and decoded from GBK, so a reply's name is held as the
  // UTF-8 text a profile keeps.
  return text::GbkToUtf8(artnet::ZeroTerminated(reply.view(field)));
}

std::string TwoDigits(int value) {
  // Pads one-digit values with a zero: 7 gives "07", while 12 gives "12".
  std::string text = value < 10 ? "0" : "";
  return text.append(std::to_string(value));
}

// --- Reading a file ---------------------------------------------------------------------

// Thrown inside ReadProfile only, at the first fault of the file: a file is taken whole or
// not at all.
struct Refused {
  ProfileError error;
};

[[noreturn]] void Refuse(std::string_view field, text::Phrase message) {
  // The field is the file key, so the window can point at it; an empty field stands for the file
  // as a whole.
  throw Refused{ProfileError{std::string(field), std::move(message)}};
}

// The value of an integer number, or nothing for any other value (a number with a
// fraction or an exponent included). Beyond the range of long long it is the highest
// long long, which every range check refuses.
std::optional<long long> IntegerOf(const Json& value) {
  // nlohmann reports unsigned numbers as integers too, so the unsigned case must be tested first.
  // Otherwise get<long long> would wrap a value above the long long range to a negative number
  // instead of clamping it.
  if (value.is_number_unsigned()) {
    const auto number = value.get<unsigned long long>();
    return static_cast<long long>(
        std::min<unsigned long long>(number, std::numeric_limits<long long>::max()));
  }
  if (value.is_number_integer()) return value.get<long long>();
  return std::nullopt;
}

// Reads typed settings from the top-level object of a profile file. Each accessor either returns a
// value that has passed its check or throws Refused naming the key. It keeps a reference to the
// document, so it must not outlive it.
class FileReader {
 public:
  explicit FileReader(const Json& file) : file_(file) {}

  const Json* find(std::string_view key) const {
    const auto found = file_.find(key);
    // Returns a pointer into the document, valid while the document lives; null when the key is
    // absent.
    return found == file_.end() ? nullptr : &*found;
  }

  const Json& required(const Key& key) const {
    const Json* value = find(key.name);
    // Refuse never returns, so the dereference below is reached only for a key that was found.
    if (!value) Refuse(key.name, text::Phrase(texts::kMissing).arg(Named(key)));
    return *value;
  }

  std::string text(const Key& key) const { return Text(required(key), key); }

  bool boolean(const Key& key) const {
    const Json& value = required(key);
    if (!value.is_boolean()) Refuse(key.name, text::Phrase(texts::kNotBoolean).arg(Named(key)));
    return value.get<bool>();
  }

  std::string optionalText(const Key& key) const {
    const Json* value = find(key.name);
    // An absent key reads as empty text, but a key that is present and not a string is still
    // refused.
    return value ? Text(*value, key) : std::string();
  }

  // A name the session's write takes, by its own rule.
  std::string name(const Key& key, std::size_t limit) const {
    std::string utf8 = text(key);
    // The limit also selects which session check runs: the short-name limit picks the short-name
    // check, and any other limit picks the general one.
    if (auto fault = NameFault(Named(key), utf8, limit)) Refuse(key.name, std::move(*fault));
    return utf8;
  }

  int integer(const Key& key, int lowest, int highest) const {
    // Both bounds are inclusive.
    return InRange(required(key), key.name, Named(key), lowest, highest);
  }

  // An integer that one of the window's lists must offer: `position` finds its entry.
  int listed(const Key& key, std::optional<int> (*position)(int), text::Source refusal,
             const text::Phrase& offered = {}) const {
    const Json& value = required(key);
    const auto number = IntegerOf(value);
    if (!number) Refuse(key.name, text::Phrase(texts::kNotInteger).arg(Named(key)));
    // The range is checked before the cast: 4294967340 would otherwise become 44 as an int and
    // pass as a listed refresh rate.
    const bool fits =
        *number >= std::numeric_limits<int>::min() && *number <= std::numeric_limits<int>::max();
    if (!fits || !position(static_cast<int>(*number))) {
      // value.dump() shows the number as the file wrote it. `offered` lists the acceptable values
      // and stays empty when the caller gives none, as for the chip.
      Refuse(key.name, text::Phrase(refusal).arg(Named(key)).arg(value.dump()).arg(offered));
    }
    return static_cast<int>(*number);
  }

  // A list of four integers, each from 0 to `highest`.
  std::array<int, 4> fourIntegers(const Key& key, int highest) const {
    const Json& value = required(key);
    // The array's shape and element types are checked as a whole first, so [1, "2", 3, 4] gets the
    // list-level message rather than a per-port one.
    if (!value.is_array() || value.size() != 4 ||
        !std::all_of(value.begin(), value.end(), [](const Json& v) { return IntegerOf(v); })) {
      Refuse(key.name, text::Phrase(texts::kNotFourIntegers).arg(Named(key)));
    }
    std::array<int, 4> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      // Each port is range-checked under its own label, so a fault names the exact port: element 2
      // is reported as port 3.
      numbers[i] =
          InRange(value[i], key.name, Named(key.name, PortLabel(key.label, i)), 0, highest);
    }
    return numbers;
  }

  std::optional<artnet::Ipv4> address(const Key& key) const {
    const Json* value = find(key.name);
    // An absent address is not an error here; ReadAddresses has already made sure that ip and mask
    // are present or absent together.
    if (!value) return std::nullopt;
    const auto parsed =
        value->is_string() ? artnet::Ipv4::Parse(value->get<std::string>()) : std::nullopt;
    // A non-string value and unparsable text share one message.
    if (!parsed) Refuse(key.name, text::Phrase(texts::kNotAddress).arg(Named(key)));
    return parsed;
  }

 private:
  static std::string Text(const Json& value, const Key& key) {
    if (!value.is_string()) Refuse(key.name, text::Phrase(texts::kNotText).arg(Named(key)));
    return value.get<std::string>();
  }

  static int InRange(const Json& value, std::string_view field, const text::Phrase& named,
                     int lowest, int highest) {
    const auto number = IntegerOf(value);
    if (!number) Refuse(field, text::Phrase(texts::kNotInteger).arg(named));
    // The message quotes the JSON text of the value, so 18446744073709551615 is shown as written
    // even though IntegerOf clamped it.
    if (auto fault = RangeFault(named, *number, value.dump(), lowest, highest))
      Refuse(field, std::move(*fault));
    // RangeFault has confirmed the value lies between two ints, so the cast keeps it unchanged.
    return static_cast<int>(*number);
  }

  const Json& file_;
};

// Addresses are optional but come as a pair: one without the other is refused under the missing
// key. The ip is checked before the mask because the mask rule depends on the ip's first octet.
// Nothing is stored in the profile until both have passed.
void ReadAddresses(const FileReader& file, Profile& profile) {
  const bool hasIp = file.find(kIpKey.name) != nullptr;
  const bool hasMask = file.find(kMaskKey.name) != nullptr;
  if (hasIp != hasMask) {
    const Key& present = hasIp ? kIpKey : kMaskKey;
    const Key& missing = hasIp ? kMaskKey : kIpKey;
    Refuse(missing.name,
           text::Phrase(texts::kWithoutOther).arg(Named(present)).arg(Named(missing)));
  }
  const auto ip = file.address(kIpKey);
  // Reached when both keys are absent: the profile keeps no address and no mask.
  if (!ip) return;
  if (auto fault = FirstOctetFault(Named(kIpKey), *ip)) Refuse(kIpKey.name, std::move(*fault));
  const auto mask = file.address(kMaskKey);
  if (!mask) return;
  if (auto fault = MaskFault(Named(kMaskKey), *mask, *ip)) Refuse(kMaskKey.name, std::move(*fault));
  profile.ip = ip;
  profile.mask = mask;
}

UnreportedSettings ReadUnreported(const FileReader& file) {
  // The limits come from the window's own lists, so a value the lists do not offer is refused
  // while reading rather than when it is put into the panel.
  const int lastSpiPort = LastPosition(session::SpiPortItems());
  const NumberRange breakTimes = RangeOf(session::BreakTimeItems());
  const NumberRange breakDelays = RangeOf(session::BreakDelayItems());
  UnreportedSettings settings;
  settings.dhcp = file.boolean(kDhcpKey);
  settings.spiData = file.integer(kSpiDataKey, 0, lastSpiPort);
  settings.spiClock = file.integer(kSpiClockKey, 0, lastSpiPort);
  settings.breakTime = file.integer(kBreakTimeKey, breakTimes.lowest, breakTimes.highest);
  settings.breakDelay = file.integer(kBreakDelayKey, breakDelays.lowest, breakDelays.highest);
  // DMX refresh must be an exact list entry, not merely within range, and it is checked against
  // the same list as the reported refresh rate.
  settings.dmxRefreshHz =
      file.listed(kDmxRefreshKey, RefreshPosition, texts::kUnknownRate, RatesText());
  return settings;
}

// Checks run in a fixed order: object, format, version, then each setting as listed here. The
// first fault stops the read, so the field reported is the earliest bad one in this order, not in
// the file's order.
Profile ReadSettings(const Json& document) {
  if (!document.is_object()) Refuse("", text::Phrase(texts::kNotObject));
  const FileReader file(document);

  const Json* format = file.find("format");
  if (!format || !format->is_string() || format->get<std::string>() != kFormat) {
    Refuse("format", text::Phrase(texts::kNotProfile));
  }
  const Json* version = file.find("version");
  if (!version) Refuse("version", text::Phrase(texts::kNoVersion));
  const auto number = IntegerOf(*version);
  if (!number) Refuse("version", text::Phrase(texts::kVersionNotInteger));
  // Only versions 1 and 2 are taken.
  if (*number < kFirstVersion || *number > kVersion)
    Refuse("version", text::Phrase(texts::kUnknownVersion).arg(version->dump()));

  Profile profile;
  profile.shortName = file.name(kShortNameKey, session::kShortNameLimit);
  profile.longName = file.name(kLongNameKey, session::kLongNameLimit);
  // Sub-Net and every port share the last position of the port address list as their highest
  // value.
  profile.net = file.integer(kNetKey, 0, LastPosition(session::NetAddressItems()));
  profile.subNet = file.integer(kSubNetKey, 0, LastPosition(session::PortAddressItems()));
  profile.inPorts = file.fourIntegers(kInPortsKey, LastPosition(session::PortAddressItems()));
  profile.outPorts = file.fourIntegers(kOutPortsKey, LastPosition(session::PortAddressItems()));
  profile.workMode = file.integer(kWorkModeKey, 0, LastPosition(session::WorkStyleItems()));

  profile.pixelIc = file.listed(kPixelIcKey, ChipPosition, texts::kUnknownChip);
  profile.refreshHz = file.listed(kRefreshKey, RefreshPosition, texts::kUnknownRate, RatesText());
  // A version-1 file leaves unreported empty even if it has those keys; a version-2 file must have
  // all six.
  if (*number > kFirstVersion) profile.unreported = ReadUnreported(file);

  ReadAddresses(file, profile);
  // These three are information only: absent keys read as empty, and no check is made on their
  // contents.
  profile.serial = file.optionalText(kSerialKey);
  profile.firmware = file.optionalText(kFirmwareKey);
  profile.date = file.optionalText(kDateKey);
  return profile;
}

// --- Comparing with a controller ----------------------------------------------------------

std::string Quoted(std::string_view name) {
  // An empty name still shows as a pair of quotes rather than as nothing.
  std::string text = "“";
  text.append(name);
  text.append("”");
  return text;
}

// A list value as the window shows it: its entry, or the number when no entry has it.
text::Phrase EntryOr(const std::vector<text::Phrase>& items, std::optional<int> position,
                     int value) {
  // The bounds are checked because WorkModeShown passes the raw mode as the position: a mode of 9,
  // past the list's end, is shown as "9".
  return position && *position >= 0 && *position < static_cast<int>(items.size())
             ? items[static_cast<std::size_t>(*position)]
             : text::Phrase::Verbatim(std::to_string(value));
}

text::Phrase WorkModeShown(int mode) {
  return EntryOr(session::WorkStyleItems(), mode, mode);
}

text::Phrase ChipShown(int code) {
  // ChipPosition maps the code to its entry; a code that no entry sends gives nullopt and is shown
  // as the bare number.
  return EntryOr(session::SpiIcItems(), ChipPosition(code), code);
}

text::Phrase Number(int value) {
  return text::Phrase::Verbatim(std::to_string(value));
}

void AddIfChanged(std::vector<Change>& changes, text::Phrase label, int now, int wanted,
                  text::Phrase (*shown)(int)) {
  // Both sides go through the same formatter, so a chip appears as its list entry in both columns.
  if (now != wanted) changes.push_back({std::move(label), shown(now), shown(wanted)});
}

void AddNameChange(std::vector<Change>& changes, text::Source label, const PollReplyBuffer& reply,
                   artnet::Field field, const std::string& wanted) {
  // The names are compared as bytes up to the controller's terminator, not as decoded text. A
  // wanted name that cannot be encoded to GBK always counts as a change.
  const auto now = artnet::ZeroTerminated(reply.view(field));
  const auto wantedBytes = text::Utf8ToGbk(wanted);
  const bool same = wantedBytes && std::equal(now.begin(), now.end(), wantedBytes->begin(),
                                              wantedBytes->end(), [](std::uint8_t a, char b) {
                                                return a == static_cast<std::uint8_t>(b);
                                              });
  if (!same) {
    changes.push_back({label, text::Phrase::Verbatim(Quoted(text::ShownName(now))),
                       text::Phrase::Verbatim(Quoted(wanted))});
  }
}

// What the controller holds of the unreported settings is unknown: they are always sent.
void AddUnreported(std::vector<Change>& changes, const UnreportedSettings& wanted) {
  // Three rows are added whatever the values. With the default settings they read "0 / 4" for the
  // SPI ports and "40 / 5 / 44Hz" for DMX timing.
  const text::Phrase unknown = texts::kNotReported;
  changes.push_back(
      {watch::texts::kSpiPorts, unknown, Number(wanted.spiData) + " / " + Number(wanted.spiClock)});
  changes.push_back({watch::texts::kDmxTimingFields, unknown,
                     Number(wanted.breakTime) + " / " + Number(wanted.breakDelay) + " / " +
                         Number(wanted.dmxRefreshHz) + "Hz"});
  changes.push_back(
      {texts::kDhcpLabel, unknown, wanted.dhcp ? texts::kSwitchOn : texts::kSwitchOff});
}

// Puts `value` into a name edit as the program's own text, forgetting the bytes a name read
// from a controller came as: the profile's name goes out as its own GBK encoding.
void PutName(session::EditModel& edit, const std::string& value) {
  edit.decodedFrom.reset();
  edit.setText(value);
}

}  // namespace

// Reads only what the reply carries, so unreported is always left empty here.
Profile ProfileOf(std::span<const std::uint8_t> reply, bool withIp) {
  PollReplyBuffer image;
  image.assign(reply);
  Profile profile;
  profile.shortName = NameIn(image, PollReplyBuffer::ShortName);
  profile.longName = NameIn(image, PollReplyBuffer::LongName);
  // The masks keep only the bits each setting uses: the low seven for Net (0..127) and the low
  // four for Sub-Net and each port (0..15), the ranges Profile.h gives.
  profile.net = image.at(PollReplyBuffer::NetSwitch) & 0x7F;
  profile.subNet = image.at(PollReplyBuffer::SubSwitch) & 0x0F;
  for (std::size_t port = 0; port < 4; ++port) {
    profile.inPorts[port] = image.view(PollReplyBuffer::SwIn)[port] & 0x0F;
    profile.outPorts[port] = image.view(PollReplyBuffer::SwOut)[port] & 0x0F;
  }
  // Style, SpiIc and RefreshRate are stored unmasked; ChangesFor reads the same bytes the same
  // way, so an unchanged controller adds no row.
  profile.workMode = image.at(PollReplyBuffer::Style);
  profile.pixelIc = image.at(PollReplyBuffer::SpiIc);
  profile.refreshHz = image.at(PollReplyBuffer::RefreshRate);
  if (withIp) {
    const auto ip = image.view(PollReplyBuffer::IP);
    profile.ip = artnet::Ipv4::FromBytes(ip.first<4>());
    profile.mask = artnet::UsualMask(*profile.ip);
  }
  // Only a recognised controller of the maker lays out its NodeReport this way; another
  // box's report would give a meaningless firmware and date.
  profile.serial = artnet::PollReply(image.bytes()).serial();
  if (!profile.serial.empty()) {
    // Example: major 4, minor 36, year byte 22 and month 7 give "4.36" and "2022-07".
    profile.firmware = std::to_string(image.at(PollReplyBuffer::FirmwareMajor));
    profile.firmware.append(".").append(std::to_string(image.at(PollReplyBuffer::FirmwareMinor)));
    profile.date = std::to_string(2000 + image.at(PollReplyBuffer::YearSince2000));
    profile.date.append("-").append(TwoDigits(image.at(PollReplyBuffer::Month)));
  }
  return profile;
}

UnreportedSettings UnreportedOf(const session::MainPanel& panel) {
  // The values follow the field order of UnreportedSettings. The SPI outputs are list indexes,
  // while the timing and DMX refresh values are the numbers the lists show.
  return {panel.CheckBox_DHCP.checked,
          panel.ComboBox_DAT1.index,
          panel.ComboBox_CLK1.index,
          SelectedNumber(panel.BreakTimeComboBox),
          SelectedNumber(panel.BreakDelayComboBox),
          SelectedNumber(panel.DMX_Refresh_ComboBox)};
}

std::string ProfileJson(const Profile& profile) {
  Json file;
  file["format"] = kFormat;
  // A profile without unreported settings is written as version 1, so reading the file back again
  // leaves unreported empty and the profile compares equal.
  file["version"] = profile.unreported ? kVersion : kFirstVersion;
  file[kShortNameKey.name] = profile.shortName;
  file[kLongNameKey.name] = profile.longName;
  file[kNetKey.name] = profile.net;
  file[kSubNetKey.name] = profile.subNet;
  file[kInPortsKey.name] = profile.inPorts;
  file[kOutPortsKey.name] = profile.outPorts;
  file[kWorkModeKey.name] = profile.workMode;
  file[kPixelIcKey.name] = profile.pixelIc;
  file[kRefreshKey.name] = profile.refreshHz;
  if (const auto& unreported = profile.unreported) {
    file[kDhcpKey.name] = unreported->dhcp;
    file[kSpiDataKey.name] = unreported->spiData;
    file[kSpiClockKey.name] = unreported->spiClock;
    file[kBreakTimeKey.name] = unreported->breakTime;
    file[kBreakDelayKey.name] = unreported->breakDelay;
    file[kDmxRefreshKey.name] = unreported->dmxRefreshHz;
  }
  // Absent addresses write no key, which ReadAddresses accepts only when both keys are missing.
  if (profile.ip) file[kIpKey.name] = profile.ip->text();
  if (profile.mask) file[kMaskKey.name] = profile.mask->text();
  // These are always written, as empty text when the reply gave no serial.
  file[kSerialKey.name] = profile.serial;
  file[kFirmwareKey.name] = profile.firmware;
  file[kDateKey.name] = profile.date;
  // Names are written as they are, Chinese included; bytes that are not UTF-8 (never from
  // ProfileOf) become U+FFFD rather than stop the save.
  std::string text = file.dump(2, ' ', false, Json::error_handler_t::replace);
  // The file ends with a newline after the closing brace.
  text += '\n';
  return text;
}

ReadProfileResult ReadProfile(std::string_view json) {
  try {
    // The key of the setting being read, so that a value the parser cannot take in (a number
    // beyond any range, 1e999) is named by its field.
    std::string key;
    // Returning true keeps every value. The callback only records the last top-level key seen,
    // which is the key whose value the parser is reading when a number overflows.
    const Json::parser_callback_t followKeys = [&key](int depth, Json::parse_event_t event,
                                                      Json& parsed) {
      if (event == Json::parse_event_t::key && depth == 1) key = parsed.get<std::string>();
      return true;
    };
    Json document;
    try {
      document = Json::parse(json, followKeys);
    } catch (const Json::parse_error& error) {
      // The library's byte position of the fault goes into the message.
      Refuse("", text::Phrase(texts::kNotJson).arg(std::to_string(error.byte)));
    } catch (const Json::out_of_range&) {
      // An overflowing number before any top-level key, as in a bare array, leaves key empty and
      // gets the general message.
      if (key.empty()) Refuse("", text::Phrase(texts::kNumberTooLarge));
      // The Refused thrown here escapes these inner handlers and is caught by the outer one, which
      // turns it into the result.
      Refuse(key, text::Phrase(texts::kFieldNumberTooLarge).arg(key));
    }
    // ReadSettings may also throw Refused; on success the error part is left default.
    return {ReadSettings(document), {}};
  } catch (const Refused& refused) {
    return {std::nullopt, refused.error};
  } catch (const Json::exception& error) {
    // Whatever else the library finds wrong: the file is refused, never half read.
    return {std::nullopt, {"", text::Phrase(texts::kUnreadable).arg(error.what())}};
  }
}

// Rows come out in the window's order: the names, Net, Sub-Net, the four in ports, the four out
// ports, work mode, chip, refresh, the unreported settings, then address and mask. A setting that
// already matches adds no row, except the unreported ones.
std::vector<Change> ChangesFor(const Profile& profile, std::span<const std::uint8_t> reply) {
  PollReplyBuffer image;
  image.assign(reply);
  std::vector<Change> changes;
  AddNameChange(changes, watch::texts::kShortName, image, PollReplyBuffer::ShortName,
                profile.shortName);
  AddNameChange(changes, watch::texts::kLongName, image, PollReplyBuffer::LongName,
                profile.longName);
  AddIfChanged(changes, text::Phrase(watch::texts::kNet),
               image.at(PollReplyBuffer::NetSwitch) & 0x7F, profile.net, Number);
  AddIfChanged(changes, text::Phrase(watch::texts::kSubNet),
               image.at(PollReplyBuffer::SubSwitch) & 0x0F, profile.subNet, Number);
  for (std::size_t port = 0; port < 4; ++port) {
    AddIfChanged(changes, PortLabel(watch::texts::kInPort, port),
                 image.view(PollReplyBuffer::SwIn)[port] & 0x0F, profile.inPorts[port], Number);
  }
  for (std::size_t port = 0; port < 4; ++port) {
    AddIfChanged(changes, PortLabel(watch::texts::kOutPort, port),
                 image.view(PollReplyBuffer::SwOut)[port] & 0x0F, profile.outPorts[port], Number);
  }
  AddIfChanged(changes, text::Phrase(watch::texts::kWorkModeField),
               image.at(PollReplyBuffer::Style), profile.workMode, WorkModeShown);
  AddIfChanged(changes, text::Phrase(watch::texts::kPixelIc), image.at(PollReplyBuffer::SpiIc),
               profile.pixelIc, ChipShown);
  AddIfChanged(changes, text::Phrase(watch::texts::kRefresh),
               image.at(PollReplyBuffer::RefreshRate), profile.refreshHz, Number);

  if (profile.unreported) AddUnreported(changes, *profile.unreported);

  const auto ip = image.view(PollReplyBuffer::IP);
  const artnet::Ipv4 address = artnet::Ipv4::FromBytes(ip.first<4>());
  // The address is compared only when the profile carries one.
  if (profile.ip && *profile.ip != address) {
    changes.push_back({watch::texts::kIpAddress, text::Phrase::Verbatim(address.text()),
                       text::Phrase::Verbatim(profile.ip->text())});
  }
  // No reply carries the mask: the usual mask of the controller's address stands for it, as
  // when a profile is saved, and the text says it is inferred.
  const artnet::Ipv4 usualMask = artnet::UsualMask(address);
  // A profile mask equal to the inferred one adds no row, even though the controller's real mask
  // is unknown.
  if (profile.mask && *profile.mask != usualMask) {
    changes.push_back({watch::texts::kMask,
                       text::Phrase::Verbatim(usualMask.text()) + texts::kGuessedMask,
                       text::Phrase::Verbatim(profile.mask->text())});
  }
  return changes;
}

// Net, Sub-Net, the ports and the work mode are used directly as list indexes, while the chip,
// refresh and DMX lists are looked up by value; a value with no entry is passed as -1.
void PutIntoPanel(const Profile& profile, session::MainPanel& panel) {
  PutName(panel.Edit_ShortName, profile.shortName);
  PutName(panel.Edit_LongName, profile.longName);
  panel.ComboBox_NetAddress.setIndex(profile.net);
  panel.ComboBox_SubNetAddress.setIndex(profile.subNet);
  for (std::size_t port = 0; port < 4; ++port) {
    panel.inPorts()[port]->setIndex(profile.inPorts[port]);
    panel.outPorts()[port]->setIndex(profile.outPorts[port]);
  }
  panel.ComboBox_WorkStyle.setIndex(profile.workMode);
  panel.SEL_SPI_IC.setIndex(ChipPosition(profile.pixelIc).value_or(-1));
  panel.ComboBox_Refresh.setIndex(RefreshPosition(profile.refreshHz).value_or(-1));
  // A version-1 profile leaves these controls as they are.
  if (const auto& unreported = profile.unreported) {
    panel.CheckBox_DHCP.checked = unreported->dhcp;
    // The SPI outputs are held as list indexes, so they go in without a lookup.
    panel.ComboBox_DAT1.setIndex(unreported->spiData);
    panel.ComboBox_CLK1.setIndex(unreported->spiClock);
    panel.BreakTimeComboBox.setIndex(
        NumberPosition(session::BreakTimeItems(), unreported->breakTime).value_or(-1));
    panel.BreakDelayComboBox.setIndex(
        NumberPosition(session::BreakDelayItems(), unreported->breakDelay).value_or(-1));
    panel.DMX_Refresh_ComboBox.setIndex(RefreshPosition(unreported->dmxRefreshHz).value_or(-1));
  }
  // Each edit's change handler checks its octet as the operator's typing would.
  if (profile.ip) {
    // Each octet is set as plain decimal text, the form MaskFault compared against when the file
    // was read.
    for (std::size_t i = 0; i < 4; ++i)
      panel.addressOctets()[i]->setText(std::to_string((*profile.ip)[i]));
  }
  if (profile.mask) {
    for (std::size_t i = 0; i < 4; ++i)
      panel.maskOctets()[i]->setText(std::to_string((*profile.mask)[i]));
  }
}

}  // namespace fleet
