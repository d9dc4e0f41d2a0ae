// Wireshark's Art-Net dissector, a decoder written independently of this project, reads
// the standard packets the program sends field for field and finds nothing malformed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "artnet/ArtPollPacket.h"
#include "artnet/DmxPacket.h"
#include "artnet/PollReplyBuffer.h"
#include "support/Pcap.h"
#include "support/Tshark.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using testing_support::WritePcap;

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
