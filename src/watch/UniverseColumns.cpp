#include "watch/UniverseColumns.h"

#include <cstdio>

#include "watch/Texts.h"

namespace watch {
namespace {

// A sender unheard for this long no longer sends at a rate.
constexpr std::chrono::seconds kStoppedAfter{2};

text::Phrase Plain(std::string value) {
  return text::Phrase::Verbatim(std::move(value));
}

std::string OneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

}  // namespace

std::string UniverseHeading(const UniverseStream& stream) {
  return stream.address.text() + " (" + std::to_string(stream.address.value()) + ") " +
         stream.sender.text();
}

text::Phrase UniverseCellText(const UniverseTraffic& traffic, const UniverseStream& stream,
                              UniverseColumn column, Instant now) {
  const auto age = std::chrono::duration<double>(now - stream.lastSeen).count();
  switch (column) {
    case UniverseColumn::PortAddress:
      return Plain(stream.address.text() + " (" + std::to_string(stream.address.value()) + ")");
    case UniverseColumn::Sender:
      return Plain(stream.sender.text());
    case UniverseColumn::Rate:
      return Plain(OneDecimal(now - stream.lastSeen > kStoppedAfter ? 0 : stream.framesPerSecond));
    case UniverseColumn::SequenceErrors:
      return Plain(std::to_string(stream.sequenceErrors));
    case UniverseColumn::Channels:
      return Plain(std::to_string(stream.channels));
    case UniverseColumn::LastFrame:
      return text::Phrase(texts::kSecondsAgo).arg(OneDecimal(age < 0 ? 0 : age));
    case UniverseColumn::Merging: {
      const std::size_t senders = traffic.senders(stream.address, now);
      if (senders < 2) return {};
      return text::Phrase(texts::kMergedSenders).arg(std::to_string(senders));
    }
  }
  return {};
}

std::string LevelText(std::uint8_t level, LevelFormat format) {
  char text[8];
  switch (format) {
    case LevelFormat::Percent:
      std::snprintf(text, sizeof text, "%d%%", (level * 100 + 127) / 255);
      return text;
    case LevelFormat::Hex:
      std::snprintf(text, sizeof text, "%02X", level);
      return text;
    case LevelFormat::Decimal:
      break;
  }
  return std::to_string(level);
}

}  // namespace watch
