#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "sim/NodeOptions.h"
#include "sim/nodesim/OptionValues.h"

namespace nodesim {

// The options of the command line that put other makers' nodes on the network: --other
// for each node, and the settings they share.
class OtherNodeOptions {
 public:
  // Whether `name` is one of these options, taking a value or not.
  static bool TakesValue(std::string_view name);
  static bool IsFlag(std::string_view name);

  // Reads one of these options. Throws OptionError.
  void read(const std::string& name, const std::string& value);
  void set(const std::string& flag);

  // The nodes asked for, each with the mask `mask` unless its --other gives one. Throws
  // OptionError for settings given without --other and for nodes that cannot be.
  std::vector<sim::NodeOptions> nodes(const artnet::Ipv4& mask) const;

 private:
  std::vector<At> addresses_;
  sim::NodeOptions common_;
  std::size_t ports_ = 4;
  std::vector<sim::PortDirection> directions_{sim::PortDirection::Output};
  std::string directionsText_;
  std::optional<std::array<std::uint8_t, 6>> firstMac_;
  std::string universesText_;
  std::set<std::string> given_;  // the settings given, to refuse them without a node
};

}  // namespace nodesim
