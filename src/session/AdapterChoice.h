#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/ports/AdapterSource.h"

namespace session {

// The addresses the adapter list offers: those of interfaces that are up, loopback left
// out, in the system's order.
std::vector<std::string> UsableAdapterAddresses(const std::vector<Adapter>& adapters);

// The first entry on 192.168.1.x. The test joins the first three octet texts without
// separators and compares with "1921681", so 192.16.81.5 is taken as well; operators have
// long lived with that and it is kept.
std::optional<int> DefaultAdapterIndex(const std::vector<std::string>& entries);

// What choosing an adapter means for the destinations: its first octet as the selector
// and its first three octets with ".255" as the subnet target.
struct SubnetChoice {
  std::uint8_t adapterSelector;
  std::string subnetTargetText;
};
SubnetChoice ChooseSubnet(std::string_view adapterText);

}  // namespace session
