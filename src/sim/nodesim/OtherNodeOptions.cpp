#include "sim/nodesim/OtherNodeOptions.h"

#include <algorithm>
#include <charconv>
#include <tuple>

#include "sim/nodesim/Options.h"

namespace nodesim {
namespace {

const std::set<std::string_view> kWithValue{
    "--other",           "--other-name",      "--other-long-name", "--other-ports",
    "--other-direction", "--other-universes", "--other-oem",       "--other-esta",
    "--other-firmware",  "--other-mac",       "--reply-every"};
const std::set<std::string_view> kFlags{"--artnet3", "--no-ip-prog", "--no-15-bit"};

constexpr long kLongestReplyPeriod = 3'600'000;
// Replies more often than this would flood the network they are on.
constexpr long kShortestReplyPeriod = 10;

std::string Name(const std::string& option, const std::string& text, std::size_t longest) {
  if (text.empty() || text.size() > longest) {
    throw OptionError(option + " \"" + text + "\" is not 1 to " + std::to_string(longest) +
                      " bytes");
  }
  return text;
}

// Four hexadecimal digits, "0x" before them or not.
std::uint16_t Code(const std::string& option, const std::string& text) {
  std::string_view digits = text;
  if (digits.starts_with("0x") || digits.starts_with("0X")) digits.remove_prefix(2);
  unsigned value = 0;
  const auto [stop, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  if (digits.size() != 4 || error != std::errc{} || stop != digits.data() + digits.size()) {
    throw OptionError(option + " " + text + " is not four hexadecimal digits");
  }
  return static_cast<std::uint16_t>(value);
}

sim::PortDirection Direction(const std::string& text, const std::string& whole) {
  if (text == "out") return sim::PortDirection::Output;
  if (text == "in") return sim::PortDirection::Input;
  if (text == "both") return sim::PortDirection::Both;
  throw OptionError("--other-direction " + whole + " is not a list of out, in and both");
}

std::vector<sim::PortDirection> Directions(const std::string& text) {
  std::vector<sim::PortDirection> directions;
  std::size_t from = 0;
  while (true) {
    const std::size_t comma = text.find(',', from);
    directions.push_back(Direction(text.substr(from, comma - from), text));
    if (comma == std::string::npos) return directions;
    from = comma + 1;
  }
}

artnet::PortAddress Universes(const std::string& text) {
  const auto address = artnet::PortAddress::Parse(text);
  if (!address) {
    throw OptionError("--other-universes " + text +
                      " is not NET:SUB:UNI (0 to 127, 0 to 15, 0 to 15)");
  }
  return *address;
}

std::array<std::uint8_t, 6> Mac(const std::string& text) {
  std::array<std::uint8_t, 6> mac{};
  bool good = text.size() == 17;
  for (std::size_t i = 0; good && i < mac.size(); ++i) {
    const char* pair = text.data() + 3 * i;
    unsigned value = 0;
    const auto [stop, error] = std::from_chars(pair, pair + 2, value, 16);
    good = error == std::errc{} && stop == pair + 2 && (i == 0 || pair[-1] == ':');
    mac[i] = static_cast<std::uint8_t>(value);
  }
  if (!good) throw OptionError("--other-mac " + text + " is not six pairs like 02:00:0a:00:00:07");
  return mac;
}

// The MAC of the node `index` places after the one given: counted up as one 48-bit number.
std::array<std::uint8_t, 6> MacAfter(const std::array<std::uint8_t, 6>& first, std::size_t index) {
  std::uint64_t value = 0;
  for (const std::uint8_t octet : first)
    value = value << 8 | octet;
  value += index;
  std::array<std::uint8_t, 6> mac{};
  for (std::size_t i = 0; i < mac.size(); ++i)
    mac[i] = static_cast<std::uint8_t>(value >> (8 * (5 - i)));
  return mac;
}

}  // namespace

bool OtherNodeOptions::TakesValue(std::string_view name) {
  return kWithValue.count(name) != 0;
}

bool OtherNodeOptions::IsFlag(std::string_view name) {
  return kFlags.count(name) != 0;
}

void OtherNodeOptions::read(const std::string& name, const std::string& value) {
  if (name == "--other") {
    addresses_.push_back(AtAddress(name, value));
    return;
  }
  given_.insert(name);
  if (name == "--other-name") {
    common_.shortName = Name(name, value, sim::kNodeShortNameLength);
  } else if (name == "--other-long-name") {
    common_.longName = Name(name, value, sim::kNodeLongNameLength);
  } else if (name == "--other-ports") {
    const auto ports = Decimal(value, 1, static_cast<long>(sim::kMostNodePorts));
    if (!ports) {
      throw OptionError("--other-ports " + value + " is not 1 to " +
                        std::to_string(sim::kMostNodePorts));
    }
    ports_ = static_cast<std::size_t>(*ports);
  } else if (name == "--other-direction") {
    directions_ = Directions(value);
    directionsText_ = value;
  } else if (name == "--other-universes") {
    common_.firstPort = Universes(value);
    universesText_ = value;
  } else if (name == "--other-oem") {
    common_.oem = Code(name, value);
  } else if (name == "--other-esta") {
    common_.esta = Code(name, value);
  } else if (name == "--other-firmware") {
    std::tie(common_.firmwareMajor, common_.firmwareMinor) = FirmwareVersion(name, value);
  } else if (name == "--other-mac") {
    firstMac_ = Mac(value);
  } else {
    const auto period = Decimal(value, kShortestReplyPeriod, kLongestReplyPeriod);
    if (!period) {
      throw OptionError("--reply-every " + value + " is not " +
                        std::to_string(kShortestReplyPeriod) + " to " +
                        std::to_string(kLongestReplyPeriod) + " milliseconds");
    }
    common_.replyEvery = std::chrono::milliseconds(*period);
  }
}

void OtherNodeOptions::set(const std::string& flag) {
  given_.insert(flag);
  if (flag == "--artnet3") {
    common_.artNet3 = true;
  } else if (flag == "--no-ip-prog") {
    common_.ipProgrammable = false;
  } else {
    common_.portAddress15Bit = false;
  }
}

std::vector<sim::NodeOptions> OtherNodeOptions::nodes(const artnet::Ipv4& mask) const {
  if (addresses_.empty()) {
    if (!given_.empty()) throw OptionError(*given_.begin() + " needs --other");
    return {};
  }
  if (directions_.size() > ports_) {
    throw OptionError("--other-direction " + directionsText_ + " names more than " +
                      std::to_string(ports_) + " ports");
  }
  sim::NodeOptions shared = common_;
  shared.ports.assign(ports_, directions_.back());
  std::copy(directions_.begin(), directions_.end(), shared.ports.begin());
  if (const auto fault = sim::NodeOptionsFault(shared)) {
    const std::string universes = universesText_.empty() ? "0:0:0" : universesText_;
    throw OptionError("--other-universes " + universes + " with " + std::to_string(ports_) +
                      " ports: " + *fault);
  }
  std::vector<sim::NodeOptions> nodes;
  for (std::size_t index = 0; index < addresses_.size(); ++index) {
    sim::NodeOptions node = shared;
    node.ip = addresses_[index].ip;
    node.mask = addresses_[index].mask.value_or(mask);
    CheckHostAddress("--other", node.ip, node.mask);
    if (firstMac_) node.mac = MacAfter(*firstMac_, index);
    nodes.push_back(std::move(node));
  }
  return nodes;
}

}  // namespace nodesim
