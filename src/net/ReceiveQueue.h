#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace net {

// What is known of a received datagram besides its bytes.
struct ReceivedDatagram {
  // Its length, or -1 for one longer than the endpoint delivers (its bytes are not kept).
  std::int32_t count = 0;
  std::uint32_t fromAddress = 0;  // host byte order
  std::uint16_t fromPort = 0;
  // The local interface it came in on, and the PC's address there; 0 when the system did
  // not say.
  std::int32_t interfaceIndex = 0;
  std::uint32_t localAddress = 0;  // host byte order
};

// The datagrams the reading thread has taken from the socket and the GUI thread has not
// handled yet, in the order they came: one thread puts, one other thread takes, with no
// lock. The bytes live in one ring allocated once, each datagram taking only its own length,
// so that a burst of small datagrams and one of full ArtDmx both fit. When the ring is full
// a datagram is not put, and the caller counts it lost.
class ReceiveQueue {
 public:
  // `capacityBytes` is rounded down to a multiple of 8.
  explicit ReceiveQueue(std::size_t capacityBytes);
  ReceiveQueue(const ReceiveQueue&) = delete;
  ReceiveQueue& operator=(const ReceiveQueue&) = delete;

  // The putting thread: false, and nothing put, when there is no room for it.
  bool put(const ReceivedDatagram& datagram, std::span<const std::uint8_t> bytes);

  // The taking thread: the oldest datagram, its bytes copied into `bytes` (no more than
  // fit), and removed from the queue; false when the queue is empty.
  bool take(ReceivedDatagram& datagram, std::span<std::uint8_t> bytes);
  bool empty() const;

 private:
  struct Header;
  std::size_t recordSize(std::size_t bytes) const;

  std::vector<std::uint8_t> ring_;
  // Where the next datagram is put; written by the putting thread only.
  std::atomic<std::size_t> head_{0};
  // Where the oldest datagram is taken from; written by the taking thread only.
  std::atomic<std::size_t> tail_{0};
};

}  // namespace net
