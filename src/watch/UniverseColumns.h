#pragma once

#include <cstdint>
#include <string>

#include "text/Phrase.h"
#include "watch/UniverseTraffic.h"

namespace watch {

// The columns of the universe view, in order; their titles are texts::kUniverseColumns.
enum class UniverseColumn {
  PortAddress,
  Sender,
  Rate,
  SequenceErrors,
  Channels,
  LastFrame,
  Merging
};
inline constexpr int kUniverseColumnCount = 7;

// What a cell of `stream` shows at `now`.
text::Phrase UniverseCellText(const UniverseTraffic& traffic, const UniverseStream& stream,
                              UniverseColumn column, Instant now);

// A universe's heading above its levels: "1:2:5 (293) 10.0.0.5".
std::string UniverseHeading(const UniverseStream& stream);

// How the levels are shown.
enum class LevelFormat { Decimal, Percent, Hex };
// "255", "100%", "FF".
std::string LevelText(std::uint8_t level, LevelFormat format);

}  // namespace watch
