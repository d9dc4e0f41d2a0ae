#include "watch/UniverseTraffic.h"

#include <algorithm>

#include "artnet/ReceivedDmx.h"

namespace watch {
namespace {

std::uint64_t Key(artnet::PortAddress address, artnet::Ipv4 sender) {
  return static_cast<std::uint64_t>(address.value()) << 32 | sender.value();
}

// The sequence after `last`: 1 to 255 and round again, 0 being "not counted".
std::uint8_t NextSequence(std::uint8_t last) {
  return last == 255 ? 1 : static_cast<std::uint8_t>(last + 1);
}

}  // namespace

void UniverseTraffic::take(artnet::Ipv4 sender, std::span<const std::uint8_t> datagram,
                           Instant now) {
  const auto dmx = artnet::ReadArtDmx(datagram);
  if (!dmx) return;
  const std::uint64_t key = Key(dmx->address, sender);
  auto found = index_.find(key);
  if (found == index_.end()) {
    if (streams_.size() >= kMostStreams) return;
    found = index_.emplace(key, streams_.size()).first;
    UniverseStream stream;
    stream.address = dmx->address;
    stream.sender = sender;
    stream.windowStart = now;
    streams_.push_back(stream);
  }
  UniverseStream& stream = streams_[found->second];
  ++stream.frames;
  if (dmx->sequence != 0 && stream.lastSequence != 0 &&
      dmx->sequence != NextSequence(stream.lastSequence))
    ++stream.sequenceErrors;
  stream.lastSequence = dmx->sequence;
  const std::span<const std::uint8_t> levels = dmx->levels;
  if (!std::equal(levels.begin(), levels.end(), stream.levels.begin())) {
    for (std::size_t channel = 0; channel < levels.size(); ++channel) {
      if (stream.levels[channel] == levels[channel]) continue;
      stream.levels[channel] = levels[channel];
      if (stream.frames > 1) stream.changedInFrame[channel] = stream.frames;
    }
  }
  stream.channels = levels.size();
  stream.lastSeen = now;
  ++stream.windowFrames;
  const auto elapsed = now - stream.windowStart;
  if (elapsed >= kRateWindow) {
    stream.framesPerSecond = static_cast<double>(stream.windowFrames - 1) /
                             std::chrono::duration<double>(elapsed).count();
    stream.windowStart = now;
    stream.windowFrames = 1;
  }
}

std::size_t UniverseTraffic::senders(artnet::PortAddress address, Instant now) const {
  return static_cast<std::size_t>(
      std::count_if(streams_.begin(), streams_.end(), [&](const UniverseStream& stream) {
        return stream.address == address && now - stream.lastSeen <= kMergeWithin;
      }));
}

}  // namespace watch
