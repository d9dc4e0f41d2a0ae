#include "dmx/UniverseList.h"

#include "artnet/UniverseStore.h"
#include "text/ListItemText.h"

namespace dmx {

std::vector<std::string> UniverseItems() {
  std::vector<std::string> items;
  items.reserve(artnet::UniverseStore::kUniverses);
  for (std::size_t universe = 0; universe < artnet::UniverseStore::kUniverses; ++universe)
    items.push_back(text::ParenItemText(static_cast<int>(universe)));
  return items;
}

std::uint8_t SelectedUniverse(const session::ComboModel& list) {
  const bool chosen =
      list.index >= 0 && list.index < static_cast<int>(artnet::UniverseStore::kUniverses);
  return chosen ? static_cast<std::uint8_t>(list.index) : std::uint8_t{0};
}

}  // namespace dmx
