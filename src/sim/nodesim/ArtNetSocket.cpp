#include "sim/nodesim/ArtNetSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace nodesim {
namespace {

// Bursts of DMX from a console queue up in the kernel while the log is being written.
constexpr int kReceiveBufferBytes = 2 * 1024 * 1024;

std::string BindReason(int error) {
  switch (error) {
    case EADDRNOTAVAIL:
      return "address not available on this host";
    case EADDRINUSE:
      return "UDP port 6454 is already taken by another program";
    default:
      return std::strerror(error);
  }
}

sockaddr_in SocketAddress(const artnet::Ipv4& ip) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(kArtNetPort);
  address.sin_addr.s_addr = htonl(ip.value());
  return address;
}

artnet::Ipv4 Ipv4Of(const in_addr& address) {
  return artnet::Ipv4::FromValue(ntohl(address.s_addr));
}

}  // namespace

BindError::BindError(const artnet::Ipv4& address, int error)
    : std::runtime_error("cannot bind " + address.text() + ":" + std::to_string(kArtNetPort) +
                         ": " + BindReason(error)),
      error_(error) {}

ArtNetSocket::ArtNetSocket(const artnet::Ipv4& address)
    : fd_(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {
  if (fd_ < 0) throw BindError(address, errno);
  const int on = 1;
  const sockaddr_in local = SocketAddress(address);
  // The receive buffer is a wish: the kernel caps it, and a smaller one still works.
  setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &kReceiveBufferBytes, sizeof kReceiveBufferBytes);
  if (setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
      setsockopt(fd_, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0 ||
      setsockopt(fd_, IPPROTO_IP, IP_PKTINFO, &on, sizeof on) != 0 ||
      bind(fd_, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
    const int error = errno;
    close(fd_);
    fd_ = -1;
    throw BindError(address, error);
  }
}

ArtNetSocket::~ArtNetSocket() {
  if (fd_ >= 0) close(fd_);
}

ArtNetSocket::ArtNetSocket(ArtNetSocket&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

ArtNetSocket& ArtNetSocket::operator=(ArtNetSocket&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

int ArtNetSocket::sendTo(std::span<const std::uint8_t> bytes, const artnet::Ipv4& ip) const {
  const sockaddr_in remote = SocketAddress(ip);
  const ssize_t sent = sendto(fd_, bytes.data(), bytes.size(), MSG_DONTWAIT,
                              reinterpret_cast<const sockaddr*>(&remote), sizeof remote);
  return sent < 0 ? errno : 0;
}

std::optional<Arrival> ArtNetSocket::receive(std::vector<std::uint8_t>& buffer) const {
  sockaddr_in from{};
  iovec data{buffer.data(), buffer.size()};
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(in_pktinfo))];
  msghdr message{};
  message.msg_name = &from;
  message.msg_namelen = sizeof from;
  message.msg_iov = &data;
  message.msg_iovlen = 1;
  message.msg_control = control;
  message.msg_controllen = sizeof control;
  const ssize_t length = recvmsg(fd_, &message, MSG_DONTWAIT);
  if (length < 0) {
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return std::nullopt;
    throw std::system_error(errno, std::generic_category(), "receive");
  }
  Arrival arrival;
  arrival.bytes = std::span(buffer).first(static_cast<std::size_t>(length));
  arrival.fromIp = Ipv4Of(from.sin_addr);
  arrival.fromPort = ntohs(from.sin_port);
  for (cmsghdr* header = CMSG_FIRSTHDR(&message); header != nullptr;
       header = CMSG_NXTHDR(&message, header)) {
    if (header->cmsg_level == IPPROTO_IP && header->cmsg_type == IP_PKTINFO) {
      in_pktinfo info{};
      std::memcpy(&info, CMSG_DATA(header), sizeof info);
      arrival.destination = Ipv4Of(info.ipi_addr);
      arrival.interfaceIndex = info.ipi_ifindex;
    }
  }
  return arrival;
}

}  // namespace nodesim
