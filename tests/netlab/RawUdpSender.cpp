#include "netlab/RawUdpSender.h"

#include <arpa/inet.h>
#include <linux/if_packet.h>
#include <net/ethernet.h>
#include <net/if.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>
#include <vector>

namespace netlab {
namespace {

constexpr std::size_t kEthernetHeader = 14;
constexpr std::size_t kIpHeader = 20;
constexpr std::size_t kUdpHeader = 8;
constexpr std::array<std::uint8_t, 6> kBroadcastMac{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
// A locally administered address: no real card has it.
constexpr std::array<std::uint8_t, 6> kSenderMac{0x02, 0x00, 0x00, 0x00, 0x64, 0x54};

void Put16(std::vector<std::uint8_t>& frame, std::size_t at, unsigned value) {
  frame[at] = static_cast<std::uint8_t>(value >> 8);
  frame[at + 1] = static_cast<std::uint8_t>(value);
}

void PutAddress(std::vector<std::uint8_t>& frame, std::size_t at, const std::string& dotted) {
  in_addr address{};
  if (inet_pton(AF_INET, dotted.c_str(), &address) != 1)
    throw std::system_error(EINVAL, std::generic_category(), "not an address: " + dotted);
  std::memcpy(&frame[at], &address, 4);
}

// The IPv4 header checksum: the ones' complement of the ones' complement sum of its words.
unsigned HeaderChecksum(const std::uint8_t* header) {
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < kIpHeader; i += 2)
    sum += static_cast<std::uint32_t>(header[i] << 8 | header[i + 1]);
  while (sum >> 16)
    sum = (sum & 0xFFFF) + (sum >> 16);
  return ~sum & 0xFFFF;
}

}  // namespace

RawUdpSender::RawUdpSender(const std::string& interface)
    : fd_(::socket(AF_PACKET, SOCK_RAW | SOCK_CLOEXEC, 0)),
      interfaceIndex_(static_cast<int>(if_nametoindex(interface.c_str()))) {
  if (fd_ < 0) throw std::system_error(errno, std::generic_category(), "packet socket");
  if (interfaceIndex_ == 0) {
    ::close(fd_);
    throw std::system_error(ENODEV, std::generic_category(), interface);
  }
}

RawUdpSender::~RawUdpSender() {
  if (fd_ >= 0) ::close(fd_);
}

RawUdpSender::RawUdpSender(RawUdpSender&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), interfaceIndex_(other.interfaceIndex_) {}

bool RawUdpSender::Send(const std::string& fromIp, int fromPort, const std::string& toIp,
                        int toPort, std::span<const std::uint8_t> payload) const {
  std::vector<std::uint8_t> frame(kEthernetHeader + kIpHeader + kUdpHeader + payload.size());
  std::copy(kBroadcastMac.begin(), kBroadcastMac.end(), frame.begin());
  std::copy(kSenderMac.begin(), kSenderMac.end(), frame.begin() + 6);
  Put16(frame, 12, ETHERTYPE_IP);

  const std::size_t ip = kEthernetHeader;
  frame[ip] = 0x45;  // version 4, 5 words of header
  Put16(frame, ip + 2, static_cast<unsigned>(kIpHeader + kUdpHeader + payload.size()));
  frame[ip + 8] = 64;  // time to live
  frame[ip + 9] = IPPROTO_UDP;
  PutAddress(frame, ip + 12, fromIp);
  PutAddress(frame, ip + 16, toIp);
  Put16(frame, ip + 10, HeaderChecksum(&frame[ip]));

  const std::size_t udp = ip + kIpHeader;
  Put16(frame, udp, static_cast<unsigned>(fromPort));
  Put16(frame, udp + 2, static_cast<unsigned>(toPort));
  Put16(frame, udp + 4, static_cast<unsigned>(kUdpHeader + payload.size()));
  // Checksum 0: none, as IPv4 allows.
  std::copy(payload.begin(), payload.end(),
            frame.begin() + static_cast<std::ptrdiff_t>(udp + kUdpHeader));

  sockaddr_ll to{};
  to.sll_family = AF_PACKET;
  to.sll_ifindex = interfaceIndex_;
  to.sll_halen = kBroadcastMac.size();
  std::copy(kBroadcastMac.begin(), kBroadcastMac.end(), to.sll_addr);
  return ::sendto(fd_, frame.data(), frame.size(), 0, reinterpret_cast<const sockaddr*>(&to),
                  sizeof to) == static_cast<ssize_t>(frame.size());
}

}  // namespace netlab
