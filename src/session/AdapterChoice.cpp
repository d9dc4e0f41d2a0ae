#include "session/AdapterChoice.h"

#include <array>

#include "session/DecimalText.h"

namespace session {
namespace {

// The texts before the first three dots; a missing part is empty.
std::array<std::string, 3> FirstThreeOctetTexts(std::string_view text) {
  std::array<std::string, 3> octets;
  for (std::string& octet : octets) {
    const std::size_t dot = text.find('.');
    if (dot == std::string_view::npos) break;
    octet = std::string(text.substr(0, dot));
    text.remove_prefix(dot + 1);
  }
  return octets;
}

}  // namespace

std::vector<std::string> UsableAdapterAddresses(const std::vector<Adapter>& adapters) {
  std::vector<std::string> addresses;
  for (const Adapter& adapter : adapters) {
    if (adapter.up && !adapter.loopback) addresses.push_back(adapter.address);
  }
  return addresses;
}

std::optional<int> DefaultAdapterIndex(const std::vector<std::string>& entries) {
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const auto octets = FirstThreeOctetTexts(entries[k]);
    if (octets[0] + octets[1] + octets[2] == "1921681") return static_cast<int>(k);
  }
  return std::nullopt;
}

SubnetChoice ChooseSubnet(std::string_view adapterText) {
  const auto octets = FirstThreeOctetTexts(adapterText);
  const long long first = DecimalValue(octets[0]).value_or(0);
  return SubnetChoice{static_cast<std::uint8_t>(first & 0xFF),
                      octets[0] + "." + octets[1] + "." + octets[2] + ".255"};
}

}  // namespace session
