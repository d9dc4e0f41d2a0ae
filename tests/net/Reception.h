#pragma once

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "net/NMUDP.h"

namespace net {

// One OnDataReceived call, with what ReadDatagram gave from inside it.
struct Reception {
  int numberBytes = 0;
  std::string fromIp;
  int port = 0;
  std::vector<std::uint8_t> bytes;

  bool operator==(const Reception&) const = default;
  friend void PrintTo(const Reception& r, std::ostream* out) {
    *out << "{" << r.numberBytes << " bytes from " << r.fromIp << ":" << r.port << ", "
         << r.bytes.size() << " read}";
  }
};

// Records every datagram `udp` delivers into `log`.
inline void RecordReceptions(NMUDP& udp, std::vector<Reception>& log) {
  udp.OnDataReceived = [&udp, &log](int numberBytes, const std::string& fromIp, int port) {
    std::vector<std::uint8_t> bytes(4096);
    const int count = udp.ReadDatagram(bytes);
    bytes.resize(static_cast<std::size_t>(std::max(count, 0)));
    log.push_back({numberBytes, fromIp, port, bytes});
  };
}

}  // namespace net
