#include "net/NMUDP.h"

#include <arpa/inet.h>
#include <linux/sockios.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "net/DatagramReader.h"
#include "net/HostLookup.h"
#include "net/NeighbourState.h"
#include "net/RemoteHostText.h"
#include "net/UDPSockError.h"
#include "net/UdpPortHolder.h"
#include "session/Texts.h"

namespace net {
namespace {

// Status levels: a message is reported when its level is at most ReportLevel.
constexpr int kLevelStartUp = 8;
constexpr int kLevelSending = 2;
constexpr int kLevelErrorCheck = 16;
constexpr int kLevelErrorText = 8;

// Room to queue received datagrams while the GUI thread is busy. Measured on a veth, a
// burst of 5000 ArtDmx datagrams (530 bytes) takes 6.4 MB of the kernel's receive
// accounting, 1280 bytes each. A network card's driver may charge a whole 2 KiB buffer or
// more per frame, so this leaves room for twice that: the kernel doubles the figure asked
// for, granting 16 MiB.
constexpr int kReceiveBufferRequest = 8 * 1024 * 1024;

// Answers to other pollers may hold up to this part (1/N) of the socket's send queue.
constexpr int kAnswerShareOfQueue = 4;

// What the operator is told of a command that did not go: the first line as the
// confirmation of a sent one would be, the second why.
text::Phrase CommandNotSentText(int error) {
  text::Phrase text = session::texts::kCommandNotSent + std::string("\n");
  switch (error) {
    case EAGAIN:
    case ENOBUFS:
      return text + session::texts::kSendQueueFull;
    case ENETUNREACH:
    case EHOSTUNREACH:
      return text + session::texts::kNoRouteToDestination;
    default:
      return text + std::string(std::strerror(error));
  }
}

// "%d.%d.%d.%d", written out by hand: it runs for every received datagram, and a
// formatted print cost more than the rest of the endpoint's work on one.
std::string FormatIPv4(std::uint32_t value) {
  std::string text;
  text.reserve(15);
  for (int shift = 24; shift >= 0; shift -= 8) {
    const auto octet = static_cast<unsigned>((value >> shift) & 0xFF);
    if (octet >= 100) text += static_cast<char>('0' + octet / 100);
    if (octet >= 10) text += static_cast<char>('0' + octet / 10 % 10);
    text += static_cast<char>('0' + octet % 10);
    if (shift > 0) text += '.';
  }
  return text;
}

sockaddr_in SocketAddress(std::uint32_t address, int port) {
  sockaddr_in socketAddress{};
  socketAddress.sin_family = AF_INET;
  socketAddress.sin_addr.s_addr = htonl(address);
  socketAddress.sin_port = htons(static_cast<std::uint16_t>(port));
  return socketAddress;
}

// Asks for the receive buffer beyond the system's ceiling where the process may
// (SO_RCVBUFFORCE needs CAP_NET_ADMIN), else up to the ceiling.
void EnlargeReceiveBuffer(int socket) {
  const int request = kReceiveBufferRequest;
  if (setsockopt(socket, SOL_SOCKET, SO_RCVBUFFORCE, &request, sizeof request) != 0) {
    setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &request, sizeof request);
  }
}

}  // namespace

NMUDP::NMUDP() : wakeFd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  Status("Initializing Winsock", kLevelStartUp);
  if (wakeFd_ < 0) RaiseSocketError(errno);
  socket_ = OpenSocket();
  QObject::connect(&readable_, &QSocketNotifier::activated, &readable_,
                   [this] { DeliverPending(); });
  woken_.setSocket(wakeFd_);
  QObject::connect(&woken_, &QSocketNotifier::activated, &woken_, [this] { DeliverPending(); });
}

NMUDP::~NMUDP() {
  readable_.setEnabled(false);
  woken_.setEnabled(false);
  reader_.reset();
  if (socket_ >= 0) {
    ::close(socket_);
  }
  ::close(wakeFd_);
}

int NMUDP::OpenSocket() {
  const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (socket < 0) {
    RaiseSocketError(errno);
  }
  // Without this the kernel refuses sends to broadcast addresses, and every poll is one.
  const int on = 1;
  setsockopt(socket, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
  // Each datagram then comes with the index of the interface it arrived on.
  setsockopt(socket, IPPROTO_IP, IP_PKTINFO, &on, sizeof on);
  EnlargeReceiveBuffer(socket);
  socklen_t length = sizeof sendQueueBytes_;
  getsockopt(socket, SOL_SOCKET, SO_SNDBUF, &sendQueueBytes_, &length);
  return socket;
}

void NMUDP::RaiseSocketError(int error) {
  Status("Checking Error In Error Manager", kLevelErrorCheck);
  const std::string text = "Unknown Error No. " + std::to_string(error);
  Status("Looking Up Error Message" + text, kLevelErrorText);
  throw UDPSockError(text);
}

session::BindOutcome NMUDP::setLocalPort(int port) {
  readable_.setEnabled(false);
  woken_.setEnabled(false);
  reader_.reset();
  if (socket_ >= 0) {
    ::close(socket_);
    socket_ = -1;
  }
  socket_ = OpenSocket();
  localPort_ = port;
  const session::BindOutcome outcome = Bind(port);
  // Even unbound, the socket takes an ephemeral port at its first send and can receive
  // answers there.
  reader_ = std::make_unique<DatagramReader>(socket_, kReceiveBufferSize, kReceiveQueueBytes,
                                             [this] { Wake(); });
  readable_.setSocket(socket_);
  readable_.setEnabled(true);
  woken_.setEnabled(true);
  return outcome;
}

// No SO_REUSEADDR or SO_REUSEPORT: with them a second program could share the port
// unnoticed and the two would split the datagrams between them.
session::BindOutcome NMUDP::Bind(int port) {
  if (port < 0 || port > 0xFFFF) {
    return {false, {}};
  }
  const sockaddr_in local = SocketAddress(INADDR_ANY, port);
  if (::bind(socket_, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0) {
    return {true, {}};
  }
  return {false, errno == EADDRINUSE ? UdpPortHolder(port) : std::string()};
}

int NMUDP::SocketReceiveBufferSize() const {
  int size = 0;
  socklen_t length = sizeof size;
  getsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &size, &length);
  return size;
}

void NMUDP::SendDatagram(std::span<const std::uint8_t> bytes, session::Traffic traffic) {
  if (traffic == session::Traffic::Answer) {
    SendAnswer(bytes);
    return;
  }
  std::vector<std::uint8_t> replacement;
  if (bytes.empty()) {
    bool handled = false;
    if (OnBufferInvalid) {
      OnBufferInvalid(handled, replacement);
    }
    if (!handled || replacement.empty()) {
      throw std::runtime_error("Invalid buffer");
    }
    bytes = replacement;
  }
  const std::uint32_t address = ResolveRemoteHost();
  if (address == INADDR_ANY) {
    throw UDPSockError("Null Remote Address");
  }
  Status("Sending Data", kLevelSending);
  const int error = SendNow(address, bytes);
  if (error != 0) {
    if (traffic == session::Traffic::Command) {
      ++sendCounts_.commandsNotSent;
      throw UDPSockError(CommandNotSentText(error));
    }
    ++sendCounts_.streamDropped;
  }
  if (OnDataSend) {
    OnDataSend();
  }
}

void NMUDP::SendDatagrams(std::span<const std::span<const std::uint8_t>> datagrams,
                          session::Traffic traffic) {
  const bool anyEmpty =
      std::any_of(datagrams.begin(), datagrams.end(),
                  [](std::span<const std::uint8_t> bytes) { return bytes.empty(); });
  if (traffic != session::Traffic::Stream || anyEmpty) {
    DatagramPort::SendDatagrams(datagrams, traffic);
    return;
  }
  if (datagrams.empty()) return;
  const std::uint32_t address = ResolveRemoteHost();
  if (address == INADDR_ANY) {
    throw UDPSockError("Null Remote Address");
  }
  Status("Sending Data", kLevelSending);
  sockaddr_in remote = SocketAddress(address, remotePort_);
  std::vector<iovec> pieces(datagrams.size());
  std::vector<mmsghdr> messages(datagrams.size());
  for (std::size_t i = 0; i < datagrams.size(); ++i) {
    pieces[i] = {const_cast<std::uint8_t*>(datagrams[i].data()), datagrams[i].size()};
    messages[i] = {};
    messages[i].msg_hdr.msg_name = &remote;
    messages[i].msg_hdr.msg_namelen = sizeof remote;
    messages[i].msg_hdr.msg_iov = &pieces[i];
    messages[i].msg_hdr.msg_iovlen = 1;
  }
  // sendmmsg stops at the first datagram the system refuses: that one is dropped, as a
  // single send of it would be, and the rest are tried again.
  for (std::size_t done = 0; done < messages.size();) {
    const int sent = ::sendmmsg(socket_, messages.data() + done,
                                static_cast<unsigned>(messages.size() - done), MSG_DONTWAIT);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) {
      ++sendCounts_.streamDropped;
      ++done;
      continue;
    }
    done += static_cast<std::size_t>(sent);
  }
  if (OnDataSend) {
    for (std::size_t i = 0; i < datagrams.size(); ++i)
      OnDataSend();
  }
}

void NMUDP::SendAnswer(std::span<const std::uint8_t> bytes) noexcept {
  // Only a dotted address: a name would be looked up inside a nested event loop, and the
  // poller gave its address, not a name.
  const ParsedHost& host = remoteHostParsed_;
  if (bytes.empty() || host.form != HostForm::Address || host.address == INADDR_ANY) {
    ++sendCounts_.answersDropped;
    return;
  }
  // An answer to a host whose link address is not known waits in the kernel until it is,
  // for seconds when nobody answers ARP there (a forged sender), holding its part of the
  // socket's send queue. One to a host already asked for in vain, or still being asked for,
  // is dropped: one answer waiting is enough. Answers to hosts not yet asked for may take a
  // quarter of the queue; the rest is kept for the program's own polls, commands and DMX.
  // An answer to a known host leaves at once, whatever strangers hold.
  const Neighbour poller = NeighbourState(socket_, host.address, arrivalInterfaceIndex_);
  int queued = 0;
  if (poller == Neighbour::Pending ||
      (poller == Neighbour::Unknown && ioctl(socket_, SIOCOUTQ, &queued) == 0 &&
       queued > sendQueueBytes_ / kAnswerShareOfQueue)) {
    ++sendCounts_.answersDropped;
    return;
  }
  if (SendNow(host.address, bytes) != 0) {
    ++sendCounts_.answersDropped;
    return;
  }
  if (OnDataSend) {
    OnDataSend();
  }
}

int NMUDP::SendNow(std::uint32_t address, std::span<const std::uint8_t> bytes) {
  const sockaddr_in remote = SocketAddress(address, remotePort_);
  for (;;) {
    // Never waits: a full queue is reported at once rather than freezing the window.
    const ssize_t sent = ::sendto(socket_, bytes.data(), bytes.size(), MSG_DONTWAIT,
                                  reinterpret_cast<const sockaddr*>(&remote), sizeof remote);
    if (sent >= 0) return 0;
    if (errno != EINTR) return errno;
  }
}

std::uint32_t NMUDP::ResolveRemoteHost() {
  if (const auto address = TryResolveRemoteHost()) {
    return *address;
  }
  bool handled = false;
  if (OnInvalidHost) {
    OnInvalidHost(handled);
  }
  if (const auto address = TryResolveRemoteHost()) {
    return *address;
  }
  throw UDPSockError("Host Lookup Canceled");
}

void NMUDP::setRemoteHost(const std::string& host) {
  if (host == remoteHost_) return;
  remoteHost_ = host;
  remoteHostParsed_ = ParseRemoteHost(remoteHost_);
}

std::optional<std::uint32_t> NMUDP::TryResolveRemoteHost() {
  const ParsedHost& host = remoteHostParsed_;
  switch (host.form) {
    case HostForm::Address:
      return host.address;
    case HostForm::Name:
      return LookupIPv4(host.name);
    case HostForm::BadNumber:
      break;
  }
  return std::nullopt;
}

// Called on the reading thread after it has queued datagrams. The GUI thread is woken once
// however many batches come before it looks: the flag says a wake-up is pending.
void NMUDP::Wake() {
  std::atomic_thread_fence(std::memory_order_seq_cst);
  if (!wakePending_.exchange(true)) {
    // A write to the non-blocking eventfd fails only when its counter is full: a wake-up
    // is standing then anyway.
    static_cast<void>(eventfd_write(wakeFd_, 1));
  }
}

// Delivers what is pending, queued by the reading thread or waiting in the socket, for up to
// kLongestReadPerNotification, then returns to the event loop even when more is waiting:
// under a sustained flood the socket never empties, and delivering until it did would starve
// the window's timers, input and painting. The notifiers are level-triggered (a wake-up is
// left standing until everything queued is delivered), so they fire again at once for the
// rest, in order. The bound is time, not a count, so that it holds however long the
// handling of each datagram takes.
//
// Each datagram is taken before OnDataReceived runs, and nothing taken before the call is
// used after it: a handler that runs a nested event loop gets further datagrams delivered
// from inside that loop, and this loop then finds them gone.
void NMUDP::DeliverPending() {
  const auto deadline = std::chrono::steady_clock::now() + kLongestReadPerNotification;
  do {
    ReceivedDatagram datagram;
    if (!reader_ || !reader_->next(datagram, received_)) {
      // Nothing left: a wake-up is spent. The reading thread may have queued more between
      // the look and the clearing, without waking anybody since one was pending: look again.
      // The read clears the counter; it fails only when the counter is already clear.
      eventfd_t wakeUps = 0;
      static_cast<void>(eventfd_read(wakeFd_, &wakeUps));
      wakePending_.store(false);
      std::atomic_thread_fence(std::memory_order_seq_cst);
      if (reader_ && reader_->queued()) Wake();
      return;
    }
    receivedCount_ = datagram.count;
    arrivalInterfaceIndex_ = datagram.interfaceIndex;
    arrivalAddress_ = datagram.localAddress;
    if (OnDataReceived) {
      OnDataReceived(receivedCount_, FormatIPv4(datagram.fromAddress), datagram.fromPort);
    }
  } while (std::chrono::steady_clock::now() < deadline);
}

std::uint64_t NMUDP::ReceiveDropped() const {
  return reader_ ? reader_->dropped() : 0;
}

std::uint64_t NMUDP::ReceiveRescued() const {
  return reader_ ? reader_->rescued() : 0;
}

int NMUDP::ReadDatagram(std::span<std::uint8_t> destination) const {
  const std::size_t count =
      std::min(destination.size(), static_cast<std::size_t>(std::max(receivedCount_, 0)));
  std::copy_n(received_.begin(), count, destination.begin());
  return receivedCount_;
}

std::string NMUDP::ArrivalInterface() const {
  std::array<char, IF_NAMESIZE> name{};
  if (arrivalInterfaceIndex_ <= 0 ||
      if_indextoname(static_cast<unsigned>(arrivalInterfaceIndex_), name.data()) == nullptr) {
    return {};
  }
  return name.data();
}

void NMUDP::Status(const std::string& text, int level) {
  if (level <= reportLevel_ && OnStatus) {
    OnStatus(text);
  }
}

}  // namespace net
