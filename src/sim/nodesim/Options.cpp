#include "sim/nodesim/Options.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>

#include "sim/nodesim/OptionValues.h"
#include "sim/nodesim/OtherNodeOptions.h"

namespace nodesim {
namespace {

constexpr long kLastSerial = 99'999'999;

// A mask of 1 to 32 leading one bits: anything else cannot describe a network.
artnet::Ipv4 Mask(const std::string& text) {
  const artnet::Ipv4 mask = Address("--mask", text);
  if (!mask.isMask()) {
    throw OptionError("--mask " + text + " is not a network mask");
  }
  return mask;
}

sim::Tag TagNamed(const std::string& text) {
  if (text == "korva") return sim::Tag::Korva;
  if (text == "100001") return sim::Tag::Legacy100001;
  if (text == "unknown") return sim::Tag::Unknown;
  throw OptionError("--tag " + text + " is not one of korva, 100001, unknown");
}

long Serial(const std::string& text) {
  const bool eightDigits = text.size() == 8 && std::all_of(text.begin(), text.end(), [](char c) {
                             return c >= '0' && c <= '9';
                           });
  if (!eightDigits) throw OptionError("--serial " + text + " is not eight digits");
  return *Decimal(text, 0, kLastSerial);
}

std::string SerialText(long serial) {
  std::string digits = std::to_string(serial);
  return std::string(8 - digits.size(), '0') + digits;
}

void Firmware(const std::string& text, sim::ControllerOptions& options) {
  std::tie(options.firmwareMajor, options.firmwareMinor) = FirmwareVersion("--firmware", text);
}

void Date(const std::string& text, sim::ControllerOptions& options) {
  const auto year = text.size() == 7 && text[4] == '-'
                        ? Decimal(std::string_view(text).substr(0, 4), 2000, 2255)
                        : std::nullopt;
  const auto month = year ? Decimal(std::string_view(text).substr(5), 1, 12) : std::nullopt;
  if (!month) throw OptionError("--date " + text + " is not YEAR-MONTH from 2000-01 to 2255-12");
  options.yearSince2000 = static_cast<std::uint8_t>(*year - 2000);
  options.month = static_cast<std::uint8_t>(*month);
}

std::uint8_t WorkMode(const std::string& text) {
  if (text == "node") return 0;
  if (text == "server") return 1;
  if (const auto index = Decimal(text, 0, 5)) return static_cast<std::uint8_t>(*index);
  throw OptionError("--mode " + text + " is not node, server or an index from 0 to 5");
}

bool DhcpReplyAsF800(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  if (text.starts_with("0x")) text.erase(0, 2);
  if (text == "9933") return false;
  if (text == "f800") return true;
  throw OptionError("--dhcp-reply " + text + " is not 9933 or f800");
}

void Factory(const std::string& text, sim::ControllerOptions& options) {
  const auto prefixed = AddressWithPrefix(text);
  if (!prefixed) throw OptionError("--factory " + text + " is not IP/MASKBITS (192.168.1.100/24)");
  options.factoryIp = prefixed->first;
  options.factoryMask = prefixed->second;
}

// The names --ignore takes; a name it does not know is refused with this list.
constexpr std::pair<std::string_view, sim::Setting> kSettingNames[]{
    {"short-name", sim::Setting::ShortName},
    {"long-name", sim::Setting::LongName},
    {"net", sim::Setting::Net},
    {"sub-net", sim::Setting::SubNet},
    {"in-ports", sim::Setting::InPorts},
    {"out-ports", sim::Setting::OutPorts},
    {"chip", sim::Setting::PixelIc},
    {"refresh", sim::Setting::RefreshHz},
    {"mode", sim::Setting::WorkMode},
    {"ip", sim::Setting::Ip}};

sim::Setting SettingNamed(const std::string& text) {
  std::string choices;
  for (const auto& [name, setting] : kSettingNames) {
    if (text == name) return setting;
    choices += (choices.empty() ? "" : ", ") + std::string(name);
  }
  throw OptionError("--ignore " + text + " is not one of " + choices);
}

// The options that take a value, and the flags.
const std::set<std::string_view> kWithValue{
    "--at",   "--mask",       "--tag",        "--serial",  "--firmware", "--date",    "--ports",
    "--mode", "--restart-ms", "--dhcp-reply", "--factory", "--ignore",   "--log-json"};
const std::set<std::string_view> kFlags{"--quiet", "--help"};

}  // namespace

Options ParseOptions(const std::vector<std::string>& arguments) {
  Options result;
  sim::ControllerOptions common;
  std::vector<At> addresses;
  OtherNodeOptions others;
  long firstSerial = 0;
  bool serialGiven = false;

  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string name = arguments[i];
    std::optional<std::string> value;
    if (const std::size_t equals = name.find('=');
        name.starts_with("--") && equals != std::string::npos) {
      value = name.substr(equals + 1);
      name.resize(equals);
    }
    if (kFlags.count(name) != 0 || OtherNodeOptions::IsFlag(name)) {
      if (value) throw OptionError(name + " takes no value");
      if (OtherNodeOptions::IsFlag(name)) {
        others.set(name);
        continue;
      }
      if (name == "--help") {
        result.help = true;
        return result;
      }
      result.quiet = true;
      continue;
    }
    if (kWithValue.count(name) == 0 && !OtherNodeOptions::TakesValue(name)) {
      throw OptionError("unknown option " + arguments[i]);
    }
    if (!value) {
      if (i + 1 == arguments.size()) throw OptionError(name + " needs a value");
      value = arguments[++i];
    }
    const std::string& text = *value;
    if (OtherNodeOptions::TakesValue(name)) {
      others.read(name, text);
    } else if (name == "--at") {
      addresses.push_back(AtAddress("--at", text));
    } else if (name == "--mask") {
      common.mask = Mask(text);
    } else if (name == "--tag") {
      common.tag = TagNamed(text);
    } else if (name == "--serial") {
      firstSerial = Serial(text);
      serialGiven = true;
    } else if (name == "--firmware") {
      Firmware(text, common);
    } else if (name == "--date") {
      Date(text, common);
    } else if (name == "--ports") {
      const auto ports = Decimal(text, 2, 4);
      if (!ports || *ports == 3) throw OptionError("--ports " + text + " is not 4 or 2");
      common.ports = static_cast<int>(*ports);
    } else if (name == "--mode") {
      common.workMode = WorkMode(text);
    } else if (name == "--restart-ms") {
      const auto milliseconds = Decimal(text, 0, 3'600'000);
      if (!milliseconds) {
        throw OptionError("--restart-ms " + text + " is not a number of milliseconds");
      }
      common.restartTime = std::chrono::milliseconds(*milliseconds);
    } else if (name == "--dhcp-reply") {
      common.dhcpReplyAsF800 = DhcpReplyAsF800(text);
    } else if (name == "--factory") {
      Factory(text, common);
    } else if (name == "--ignore") {
      common.ignored.insert(SettingNamed(text));
    } else {
      result.jsonLogPath = text;
    }
  }

  result.nodes = others.nodes(common.mask);
  if (!serialGiven) firstSerial = *Decimal(common.serial, 0, kLastSerial);
  // Without any address one controller goes to the default one.
  if (addresses.empty() && result.nodes.empty()) addresses.push_back({common.ip, std::nullopt});
  const long count = static_cast<long>(addresses.size());
  if (firstSerial + count - 1 > kLastSerial) {
    throw OptionError("--serial " + SerialText(firstSerial) + " leaves no eight-digit serial for " +
                      std::to_string(count) + " controllers");
  }
  std::set<artnet::Ipv4> seen;
  for (const sim::NodeOptions& node : result.nodes) {
    if (!seen.insert(node.ip).second) {
      throw OptionError("--other " + node.ip.text() + " is given twice");
    }
  }
  for (long index = 0; index < count; ++index) {
    const At& at = addresses[static_cast<std::size_t>(index)];
    sim::ControllerOptions controller = common;
    controller.ip = at.ip;
    controller.mask = at.mask.value_or(common.mask);
    CheckHostAddress("--at", controller.ip, controller.mask);
    if (!seen.insert(at.ip).second) {
      throw OptionError("--at " + at.ip.text() + " is given twice, or also as --other");
    }
    controller.serial = SerialText(firstSerial + index);
    result.controllers.push_back(std::move(controller));
  }
  return result;
}

std::string UsageText() {
  return R"(Usage: artnet-node-sim [OPTION]...
Puts simulated Art-Net controllers of the maker, and Art-Net nodes of other makers, on this
host's network: each answers on UDP port 6454 at its own address and takes in the
broadcasts of its network.

  --at IP[/BITS]      a controller at IP, an address of this host (repeatable; each is
                      its own controller; default 192.168.1.100 when there is no --other
                      either); /BITS gives this controller's network mask
  --mask M            the network mask of the controllers and nodes without /BITS
                      (default 255.255.255.0)
  --tag T             identity in the NodeReport: korva, 100001 or unknown (default korva)
  --serial DIGITS     eight-digit serial of the first controller; the next ones count up
                      (default 00012345)
  --firmware M.N      firmware version (default 4.36)
  --date YYYY-MM      date of manufacture (default 2022-07)
  --ports N           4 or 2 DMX ports (default 4)
  --mode MODE         node, server, or a work mode index from 0 to 5 (default node)
  --restart-ms N      how long a restart keeps a controller silent (default 3000)
  --dhcp-reply CODE   OpCode of the DHCP status reply: 9933 or f800 (default 9933)
  --factory IP/BITS   where a factory reset sends a controller (default: its --at
                      address and --mask)
  --ignore SETTING    the controllers take a command that changes SETTING and restart
                      as usual, but keep its old value (repeatable):
                      short-name, long-name, net, sub-net, in-ports, out-ports, chip,
                      refresh, mode, ip (address and mask)

Other makers' nodes, standard Art-Net 4, beside the controllers or instead of them; every
node has the settings below:
  --other IP[/BITS]   a node at IP, an address of this host (repeatable; each is its own
                      node); /BITS gives this node's network mask
  --other-name NAME   its short name, 1 to 17 bytes (default "LX Node")
  --other-long-name NAME
                      its long name, 1 to 63 bytes
  --other-ports N     1 to 1020 DMX ports (default 4); a reply describes four, so a node
                      with more sends one reply per four, with BindIndex 1, 2, ...
  --other-direction D[,D...]
                      each port's direction: out, in or both, in the order of the ports;
                      the last one goes for the ports after it (default out)
  --other-universes NET:SUB:UNI
                      the first port's Port-Address; the next ports count up (default
                      0:0:0); the four ports of one reply share Net and Sub-Net
  --other-oem HEX     OEM code, four hexadecimal digits (default 00FF)
  --other-esta HEX    ESTA manufacturer code (default 7FF0)
  --other-firmware M.N
                      firmware version (default 1.4)
  --other-mac MAC     Ethernet address of the first node, the next ones count up
                      (default 02:00 and the four octets of each node's address)
  --artnet3           answer ArtPoll and ArtAddress by broadcast to the node's network,
                      as Art-Net 3 nodes do, instead of to the sender
  --reply-every MS    also broadcast the replies every MS milliseconds, unasked
                      (10 to 3600000)
  --no-ip-prog        nodes that cannot be given an address: ArtIpProg is ignored, and
                      Status2 says they have no DHCP
  --no-15-bit         nodes of 8-bit Port-Addresses: the Net stays 0

  --log-json FILE     also write every received datagram to FILE, one JSON object a line
  --quiet             no line per received datagram; restarts, address changes and
                      errors are still logged
  --help              this text

Exit status: 0 when stopped by SIGINT or SIGTERM, 1 when the network cannot be used
(an address not on this host, port 6454 taken), 2 for a bad command line.
)";
}

}  // namespace nodesim
