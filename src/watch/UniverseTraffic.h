#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "artnet/Ipv4.h"
#include "artnet/PortAddress.h"
#include "watch/MonotonicClock.h"

namespace watch {

// One universe as one sender puts it on the wire.
struct UniverseStream {
  artnet::PortAddress address;
  artnet::Ipv4 sender;
  std::array<std::uint8_t, 512> levels{};
  std::size_t channels = 0;  // in the last frame: 2 to 512
  // The frame each channel last changed in (0: never since the first), for showing changes.
  std::array<std::uint64_t, 512> changedInFrame{};
  std::uint64_t frames = 0;
  // Frames whose sequence was not the one after the last: lost, repeated or out of order.
  // A sender that does not count (sequence 0) makes none.
  std::uint64_t sequenceErrors = 0;
  std::uint8_t lastSequence = 0;
  double framesPerSecond = 0;
  Instant lastSeen{};

  // Counting of the frame rate: the frames since the window began.
  Instant windowStart{};
  std::uint64_t windowFrames = 0;
};

// Every universe received from any sender, whatever the maker's controller is doing: a row
// per Port-Address and sender, kept up to date with each ArtDmx. It is a store of its own:
// the input monitor's universes and their Net rule are not touched. The rows are bounded,
// far above any show network, so that a flood of made-up senders cannot eat the memory.
// It takes every ArtDmx on the wire, thousands a second: a frame whose levels did not change
// costs a comparison and no more.
class UniverseTraffic {
 public:
  static constexpr std::size_t kMostStreams = 8192;
  // The frame rate is counted over about this long.
  static constexpr std::chrono::milliseconds kRateWindow{1000};
  // A sender unheard for this long no longer counts as merging into its universe.
  static constexpr std::chrono::seconds kMergeWithin{3};

  // An ArtDmx datagram from `sender`; one that is not a whole ArtDmx is left out.
  void take(artnet::Ipv4 sender, std::span<const std::uint8_t> datagram, Instant now);

  const std::vector<UniverseStream>& streams() const { return streams_; }
  // How many senders send `address` within kMergeWithin of `now`: two or more merge.
  std::size_t senders(artnet::PortAddress address, Instant now) const;

 private:
  std::vector<UniverseStream> streams_;
  std::unordered_map<std::uint64_t, std::size_t> index_;
};

}  // namespace watch
