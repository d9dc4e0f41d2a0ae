#include "net/ReceiveQueue.h"

#include <algorithm>
#include <cstring>

namespace net {

// A datagram's record in the ring: this header, then its bytes, rounded up to a multiple of
// 8. A record never wraps round the end of the ring: where the next one does not fit before
// the end, a header of size 0 says the records go on at the start, or nothing does where
// not even a header fits.
struct ReceiveQueue::Header {
  std::uint32_t size;  // of the whole record; 0: go on at the start
  std::uint32_t length;
  ReceivedDatagram datagram;
};

namespace {

constexpr std::size_t kAlignment = 8;

std::size_t RoundedUp(std::size_t size) {
  return (size + kAlignment - 1) / kAlignment * kAlignment;
}

}  // namespace

ReceiveQueue::ReceiveQueue(std::size_t capacityBytes)
    : ring_(capacityBytes / kAlignment * kAlignment) {}

std::size_t ReceiveQueue::recordSize(std::size_t bytes) const {
  return RoundedUp(sizeof(Header) + bytes);
}

bool ReceiveQueue::put(const ReceivedDatagram& datagram, std::span<const std::uint8_t> bytes) {
  const std::size_t size = recordSize(bytes.size());
  const std::size_t capacity = ring_.size();
  std::size_t head = head_.load(std::memory_order_relaxed);
  const std::size_t tail = tail_.load(std::memory_order_acquire);
  // The head never catches up with the tail: equal, they mean empty.
  if (head >= tail) {
    const bool fitsBeforeEnd = tail == 0 ? head + size < capacity : head + size <= capacity;
    if (!fitsBeforeEnd) {
      if (size >= tail) return false;
      if (capacity - head >= sizeof(Header)) {
        const Header wrap{0, 0, {}};
        std::memcpy(ring_.data() + head, &wrap, sizeof wrap);
      }
      head = 0;
    }
  } else if (head + size >= tail) {
    return false;
  }
  const Header header{static_cast<std::uint32_t>(size), static_cast<std::uint32_t>(bytes.size()),
                      datagram};
  std::memcpy(ring_.data() + head, &header, sizeof header);
  if (!bytes.empty()) std::memcpy(ring_.data() + head + sizeof header, bytes.data(), bytes.size());
  head += size;
  head_.store(head == capacity ? 0 : head, std::memory_order_release);
  return true;
}

bool ReceiveQueue::take(ReceivedDatagram& datagram, std::span<std::uint8_t> bytes) {
  std::size_t tail = tail_.load(std::memory_order_relaxed);
  const std::size_t head = head_.load(std::memory_order_acquire);
  if (tail == head) return false;
  Header header{};
  if (ring_.size() - tail >= sizeof header)
    std::memcpy(&header, ring_.data() + tail, sizeof header);
  if (header.size == 0) {
    tail = 0;
    std::memcpy(&header, ring_.data(), sizeof header);
  }
  datagram = header.datagram;
  std::memcpy(bytes.data(), ring_.data() + tail + sizeof header,
              std::min<std::size_t>(header.length, bytes.size()));
  tail += header.size;
  tail_.store(tail == ring_.size() ? 0 : tail, std::memory_order_release);
  return true;
}

bool ReceiveQueue::empty() const {
  return tail_.load(std::memory_order_relaxed) == head_.load(std::memory_order_acquire);
}

}  // namespace net
