#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <thread>
#include <vector>

#include "net/ReceiveQueue.h"

namespace net {
namespace {

// A datagram of `size` bytes that carries its number `n` in every byte and in its sender's
// address, so that one taken out of order, cut, or mixed with another shows.
std::vector<std::uint8_t> Numbered(std::uint32_t n, std::size_t size) {
  return std::vector<std::uint8_t>(size, static_cast<std::uint8_t>(n * 7 + size));
}

ReceivedDatagram Header(std::uint32_t n, std::size_t size) {
  return {static_cast<std::int32_t>(size), n, static_cast<std::uint16_t>(n), static_cast<int>(n)};
}

// Takes the next datagram and checks it is number `n` of `size` bytes, whole.
void ExpectTaken(ReceiveQueue& queue, std::uint32_t n, std::size_t size) {
  ReceivedDatagram datagram;
  std::array<std::uint8_t, 2048> bytes{};
  ASSERT_TRUE(queue.take(datagram, bytes)) << "datagram " << n;
  EXPECT_EQ(datagram.fromAddress, n);
  EXPECT_EQ(datagram.fromPort, static_cast<std::uint16_t>(n));
  EXPECT_EQ(datagram.interfaceIndex, static_cast<int>(n));
  ASSERT_EQ(datagram.count, static_cast<std::int32_t>(size)) << "datagram " << n;
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size),
                         Numbered(n, size).begin()))
      << "datagram " << n;
}

// Datagrams of every size, put and taken in runs of varying length, go round a small ring
// many times: each comes out once, whole and in order, wherever the end of the ring cut in.
TEST(ReceiveQueue, KeepsOrderAndBytesAcrossManyTurnsOfTheRing) {
  ReceiveQueue queue(16 * 1024);
  std::mt19937 random(6454);
  std::uniform_int_distribution<std::size_t> sizes(0, 2048);
  std::uniform_int_distribution<int> runs(1, 12);
  std::vector<std::size_t> waiting;  // sizes put, not yet taken
  std::uint32_t put = 0;
  std::uint32_t taken = 0;
  while (taken < 20000) {
    for (int i = runs(random); i > 0; --i) {
      const std::size_t size = sizes(random);
      if (!queue.put(Header(put, size), Numbered(put, size))) break;
      waiting.push_back(size);
      ++put;
    }
    for (int i = runs(random); i > 0 && taken < put; --i) {
      ExpectTaken(queue, taken, waiting[taken]);
      ++taken;
    }
  }
  while (taken < put) {
    ExpectTaken(queue, taken, waiting[taken]);
    ++taken;
  }
  EXPECT_TRUE(queue.empty());
  ReceivedDatagram none;
  std::array<std::uint8_t, 16> bytes{};
  EXPECT_FALSE(queue.take(none, bytes));
}

// A full ring refuses the next datagram and keeps what it holds; taking makes room again.
TEST(ReceiveQueue, FullRefusesWithoutHarmAndTakingMakesRoom) {
  ReceiveQueue queue(8 * 1024);
  std::uint32_t put = 0;
  while (queue.put(Header(put, 530), Numbered(put, 530)))
    ++put;
  EXPECT_EQ(put, 14u);  // 14 records of 560 bytes, and less than one left at the end
  ExpectTaken(queue, 0, 530);
  ExpectTaken(queue, 1, 530);
  EXPECT_TRUE(queue.put(Header(put, 530), Numbered(put, 530)));
  EXPECT_FALSE(queue.put(Header(put + 1, 530), Numbered(put + 1, 530)));
  for (std::uint32_t n = 2; n <= put; ++n)
    ExpectTaken(queue, n, 530);
  EXPECT_TRUE(queue.empty());
}

// What a destination too small for a datagram gets: its beginning, and the whole count.
TEST(ReceiveQueue, TakeCopiesNoMoreThanTheDestinationHolds) {
  ReceiveQueue queue(4096);
  ASSERT_TRUE(queue.put(Header(9, 530), Numbered(9, 530)));
  ReceivedDatagram datagram;
  std::array<std::uint8_t, 12> small{};
  ASSERT_TRUE(queue.take(datagram, small));
  EXPECT_EQ(datagram.count, 530);
  const std::vector<std::uint8_t> whole = Numbered(9, 530);
  EXPECT_EQ(std::vector<std::uint8_t>(small.begin(), small.end()),
            std::vector<std::uint8_t>(whole.begin(), whole.begin() + 12));
}

// The reading thread puts while the GUI thread takes, with no lock: a quarter of a million
// datagrams of varying size arrive whole and in order, the ring filling and emptying as the
// two run at different speeds.
TEST(ReceiveQueue, OneThreadPutsWhileAnotherTakes) {
  constexpr std::uint32_t kDatagrams = 250'000;
  ReceiveQueue queue(64 * 1024);
  const auto size = [](std::uint32_t n) { return static_cast<std::size_t>(n * 37 % 1500); };
  std::thread reader([&] {
    for (std::uint32_t n = 0; n < kDatagrams; ++n) {
      while (!queue.put(Header(n, size(n)), Numbered(n, size(n))))
        std::this_thread::yield();
    }
  });
  for (std::uint32_t n = 0; n < kDatagrams; ++n) {
    while (queue.empty())
      std::this_thread::yield();
    ExpectTaken(queue, n, size(n));
    if (testing::Test::HasFailure()) break;
  }
  reader.join();
  EXPECT_TRUE(queue.empty());
}

}  // namespace
}  // namespace net
