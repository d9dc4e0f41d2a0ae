// Writes the seed corpora of the fuzz targets: real datagrams from the program's packet
// writers and from the simulated controller for the dispatcher, destination texts for the
// host text reader, controller names for the GBK decoder. A fuzzer that starts from real
// packets reaches the handlers behind the ID and OpCode checks at once instead of having to
// guess its way there.
//
//   make_fuzz_corpus DIR    writes DIR/dispatch, DIR/remote_host and DIR/gbk
//
// Files of the same name are overwritten; other files (kept crash inputs) stay.
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "artnet/ArtPollPacket.h"
#include "artnet/ConfigPacket.h"
#include "artnet/DmxPacket.h"
#include "artnet/IpProgPacket.h"
#include "artnet/PollReplyBuffer.h"
#include "sim/Controller.h"
#include "text/Gbk.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The dispatcher target reads its first byte as the sender (bits 0 and 1: 0 is the
// controller 192.168.1.100, 1 the PC's own 192.168.1.88) and the extra events; the seeds
// leave the extra events off, the fuzzer finds those by flipping bits.
constexpr std::uint8_t kFromController = 0x00;
constexpr std::uint8_t kFromOwnAdapter = 0x01;

void Write(const fs::path& file, std::span<const std::uint8_t> bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

void WriteText(const fs::path& file, std::string_view text) {
  Write(file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

class DispatchSeeds {
 public:
  explicit DispatchSeeds(fs::path dir) : dir_(std::move(dir)) {}

  void add(const std::string& name, std::span<const std::uint8_t> datagram,
           std::uint8_t control = kFromController) {
    Bytes seed{control};
    seed.insert(seed.end(), datagram.begin(), datagram.end());
    Write(dir_ / (name + ".bin"), seed);
  }

 private:
  fs::path dir_;
};

Bytes Gbk(std::string_view utf8) {
  const auto gbk = text::Utf8ToGbk(utf8);
  if (!gbk) throw std::runtime_error("no GBK for " + std::string(utf8));
  return Bytes(gbk->begin(), gbk->end());
}

Bytes ReplyOf(const sim::ControllerOptions& options) {
  return sim::Controller(options).pollReply();
}

void WriteControllerReplies(DispatchSeeds& seeds) {
  sim::ControllerOptions korva;
  seeds.add("pollreply-korva", ReplyOf(korva));
  sim::ControllerOptions legacy;
  legacy.tag = sim::Tag::Legacy100001;
  seeds.add("pollreply-legacy-tag", ReplyOf(legacy));
  sim::ControllerOptions otherMaker;
  otherMaker.tag = sim::Tag::Unknown;
  seeds.add("pollreply-other-maker", ReplyOf(otherMaker));
  sim::ControllerOptions twoPorts;
  twoPorts.ports = 2;
  twoPorts.shortName = Gbk("舞台灯光");
  seeds.add("pollreply-two-ports", ReplyOf(twoPorts));
  sim::ControllerOptions server;
  server.workMode = 1;
  seeds.add("pollreply-server-mode", ReplyOf(server));
}

void WriteDmxFrames(DispatchSeeds& seeds) {
  using artnet::DmxPacket;
  std::array<std::uint8_t, 512> levels{};
  for (std::size_t i = 0; i < levels.size(); ++i)
    levels[i] = static_cast<std::uint8_t>(i * 7);
  DmxPacket packet;
  packet.fillHeader();
  packet.setSubUni(0);
  packet.setData(levels);
  seeds.add("artdmx-512", packet.bytes());
  // Shorter frames, as other consoles send them: the length says how many levels follow.
  for (const std::size_t length : {2U, 24U}) {
    packet.fillHeader();
    packet.setSubUni(1);
    packet.put(DmxPacket::LengthHi, static_cast<std::uint8_t>(length >> 8));
    packet.put(DmxPacket::Length, static_cast<std::uint8_t>(length & 0xFF));
    seeds.add("artdmx-" + std::to_string(length),
              std::span(packet.bytes()).first(DmxPacket::Data.offset + length));
  }
  // A controller in server mode sends its test pattern on each input.
  sim::ControllerOptions options;
  options.workMode = 1;
  sim::Controller server(options);
  const auto round = server.advance(sim::TimePoint{});
  if (round.size() < 2) throw std::runtime_error("the server sent no test pattern");
  seeds.add("artdmx-server-port2", round[1].bytes);
}

void WriteCommands(DispatchSeeds& seeds) {
  // One image for every command, as in the program: each leaves its bytes to the next.
  artnet::ConfigPacket command;
  command.writeNodeConfigAddresses(0, {0, 1, 2, 3}, {4, 5, 6, 7}, 1);
  command.writeLongName(Gbk("大厅 ArtNet DMX512 控制器"));
  command.writeShortName(Gbk("舞台灯光"));
  command.writeNodeConfigStamp(artnet::LocalTime{2024, 3, 9, 18, 30, 5});
  seeds.add("cmd-node-config", command.bytes());
  command.writeWorkMode(4, 44, 1);
  seeds.add("cmd-work-mode", command.bytes());
  command.writeSpiOrder(0, 4);
  seeds.add("cmd-spi-order", command.bytes());
  command.writeDmxTiming(40, 5, 44);
  seeds.add("cmd-dmx-timing", command.bytes());
  command.writeDhcpSet(true, true);
  seeds.add("cmd-dhcp-set", command.bytes());
  command.writeDhcpQuery(false, true);
  seeds.add("cmd-dhcp-query", command.bytes());

  artnet::IpProgPacket ipProg;
  ipProg.fillProgram({192, 168, 1, 101}, {255, 255, 255, 0}, artnet::IpProgPacket::kProgPort);
  seeds.add("ipprog-program", ipProg.bytes());
  ipProg.fillFactoryReset();
  seeds.add("ipprog-factory-reset", ipProg.bytes());
}

void WriteDhcpReplies(DispatchSeeds& seeds) {
  artnet::ConfigPacket query;
  query.writeDhcpQuery(false, false);
  for (const bool asF800 : {false, true}) {
    sim::ControllerOptions options;
    options.dhcpReplyAsF800 = asF800;
    sim::Controller controller(options);
    const auto answer = controller.receive(query.bytes(), {192, 168, 1, 88}, sim::TimePoint{});
    if (answer.size() != 1) throw std::runtime_error("the controller did not answer the query");
    seeds.add(asF800 ? "dhcp-reply-f800" : "dhcp-reply-9933", answer.front().bytes);
  }
}

void WriteDispatchSeeds(const fs::path& dir) {
  DispatchSeeds seeds(dir);
  artnet::ArtPollPacket poll;
  poll.fill();
  seeds.add("artpoll", poll.bytes());
  artnet::PollReplyBuffer own;
  artnet::BuildOwnPollReply(own, {192, 168, 1, 88});
  seeds.add("pollreply-own", own.bytes(), kFromOwnAdapter);
  WriteControllerReplies(seeds);
  WriteDmxFrames(seeds);
  WriteCommands(seeds);
  WriteDhcpReplies(seeds);
}

// Only this many characters of a destination text count.
constexpr std::size_t kUsedLength = 127;

void WriteRemoteHostSeeds(const fs::path& dir) {
  const std::pair<const char*, std::string> seeds[] = {
      {"address", "192.168.1.100"},
      {"address-leading-zeros", "192.168.010.100"},
      {"address-zero-padded-broadcast", "192.168.001.255"},
      {"address-zero", "0.0.0.0"},
      {"address-directed-broadcast", "2.255.255.255"},
      {"broadcast", "255.255.255.255"},
      {"broadcast-leading-zero", "255.255.255.0255"},
      {"name", "node-1.local"},
      {"short-form", "10.1"},
      {"single-number", "3232235876"},
      {"octal", "0300.0250.01.0144"},
      {"hexadecimal", "0xC0.0xA8.0x1.0x64"},
      {"part-over-255", "192.168.1.256"},
      {"five-parts", "1.2.3.4.5"},
      {"trailing-dot", "192.168.1.100."},
      {"trailing-blank", "192.168.1.100 "},
      {"leading-blank", " 192.168.1.100"},
      {"dots-only", "..."},
      // The first 127 characters are an address; what follows them does not count.
      {"address-cut-at-127", std::string(kUsedLength - 11, '0') + "192.168.1.1" + ".5"},
  };
  for (const auto& [name, text] : seeds)
    WriteText(dir / (std::string(name) + ".txt"), text);
  // The models hold texts as GBK bytes, so a typed Chinese name arrives as GBK.
  Write(dir / "name-gbk.txt", Gbk("控制器.lan"));
}

void WriteGbkSeeds(const fs::path& dir) {
  const auto own = std::span(artnet::kOwnShortName);
  Bytes cut = Gbk("舞台灯光");
  cut.pop_back();
  Bytes padded = Gbk("大厅");
  padded.resize(18, 0);
  const std::pair<const char*, Bytes> seeds[] = {
      {"ascii", Gbk("ArtNet Node 4P")},
      {"own-short-name", Bytes(own.begin(), own.end())},
      {"chinese", Gbk("舞台灯光控制器")},
      {"mixed", Gbk("Node 1 大厅·二楼—东")},
      {"full-width", Gbk("ＡＢＣ１２３")},
      {"euro", Bytes{0x80}},
      {"zero-padded-field", padded},
      {"cut-double-byte", cut},
      {"invalid-lead", Bytes{'a', 0xFF, 'b'}},
      {"invalid-trail", Bytes{0x81, 0x7F, 0x81, 0x30, 0xB5}},
  };
  for (const auto& [name, bytes] : seeds)
    Write(dir / (std::string(name) + ".gbk"), bytes);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
    return 2;
  }
  try {
    const fs::path root(argv[1]);
    for (const char* target : {"dispatch", "remote_host", "gbk"})
      fs::create_directories(root / target);
    WriteDispatchSeeds(root / "dispatch");
    WriteRemoteHostSeeds(root / "remote_host");
    WriteGbkSeeds(root / "gbk");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
