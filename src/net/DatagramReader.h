#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <thread>

#include "net/ReceiveQueue.h"

namespace net {

// Reads the datagrams of a socket for the GUI thread, in the order they came, and makes sure
// none is lost while the GUI thread is busy (a message box's first paint, a repaint, the
// test pattern's pauses): the kernel's receive queue alone would have to hold everything that
// comes meanwhile, and an ordinary user is granted a few hundred kilobytes there, which a
// busy show network fills in milliseconds.
//
// The GUI thread takes each datagram itself (next()), straight from the socket, as long as
// it keeps up: that costs nothing beyond the read. A thread of its own watches while
// datagrams come, every kWatchPeriod: when datagrams have waited in the socket over a whole
// period without the GUI thread taking any, or the socket's queue is filling, it takes them
// all into a queue of its own, up to kBatch with one system call, and calls `wake` so that
// the GUI thread comes for them. next() hands out the queued ones before any still in the
// socket; one lock around every read from the socket keeps the order. While no datagram
// comes, the thread sleeps.
//
// A datagram longer than `longest` comes with a count of -1 and none of its bytes. When the
// queue is full, a datagram is dropped and counted.
class DatagramReader {
 public:
  static constexpr unsigned kBatch = 64;
  static constexpr const char* kThreadName = "artnet-receive";
  static constexpr std::chrono::microseconds kWatchPeriod{1000};

  DatagramReader(int socket, std::size_t longest, std::size_t queueBytes,
                 std::function<void()> wake);
  // Stops the thread and waits for it; the socket stays open.
  ~DatagramReader();
  DatagramReader(const DatagramReader&) = delete;
  DatagramReader& operator=(const DatagramReader&) = delete;

  // On the GUI thread: the oldest datagram not yet taken, its bytes copied into `bytes`
  // (which must hold `longest`); false when there is none.
  bool next(ReceivedDatagram& datagram, std::span<std::uint8_t> bytes);
  // Whether the thread has queued datagrams that next() has not handed out yet.
  bool queued() const { return !queue_.empty(); }

  // Datagrams the thread took because the GUI thread was behind.
  std::uint64_t rescued() const { return rescued_.load(std::memory_order_relaxed); }
  // Datagrams the thread took but dropped because its queue was full.
  std::uint64_t dropped() const { return dropped_.load(std::memory_order_relaxed); }

 private:
  struct Batch;
  void run();
  // Looks every period while datagrams come; returns when none came for a while, or when
  // the thread is to stop.
  void watch(Batch& batch);
  // Takes all that waits in the socket into the queue.
  void rescue(Batch& batch);

  const int socket_;
  const std::size_t longest_;
  ReceiveQueue queue_;
  std::function<void()> wake_;
  // Held around every read from the socket, and the queueing of what it read.
  std::mutex reading_;
  // Datagrams next() handed out: the thread's sign that the GUI thread keeps up.
  std::atomic<std::uint64_t> taken_{0};
  std::atomic<std::uint64_t> rescued_{0};
  std::atomic<std::uint64_t> dropped_{0};
  int stop_;  // an eventfd: readable once the thread is to end
  std::thread thread_;
};

}  // namespace net
