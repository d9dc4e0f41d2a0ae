#pragma once

// Captures written for tshark (Tshark.h): each datagram as an Ethernet frame carrying UDP
// from 192.168.1.88:6454 to 192.168.1.255:6454, in the classic pcap format. Only the
// Art-Net payloads matter to what the tests read back.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

namespace testing_support {

namespace pcap_detail {

inline void Append16(std::vector<std::uint8_t>& bytes, unsigned value) {  // network order
  bytes.push_back(static_cast<std::uint8_t>(value >> 8));
  bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

inline void AppendLittle32(std::ofstream& file, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    file.put(static_cast<char>((value >> shift) & 0xFF));
}

inline std::vector<std::uint8_t> Frame(std::span<const std::uint8_t> payload) {
  std::vector<std::uint8_t> frame{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x02,
                                  0,    0,    0,    0,    0x01, 0x08, 0x00};
  const auto udpLength = static_cast<unsigned>(8 + payload.size());
  frame.insert(frame.end(), {0x45, 0x00});
  Append16(frame, 20 + udpLength);
  frame.insert(frame.end(), {0, 0, 0, 0, 64, 17, 0, 0, 192, 168, 1, 88, 192, 168, 1, 255});
  Append16(frame, 6454);
  Append16(frame, 6454);
  Append16(frame, udpLength);
  Append16(frame, 0);
  frame.insert(frame.end(), payload.begin(), payload.end());
  return frame;
}

}  // namespace pcap_detail

inline void WritePcap(const std::filesystem::path& path,
                      const std::vector<std::vector<std::uint8_t>>& payloads) {
  using namespace pcap_detail;
  std::ofstream file(path, std::ios::binary);
  for (const std::uint32_t word : {0xA1B2C3D4u, 0x00040002u, 0u, 0u, 65535u, 1u}) {
    AppendLittle32(file, word);  // magic, version 2.4, zone, accuracy, snap length, Ethernet
  }
  for (const std::vector<std::uint8_t>& payload : payloads) {
    const std::vector<std::uint8_t> frame = Frame(payload);
    for (const std::uint32_t word : {0u, 0u, static_cast<std::uint32_t>(frame.size()),
                                     static_cast<std::uint32_t>(frame.size())}) {
      AppendLittle32(file, word);
    }
    file.write(reinterpret_cast<const char*>(frame.data()),
               static_cast<std::streamsize>(frame.size()));
  }
}

}  // namespace testing_support
