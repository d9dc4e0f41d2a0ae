#include "watch/Discovery.h"

#include <algorithm>

namespace watch {
namespace {

struct Network {
  artnet::Ipv4 address;
  artnet::Ipv4 mask;
};

std::optional<Network> NetworkOf(const session::Adapter& adapter) {
  const auto address = artnet::Ipv4::Parse(adapter.address);
  const auto mask = artnet::Ipv4::Parse(adapter.mask);
  if (!adapter.up || adapter.loopback || !address || !mask) return std::nullopt;
  return Network{*address, *mask};
}

}  // namespace

std::vector<std::string> Discovery::due(Instant now, const std::vector<session::Adapter>& adapters,
                                        const std::string& chosen,
                                        std::optional<artnet::Ipv4> awaited) {
  if (last_ && now - *last_ < kPeriod) return {};
  last_ = now;
  std::vector<std::string> destinations;
  const auto add = [&destinations](const Network& network) {
    std::string broadcast = artnet::DirectedBroadcast(network.address, network.mask).text();
    if (std::find(destinations.begin(), destinations.end(), broadcast) == destinations.end())
      destinations.push_back(std::move(broadcast));
  };
  for (const session::Adapter& adapter : adapters) {
    const auto network = NetworkOf(adapter);
    if (network && adapter.address == chosen) add(*network);
  }
  for (const session::Adapter& adapter : adapters) {
    const auto network = NetworkOf(adapter);
    if (network && awaited && artnet::SameNetwork(network->address, *awaited, network->mask))
      add(*network);
  }
  return destinations;
}

}  // namespace watch
