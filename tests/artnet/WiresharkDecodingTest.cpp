// Wireshark's Art-Net dissector, a decoder written independently of this project, reads
// the standard packets the program sends field for field and finds nothing malformed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "artnet/ArtPollPacket.h"
#include "artnet/DmxPacket.h"
#include "artnet/PollReplyBuffer.h"
#include "support/Tshark.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void Append16(Bytes& bytes, unsigned value) {  // network order
  bytes.push_back(static_cast<std::uint8_t>(value >> 8));
  bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

void AppendLittle32(std::ofstream& file, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    file.put(static_cast<char>((value >> shift) & 0xFF));
}

// An Ethernet frame carrying `payload` in UDP from 192.168.1.88:6454 to 192.168.1.255:6454.
Bytes Frame(std::span<const std::uint8_t> payload) {
  Bytes frame{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0, 0, 0, 0, 0x01, 0x08, 0x00};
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

void WritePcap(const std::filesystem::path& path, const std::vector<Bytes>& payloads) {
  std::ofstream file(path, std::ios::binary);
  for (const std::uint32_t word : {0xA1B2C3D4u, 0x00040002u, 0u, 0u, 65535u, 1u}) {
    AppendLittle32(file, word);  // magic, version 2.4, zone, accuracy, snap length, Ethernet
  }
  for (const Bytes& payload : payloads) {
    const Bytes frame = Frame(payload);
    for (const std::uint32_t word : {0u, 0u, static_cast<std::uint32_t>(frame.size()),
                                     static_cast<std::uint32_t>(frame.size())}) {
      AppendLittle32(file, word);
    }
    file.write(reinterpret_cast<const char*>(frame.data()),
               static_cast<std::streamsize>(frame.size()));
  }
}

std::vector<std::string> Decode(const std::filesystem::path& capture) {
  return testing_support::TsharkFields(
      capture,
      {"artnet.header.opcode", "artnet.header.protver", "artnet.poll.talktome",
       "artnet.poll_reply.ip_address", "artnet.poll_reply.port_nr", "artnet.poll_reply.num_ports",
       "artnet.poll_reply.swout_4", "artnet.poll_reply.bind_ip_address", "artnet.output.sequence",
       "artnet.output.universe", "artnet.output.length", "_ws.malformed", "_ws.expert.severity"});
}

TEST(WiresharkDecoding, ReadsArtPollOwnReplyAndArtDmxWithoutComplaint) {
  // The test command installs tshark: a missing one is a broken set-up, not a reason to
  // pass without checking.
  ASSERT_EQ(std::system("command -v tshark >/dev/null 2>&1"), 0)
      << "tshark is not installed (scripts/deps.sh test installs it)";
  artnet::ArtPollPacket poll;
  poll.fill();
  artnet::PollReplyBuffer reply;
  BuildOwnPollReply(reply, {192, 168, 1, 166});
  artnet::DmxPacket dmx;
  dmx.fillHeader();
  dmx.setSubUni(0x13);
  std::array<std::uint8_t, 512> levels{};
  levels.fill(0x80);
  dmx.setData(levels);

  const auto capture = std::filesystem::temp_directory_path() /
                       ("artnet-decoding-" + std::to_string(getpid()) + ".pcap");
  WritePcap(capture, {Bytes(poll.bytes().begin(), poll.bytes().end()),
                      Bytes(reply.bytes().begin(), reply.bytes().end()),
                      Bytes(dmx.bytes().begin(), dmx.bytes().end())});
  const auto lines = Decode(capture);
  std::filesystem::remove(capture);

  EXPECT_EQ(lines, (std::vector<std::string>{
                       "0x2000|14|0x03||||||||||",
                       "0x2100|||192.168.1.166|6454|4|0x03|192.168.1.166|||||",
                       "0x5000|14|||||||1|19|512||",
                   }));
}

}  // namespace
