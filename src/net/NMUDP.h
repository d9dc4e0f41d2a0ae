#pragma once

#include <QSocketNotifier>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "artnet/Ipv4.h"
#include "net/RemoteHostText.h"
#include "session/ports/DatagramPort.h"

namespace net {

class DatagramReader;

// The system's one UDP endpoint: an IPv4 datagram socket bound to a local port, with
// broadcast allowed, that sends byte buffers to RemoteHost:RemotePort and hands every
// datagram it receives to OnDataReceived.
//
// It lives on the GUI thread and works on that thread's Qt event loop, which reads and
// delivers the datagrams, in order. A thread of its own steps in when the GUI thread falls
// behind (DatagramReader), so that none is lost while the window is busy. All handlers are
// called on the GUI thread, from the event loop: they must not throw, and the endpoint must
// outlive any handler still running.
//
// A plain socket with a QSocketNotifier stands in for QUdpSocket, which stops announcing
// datagrams while a slot runs a nested event loop (a modal message box); an eventfd with
// another one brings what the thread has taken.
class NMUDP final : public session::DatagramPort {
 public:
  // Largest datagram delivered whole; a longer one is reported with a count of -1.
  static constexpr std::size_t kReceiveBufferSize = 2048;
  // Longest the endpoint goes on delivering datagrams on one wake-up before it returns to
  // the event loop; it is woken again at once for what is still queued.
  static constexpr std::chrono::milliseconds kLongestReadPerNotification{10};

  // Creates the socket (not yet bound). Throws UDPSockError("Unknown Error No. <errno>")
  // when the system refuses one.
  NMUDP();
  ~NMUDP() override;
  NMUDP(const NMUDP&) = delete;
  NMUDP& operator=(const NMUDP&) = delete;

  // Replaces the socket by a new one bound to 0.0.0.0:port and starts receiving. When
  // another program holds the port, the result says so and names it; the endpoint still
  // sends, from a port the system picks. Throws UDPSockError when no socket can be made.
  session::BindOutcome setLocalPort(int port) override;
  int LocalPort() const { return localPort_; }

  void setRemoteHost(const std::string& host) override;
  const std::string& RemoteHost() const { return remoteHost_; }
  void setRemotePort(int port) override { remotePort_ = port; }
  int RemotePort() const { return remotePort_; }

  // Status messages of a level up to ReportLevel go to OnStatus.
  void setReportLevel(int level) { reportLevel_ = level; }
  int ReportLevel() const { return reportLevel_; }

  // What the kernel granted for queueing received datagrams until they are read, in bytes
  // of its own accounting (about 1.3 KB per 530-byte ArtDmx datagram on a veth).
  int SocketReceiveBufferSize() const;
  // Since the port was last set: datagrams the endpoint's thread took from the socket while
  // the GUI thread was behind, and of those, the ones lost because the kReceiveQueueBytes
  // before them were not delivered yet.
  std::uint64_t ReceiveRescued() const;
  std::uint64_t ReceiveDropped() const;
  // Room for datagrams taken while the GUI thread is behind: about 15 000 ArtDmx datagrams,
  // 0.3 s of a flood of 50 000 a second.
  static constexpr std::size_t kReceiveQueueBytes = 8 * 1024 * 1024;

  // Sends `bytes` as one datagram to RemoteHost:RemotePort from the bound socket, so that
  // its source port is LocalPort, without ever waiting for room in the socket's queue.
  // RemoteHost is a dotted decimal address, used without a lookup, or a host name, looked
  // up while the GUI goes on (see ParseRemoteHost for the exact rules).
  //
  // A command or a stream throws std::runtime_error("Invalid buffer") for an empty buffer
  // that OnBufferInvalid does not replace; UDPSockError("Host Lookup Canceled") when the
  // host cannot be resolved, after one retry; UDPSockError("Null Remote Address") for
  // 0.0.0.0. A command the system does not take (a full queue, no route) throws
  // UDPSockError with the text that tells the operator it was not sent and why; a stream
  // datagram it does not take is dropped and counted.
  //
  // An answer goes to the sender of the datagram being delivered, from inside
  // OnDataReceived. It never throws and is never looked up: one to anything but a dotted
  // address other than 0.0.0.0, one to a host whose link address the system is still asking
  // for or asked for in vain, one to a host not asked for yet that would take the answers'
  // queued bytes past their share of the send queue, and one the system does not take are
  // dropped and counted.
  void SendDatagram(std::span<const std::uint8_t> bytes, session::Traffic traffic) override;
  // A stream's datagrams go to the system in one sendmmsg call, each dropped and counted on
  // its own when it cannot go; commands and answers go one at a time.
  void SendDatagrams(std::span<const std::span<const std::uint8_t>> datagrams,
                     session::Traffic traffic) override;

  // The datagrams that did not go, since the endpoint was made.
  struct SendCounts {
    std::uint64_t answersDropped = 0;
    std::uint64_t streamDropped = 0;
    std::uint64_t commandsNotSent = 0;
  };
  const SendCounts& sendCounts() const { return sendCounts_; }

  // Copies the last received datagram into `destination` (no more than fits) and returns
  // the count of that receive: its length, or -1 for a datagram over kReceiveBufferSize,
  // of which nothing is copied.
  int ReadDatagram(std::span<std::uint8_t> destination) const;

  // The name of the local interface the last received datagram came in on ("eth0"), empty
  // when the system did not say or the interface has gone since. Like ReadDatagram it
  // answers for the datagram being delivered, from inside OnDataReceived, and holds until
  // the next one arrives.
  std::string ArrivalInterface() const;
  // The PC's address on the network the datagram being delivered came by (the address an
  // answer to it goes out from); 0.0.0.0 when the system did not say.
  artnet::Ipv4 ArrivalAddress() const { return artnet::Ipv4::FromValue(arrivalAddress_); }

  // One call per received datagram: its length (or -1, as ReadDatagram), the sender's
  // address as "%d.%d.%d.%d" and the sender's port. The handler may run a nested event
  // loop; datagrams that arrive meanwhile are delivered from inside it.
  std::function<void(int NumberBytes, const std::string& FromIP, int Port)> OnDataReceived;
  // After each send, including one the network refused.
  std::function<void()> OnDataSend;
  std::function<void(const std::string& status)> OnStatus;
  // The first lookup of RemoteHost failed; the handler may correct RemoteHost before the
  // second and last try.
  std::function<void(bool& handled)> OnInvalidHost;
  // SendDatagram was given no bytes; the handler may set `handled` and fill `buffer` with
  // the datagram to send instead.
  std::function<void(bool& handled, std::vector<std::uint8_t>& buffer)> OnBufferInvalid;

 private:
  int OpenSocket();
  [[noreturn]] void RaiseSocketError(int error);
  session::BindOutcome Bind(int port);
  std::uint32_t ResolveRemoteHost();
  std::optional<std::uint32_t> TryResolveRemoteHost();
  void SendAnswer(std::span<const std::uint8_t> bytes) noexcept;
  // Hands the datagram to the system at once; 0, or the system's error number.
  int SendNow(std::uint32_t address, std::span<const std::uint8_t> bytes);
  void Wake();
  void DeliverPending();
  void Status(const std::string& text, int level);

  QSocketNotifier readable_{QSocketNotifier::Read};
  int socket_ = -1;
  // Readable while the endpoint's thread has taken datagrams the GUI thread has not.
  int wakeFd_ = -1;
  QSocketNotifier woken_{QSocketNotifier::Read};
  std::atomic<bool> wakePending_{false};
  std::unique_ptr<DatagramReader> reader_;
  std::string remoteHost_ = "192.168.1.100";
  // remoteHost_ as read: every send sets the host, mostly to the text it already holds,
  // and the RGB test sends 16 datagrams a tick.
  ParsedHost remoteHostParsed_ = ParseRemoteHost(remoteHost_);
  int remotePort_ = 6454;
  int localPort_ = 0;
  int reportLevel_ = 1;
  // What the system granted the socket for queueing sends, in its own accounting.
  int sendQueueBytes_ = 0;
  SendCounts sendCounts_;
  std::array<std::uint8_t, kReceiveBufferSize> received_{};
  int receivedCount_ = 0;
  // The interface index the kernel gave with the last datagram; 0: none given. Only the
  // number is kept per datagram: its name costs a lookup, made when somebody asks.
  int arrivalInterfaceIndex_ = 0;
  std::uint32_t arrivalAddress_ = 0;
};

}  // namespace net
