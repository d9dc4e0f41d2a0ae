#include "net/DatagramReader.h"

#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <vector>

namespace net {
namespace {

// Room for the one control message asked for (IP_PKTINFO).
constexpr std::size_t kControlSpace = CMSG_SPACE(sizeof(in_pktinfo));
// After this many looks that found the socket empty, the thread sleeps until the next
// datagram: the program's own poll, come back every 400 ms, is no stream to watch.
constexpr int kQuietLooks = 20;
// A look soon after a rescue: the GUI thread, busy a period already, is likely busy still.
constexpr std::chrono::microseconds kPeriodAfterRescue{250};
// Most batches one rescue reads before it lets the GUI thread read again: under a flood
// that the thread only just keeps up with, the socket never empties.
constexpr int kMostBatchesPerRescue = 64;
// The niceness the program asks for itself at start (a raised priority, as on Windows).
constexpr int kRaisedNice = -10;

// Where the datagram came in: the interface, and the PC's address on it (the one an answer
// would go out from), as IP_PKTINFO tells.
void TakeArrival(msghdr& message, ReceivedDatagram& datagram) {
  for (cmsghdr* header = CMSG_FIRSTHDR(&message); header != nullptr;
       header = CMSG_NXTHDR(&message, header)) {
    if (header->cmsg_level == IPPROTO_IP && header->cmsg_type == IP_PKTINFO) {
      in_pktinfo info;
      std::memcpy(&info, CMSG_DATA(header), sizeof info);
      datagram.interfaceIndex = info.ipi_ifindex;
      datagram.localAddress = ntohl(info.ipi_spec_dst.s_addr);
    }
  }
}

ReceivedDatagram DatagramOf(std::size_t length, std::size_t longest, const sockaddr_in& from,
                            msghdr& message) {
  ReceivedDatagram datagram;
  datagram.count = length > longest ? -1 : static_cast<std::int32_t>(length);
  datagram.fromAddress = ntohl(from.sin_addr.s_addr);
  datagram.fromPort = ntohs(from.sin_port);
  TakeArrival(message, datagram);
  return datagram;
}

// What waits in the socket's receive queue, and what that queue may hold, in the kernel's
// accounting.
struct Backlog {
  std::uint32_t bytes = 0;
  std::uint32_t room = 0;
};

Backlog BacklogOf(int socket) {
  std::array<std::uint32_t, SK_MEMINFO_VARS> memory{};
  socklen_t length = sizeof memory;
  if (getsockopt(socket, SOL_SOCKET, SO_MEMINFO, memory.data(), &length) != 0) return {};
  return {memory[SK_MEMINFO_RMEM_ALLOC], memory[SK_MEMINFO_RCVBUF]};
}

// The thread's whole job is to run while the window cannot, which is when the PC is busiest:
// on a machine whose cores are all taken, an ordinary thread can wait longer for its turn
// than the socket's queue lasts. It asks to run ahead of ordinary work where the system
// allows it (as root, or with a real-time or nice allowance): the lowest real-time
// priority, else the program's own raised one. It works little and sleeps the rest: a look
// is one system call, and a rescue reads a bounded number of batches before it sleeps
// again, so that it can never hold a core.
void RunAheadOfOrdinaryWork() {
  sched_param priority{};
  priority.sched_priority = sched_get_priority_min(SCHED_FIFO);
  if (pthread_setschedparam(pthread_self(), SCHED_FIFO, &priority) != 0)
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kRaisedNice);
}

}  // namespace

// Where one recvmmsg call puts its datagrams; made once when the thread starts.
struct DatagramReader::Batch {
  explicit Batch(std::size_t longest) : data(kBatch * longest) {
    for (unsigned i = 0; i < kBatch; ++i) {
      pieces[i] = {data.data() + i * longest, longest};
      msghdr& message = messages[i].msg_hdr;
      message.msg_name = &senders[i];
      message.msg_iov = &pieces[i];
      message.msg_iovlen = 1;
    }
  }
  // Each read shortens these to what it used: they are set again before the next.
  void prepare() {
    for (unsigned i = 0; i < kBatch; ++i) {
      msghdr& message = messages[i].msg_hdr;
      message.msg_namelen = sizeof senders[i];
      message.msg_control = controls[i].data();
      message.msg_controllen = controls[i].size();
    }
  }

  std::vector<std::uint8_t> data;
  std::array<std::array<char, kControlSpace>, kBatch> controls{};
  std::array<sockaddr_in, kBatch> senders{};
  std::array<iovec, kBatch> pieces{};
  std::array<mmsghdr, kBatch> messages{};
};

DatagramReader::DatagramReader(int socket, std::size_t longest, std::size_t queueBytes,
                               std::function<void()> wake)
    : socket_(socket),
      longest_(longest),
      queue_(queueBytes),
      wake_(std::move(wake)),
      stop_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      thread_([this] { run(); }) {}

DatagramReader::~DatagramReader() {
  // Nothing else writes to the eventfd, so its counter cannot be full and the write cannot
  // fail.
  static_cast<void>(eventfd_write(stop_, 1));
  thread_.join();
  ::close(stop_);
}

bool DatagramReader::next(ReceivedDatagram& datagram, std::span<std::uint8_t> bytes) {
  const std::lock_guard lock(reading_);
  // What the thread queued came before anything still in the socket.
  if (!queue_.take(datagram, bytes)) {
    sockaddr_in from{};
    iovec data{bytes.data(), std::min(bytes.size(), longest_)};
    // On the stack: nothing is allocated per datagram.
    alignas(cmsghdr) std::array<char, kControlSpace> control;
    msghdr message{};
    message.msg_name = &from;
    message.msg_namelen = sizeof from;
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = control.data();
    message.msg_controllen = control.size();
    ssize_t length = 0;
    // MSG_TRUNC makes the kernel return the datagram's real length even when it is cut.
    do {
      length = ::recvmsg(socket_, &message, MSG_DONTWAIT | MSG_TRUNC);
    } while (length < 0 && errno == EINTR);
    // Nothing more queued: an unconnected UDP socket reports no other errors.
    if (length < 0) return false;
    datagram = DatagramOf(static_cast<std::size_t>(length), longest_, from, message);
  }
  taken_.fetch_add(1, std::memory_order_relaxed);
  return true;
}

void DatagramReader::run() {
  // Named, so that it can be told apart in top, a debugger or a benchmark.
  pthread_setname_np(pthread_self(), kThreadName);
  RunAheadOfOrdinaryWork();
  Batch batch(longest_);
  std::array<pollfd, 2> waitFor{pollfd{socket_, POLLIN, 0}, pollfd{stop_, POLLIN, 0}};
  for (;;) {
    if (::poll(waitFor.data(), waitFor.size(), -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (waitFor[1].revents != 0) return;
    watch(batch);
  }
}

void DatagramReader::watch(Batch& batch) {
  pollfd stop{stop_, POLLIN, 0};
  std::chrono::microseconds period = kWatchPeriod;
  std::uint64_t takenBefore = taken_.load(std::memory_order_relaxed);
  bool waitedBefore = false;
  for (int quiet = 0; quiet < kQuietLooks;) {
    const timespec wait{0, std::chrono::nanoseconds(period).count()};
    const int stopped = ::ppoll(&stop, 1, &wait, nullptr);
    if (stopped > 0 || (stopped < 0 && errno != EINTR)) return;
    const Backlog backlog = BacklogOf(socket_);
    const std::uint64_t takenNow = taken_.load(std::memory_order_relaxed);
    const bool waiting = backlog.bytes > 0;
    // Datagrams waited at the last look and at this one, and the GUI thread took none in
    // between; or the socket's queue is an eighth full, as a flood fills it in a fraction of
    // a period.
    const bool behind = (waiting && waitedBefore && takenNow == takenBefore) ||
                        (backlog.room > 0 && backlog.bytes > backlog.room / 8);
    if (behind) {
      rescue(batch);
      period = kPeriodAfterRescue;
    } else {
      period = kWatchPeriod;
    }
    quiet = waiting ? 0 : quiet + 1;
    waitedBefore = waiting && !behind;
    takenBefore = takenNow;
  }
}

void DatagramReader::rescue(Batch& batch) {
  bool put = false;
  {
    const std::lock_guard lock(reading_);
    for (int batches = 0; batches < kMostBatchesPerRescue; ++batches) {
      batch.prepare();
      // MSG_TRUNC: each message's length is the datagram's own, even when it was cut.
      const int count =
          ::recvmmsg(socket_, batch.messages.data(), kBatch, MSG_DONTWAIT | MSG_TRUNC, nullptr);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) break;
      for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        const std::size_t length = batch.messages[i].msg_len;
        const ReceivedDatagram datagram =
            DatagramOf(length, longest_, batch.senders[i], batch.messages[i].msg_hdr);
        const std::span<const std::uint8_t> bytes(batch.data.data() + i * longest_,
                                                  datagram.count < 0 ? 0 : length);
        if (queue_.put(datagram, bytes)) {
          put = true;
          rescued_.fetch_add(1, std::memory_order_relaxed);
        } else {
          dropped_.fetch_add(1, std::memory_order_relaxed);
        }
      }
      if (static_cast<unsigned>(count) < kBatch) break;
    }
  }
  if (put) wake_();
}

}  // namespace net
