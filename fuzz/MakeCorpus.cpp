// Writes the seed corpora of the fuzz targets: real datagrams from the program's packet
// writers and from the simulated controller for the dispatcher and for the simulated
// controller itself, the standard packets a console sends another maker's node for the
// simulated node, destination texts for the host text reader, controller names for the
// GBK decoder, profile files written by the program's own writer (and some a person might
// break), patch sheets in CSV and JSON, artnet-node-sim command lines, and socket tables
// as the kernel writes them. A fuzzer that starts from real input reaches the code behind
// the first checks at once instead of having to guess its way there.
//
//   make_fuzz_corpus DIR    writes DIR/TARGET for every target
//
// Files of the same name are overwritten; other files (kept crash inputs) stay.
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ControllerInput.h"
#include "NodeInput.h"
#include "artnet/ArtAddressPacket.h"
#include "artnet/ArtIpProgPackets.h"
#include "artnet/ArtPollPacket.h"
#include "artnet/ConfigPacket.h"
#include "artnet/DmxPacket.h"
#include "artnet/IpProgPacket.h"
#include "artnet/PollReplyBuffer.h"
#include "fleet/Profile.h"
#include "sim/Controller.h"
#include "sim/Node.h"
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

// The datagrams the seeds are made of, each with its name and the dispatcher target's
// first byte.
struct NamedDatagram {
  std::string name;
  Bytes bytes;
  std::uint8_t control;
};

class SeedDatagrams {
 public:
  void add(const std::string& name, std::span<const std::uint8_t> datagram,
           std::uint8_t control = kFromController) {
    all_.push_back({name, Bytes(datagram.begin(), datagram.end()), control});
  }
  const std::vector<NamedDatagram>& all() const { return all_; }

 private:
  std::vector<NamedDatagram> all_;
};

Bytes Gbk(std::string_view utf8) {
  const auto gbk = text::Utf8ToGbk(utf8);
  if (!gbk) throw std::runtime_error("no GBK for " + std::string(utf8));
  return Bytes(gbk->begin(), gbk->end());
}

Bytes ReplyOf(const sim::ControllerOptions& options) {
  return sim::Controller(options).pollReply();
}

void WriteControllerReplies(SeedDatagrams& seeds) {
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

void WriteDmxFrames(SeedDatagrams& seeds) {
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

void WriteCommands(SeedDatagrams& seeds) {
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

void WriteDhcpReplies(SeedDatagrams& seeds) {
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

SeedDatagrams AllDatagrams() {
  SeedDatagrams seeds;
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
  return seeds;
}

void WriteDispatchSeeds(const fs::path& dir, const SeedDatagrams& datagrams) {
  for (const NamedDatagram& datagram : datagrams.all()) {
    Bytes seed{datagram.control};
    seed.insert(seed.end(), datagram.bytes.begin(), datagram.bytes.end());
    Write(dir / (datagram.name + ".bin"), seed);
  }
}

// The simulated controller target: a setup byte, then records of a sender, a wait and a
// datagram (ControllerInput.h).
class ControllerSeed {
 public:
  explicit ControllerSeed(std::uint8_t setup) : bytes_{setup} {}
  ControllerSeed& then(std::span<const std::uint8_t> datagram, std::size_t sender = 0,
                       int steps = 0) {
    controller_input::AppendRecord(bytes_, controller_input::Control(sender, steps), datagram);
    return *this;
  }
  const Bytes& bytes() const { return bytes_; }

 private:
  Bytes bytes_;
};

void WriteControllerSeeds(const fs::path& dir, const SeedDatagrams& datagrams) {
  constexpr std::uint8_t kNodeMode = 0x00;
  constexpr std::uint8_t kServerMode = 0x01;
  constexpr std::uint8_t kTwoPortsAnswerDhcpAsF800 = 0x18;
  constexpr std::uint8_t kStoresNotAll = 0x80;
  // Long enough for a restart to end: the controller answers the poll after it.
  constexpr int kRestart = 63;
  artnet::ArtPollPacket poll;
  poll.fill();
  // Every datagram the program or a controller sends, then a poll once a restart is over.
  for (const NamedDatagram& datagram : datagrams.all()) {
    Write(dir / (datagram.name + ".bin"),
          ControllerSeed(kNodeMode).then(datagram.bytes).then(poll.bytes(), 0, kRestart).bytes());
  }
  const auto commandNamed = [&](std::string_view name) {
    for (const NamedDatagram& datagram : datagrams.all()) {
      if (datagram.name == name) return datagram.bytes;
    }
    throw std::runtime_error("no datagram " + std::string(name));
  };
  // A controller in server mode sends its pattern as the clock moves on.
  Write(dir / "server-pattern.bin", ControllerSeed(kServerMode)
                                        .then(poll.bytes(), 1, 1)
                                        .then(poll.bytes(), 2, 1)
                                        .then(commandNamed("cmd-work-mode"), 0, 1)
                                        .then(poll.bytes(), 0, kRestart)
                                        .bytes());
  Write(dir / "dhcp-query-two-ports.bin", ControllerSeed(kTwoPortsAnswerDhcpAsF800)
                                              .then(commandNamed("cmd-dhcp-query"), 2)
                                              .then(commandNamed("cmd-dhcp-set"), 2)
                                              .then(commandNamed("cmd-dhcp-query"), 2, kRestart)
                                              .bytes());
  Write(dir / "commands-while-restarting.bin",
        ControllerSeed(kStoresNotAll)
            .then(commandNamed("cmd-node-config"))
            .then(commandNamed("ipprog-program"), 1, 10)
            .then(commandNamed("ipprog-program"), 1, kRestart)
            .then(commandNamed("ipprog-factory-reset"), 3, kRestart)
            .then(poll.bytes(), 0, kRestart)
            .bytes());
}

// The standard packets a console sends another maker's node, each stated through its
// image's fields: there are no writers of them in the program.
template <std::size_t Size>
Bytes Image(const artnet::ByteImage<Size>& image) {
  return Bytes(image.bytes().begin(), image.bytes().end());
}

Bytes ArtAddress(std::uint8_t bindIndex, std::string_view shortName, std::uint8_t subSwitch,
                 std::uint8_t swOut, std::uint8_t command) {
  using A = artnet::ArtAddressPacket;
  A image;
  artnet::WriteArtNetHeader(image, artnet::OpAddress);
  image.put(A::NetSwitch, A::kNoChange);
  image.put(A::BindIndex, bindIndex);
  image.putPadded(A::ShortName, std::span(reinterpret_cast<const std::uint8_t*>(shortName.data()),
                                          shortName.size()));
  image.put(A::SwIn,
            std::array<std::uint8_t, 4>{A::kNoChange, A::kNoChange, A::kNoChange, A::kNoChange});
  image.put(A::SwOut,
            std::array<std::uint8_t, 4>{swOut, A::kNoChange, A::kResetToSwitches, A::kNoChange});
  image.put(A::SubSwitch, subSwitch);
  image.put(A::Command, command);
  return Image(image);
}

Bytes ArtIpProg(std::uint8_t command, const artnet::Ipv4& ip, const artnet::Ipv4& mask) {
  using P = artnet::ArtIpProgPacket;
  P image;
  artnet::WriteArtNetHeader(image, artnet::OpIpProg);
  image.put(P::Command, command);
  image.put(P::ProgIp, ip);
  image.put(P::ProgSm, mask);
  image.put(P::ProgDg, artnet::Ipv4{192, 168, 1, 1});
  return Image(image);
}

Bytes ArtDmxTo(std::uint8_t subUni) {
  artnet::DmxPacket packet;
  packet.fillHeader();
  packet.setSubUni(subUni);
  return Image(packet);
}

// The node target: a setup byte (NodeInput.h), then the records of the controller target.
void WriteNodeSeeds(const fs::path& dir, const SeedDatagrams& datagrams) {
  constexpr std::uint8_t kFourPorts = 0x01;
  constexpr std::uint8_t kNinePortsByBroadcast = 0x07;
  constexpr std::uint8_t kNoIpProg = 0x09;
  constexpr std::uint8_t kEightBitUnasked = 0x31;
  constexpr std::uint8_t kMixedPorts = 0xC3;
  constexpr int kTwoUnaskedRounds = 4;  // 200 ms
  artnet::ArtPollPacket poll;
  poll.fill();
  const artnet::Ipv4 moved{192, 168, 1, 150};
  const artnet::Ipv4 mask{255, 255, 255, 0};
  const Bytes reply = sim::Node(node_input::OptionsOf(kMixedPorts)).pollReplies({}).at(1);
  const Bytes ipProgReply = sim::Node(node_input::OptionsOf(kFourPorts))
                                .receive(ArtIpProg(0, moved, mask), {}, {})
                                .at(0)
                                .bytes;
  const std::pair<const char*, Bytes> seeds[] = {
      {"poll-nine-ports-by-broadcast",
       ControllerSeed(kNinePortsByBroadcast).then(poll.bytes()).bytes()},
      {"address-rename-locate",
       ControllerSeed(kFourPorts)
           .then(ArtAddress(1, "Truss Left", 0x83, 0x85, artnet::address_command::kLedLocate))
           .then(poll.bytes())
           .bytes()},
      {"address-second-reply", ControllerSeed(kMixedPorts)
                                   .then(ArtAddress(2, "", 0x00, 0x8F, 0))
                                   .then(poll.bytes())
                                   .bytes()},
      {"ipprog-program-then-dhcp", ControllerSeed(kFourPorts)
                                       .then(ArtIpProg(0x86, moved, mask))
                                       .then(ArtIpProg(0xC0, moved, mask), 1)
                                       .then(ArtIpProg(0x88, moved, mask), 2)
                                       .bytes()},
      {"ipprog-refused", ControllerSeed(kNoIpProg).then(ArtIpProg(0x86, moved, mask)).bytes()},
      {"dmx-merge-cancelled",
       ControllerSeed(kFourPorts)
           .then(ArtDmxTo(0x00))
           .then(ArtDmxTo(0x00), 1)
           .then(ArtAddress(1, "", 0x7F, 0x7F, artnet::address_command::kCancelMerge))
           .then(ArtDmxTo(0x00), 0, 1)
           .then(poll.bytes())
           .bytes()},
      {"unasked-eight-bit",
       ControllerSeed(kEightBitUnasked).then(ArtDmxTo(0x01), 0, kTwoUnaskedRounds).bytes()},
      {"replies-of-others",
       ControllerSeed(kFourPorts).then(reply, 2).then(ipProgReply, 2).then(poll.bytes()).bytes()},
  };
  for (const auto& [name, bytes] : seeds)
    Write(dir / (std::string(name) + ".bin"), bytes);
  // The maker's own datagrams, which the node must leave alone, then a poll.
  for (const NamedDatagram& datagram : datagrams.all()) {
    Write(dir / ("makers-" + datagram.name + ".bin"),
          ControllerSeed(kFourPorts).then(datagram.bytes).then(poll.bytes()).bytes());
  }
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

// The reply of a controller once it has taken `commands`, each after the restart the one
// before caused.
Bytes ReplyAfter(const sim::ControllerOptions& options, std::initializer_list<Bytes> commands) {
  sim::Controller controller(options);
  sim::TimePoint now{};
  for (const Bytes& command : commands) {
    controller.receive(command, {192, 168, 1, 88}, now);
    now += controller.options().restartTime;
  }
  return controller.pollReply();
}

Bytes BytesOf(std::span<const std::uint8_t> image) {
  return Bytes(image.begin(), image.end());
}

fleet::Profile WithUnreported(fleet::Profile profile, const fleet::UnreportedSettings& settings) {
  profile.unreported = settings;
  return profile;
}

void WriteProfileSeeds(const fs::path& dir) {
  const Bytes factoryReply = ReplyOf(sim::ControllerOptions{});

  artnet::ConfigPacket command;
  command.writeNodeConfigAddresses(5, {4, 5, 6, 7}, {8, 9, 10, 11}, 3);
  command.writeLongName(Gbk("二楼 舞台左侧 像素灯带"));
  command.writeShortName(Gbk("舞台左侧"));
  command.writeNodeConfigStamp(artnet::LocalTime{2024, 3, 9, 18, 30, 5});
  const Bytes names = BytesOf(command.bytes());
  command.writeWorkMode(0x65, 35, 2);
  const Bytes mode = BytesOf(command.bytes());
  sim::ControllerOptions onTwo;
  onTwo.ip = {2, 0, 0, 50};
  onTwo.mask = {255, 0, 0, 0};
  onTwo.ports = 2;
  const Bytes configuredReply = ReplyAfter(onTwo, {names, mode});

  sim::ControllerOptions server;
  server.workMode = 1;
  server.ip = {10, 0, 0, 7};
  server.mask = {255, 0, 0, 0};
  server.shortName = Gbk("大厅");
  server.tag = sim::Tag::Unknown;
  const Bytes serverReply = ReplyOf(server);

  const std::string good = fleet::ProfileJson(fleet::ProfileOf(configuredReply, false));
  const std::pair<const char*, std::string> written[] = {
      {"factory", fleet::ProfileJson(fleet::ProfileOf(factoryReply, false))},
      {"factory-with-address", fleet::ProfileJson(fleet::ProfileOf(factoryReply, true))},
      {"configured", good},
      {"configured-with-address", fleet::ProfileJson(fleet::ProfileOf(configuredReply, true))},
      {"other-maker-server-with-address", fleet::ProfileJson(fleet::ProfileOf(serverReply, true))},
      {"configured-second-format",
       fleet::ProfileJson(WithUnreported(fleet::ProfileOf(configuredReply, false),
                                         fleet::UnreportedSettings{true, 2, 7, 30, 20, 15}))},
      {"factory-second-format-with-address",
       fleet::ProfileJson(
           WithUnreported(fleet::ProfileOf(factoryReply, true), fleet::UnreportedSettings{}))},
  };
  for (const auto& [name, text] : written)
    WriteText(dir / (std::string(name) + ".json"), text);

  // Files a person broke: the good one with the value of one field replaced by a text (that
  // may add fields after it).
  const auto with = [&good](std::string_view field, std::string_view value) {
    const std::string key = "\"" + std::string(field) + "\": ";
    const std::size_t at = good.find(key);
    if (at == std::string::npos) throw std::runtime_error("no field " + std::string(field));
    const std::size_t from = at + key.size();
    const std::size_t end =
        good.find_first_of(",\n", good[from] == '[' ? good.find(']', from) : from);
    return good.substr(0, from) + std::string(value) + good.substr(end);
  };
  const std::string deep = std::string(400, '[') + std::string(400, ']');
  const std::pair<const char*, std::string> broken[] = {
      {"number-too-large", with("net", "1e999")},
      {"integer-beyond-64-bits", with("subNet", "18446744073709551616")},
      {"fraction", with("workMode", "2.5")},
      {"negative", with("inPorts", "[0, -1, 2, 3]")},
      {"deep-nesting", with("shortName", deep)},
      {"text-for-number", with("net", "\"5\"")},
      {"text-for-list", with("outPorts", "\"8,9,10,11\"")},
      {"three-ports", with("inPorts", "[4, 5, 6]")},
      {"number-for-text", with("longName", "42")},
      {"not-gbk", with("shortName", "\"\\ud83d\\ude00\"")},
      {"name-too-long", with("shortName", "\"" + std::string(19, 'N') + "\"")},
      {"unknown-chip", with("pixelIc", "7")},
      {"unknown-rate", with("refreshHz", "41")},
      {"unknown-version", with("version", "2")},
      {"address-without-mask", with("serial", "\"\", \"ip\": \"2.0.0.51\"")},
      {"mask-not-a-mask", with("serial", "\"\", \"ip\": \"2.0.0.51\", \"mask\": \"255.0.255.0\"")},
      {"duplicate-key", with("net", "5, \"net\": 6")},
      {"byte-order-mark", "\xEF\xBB\xBF" + good},
      {"cut-short", good.substr(0, good.size() / 2)},
      {"not-an-object", "[" + good + "]"},
  };
  for (const auto& [name, text] : broken)
    WriteText(dir / (std::string(name) + ".json"), text);
}

// artnet-node-sim's arguments, joined by zero bytes as the target splits them.
void WriteNodeSimOptionsSeeds(const fs::path& dir) {
  const std::pair<const char*, std::vector<std::string>> seeds[] = {
      {"none", {}},
      {"help", {"--help"}},
      {"at", {"--at", "192.168.1.100"}},
      {"two-with-prefix", {"--at=10.0.0.7/8", "--at=10.0.0.8/8", "--serial", "00012345"}},
      {"mask", {"--mask", "255.0.0.0", "--at", "2.0.0.100"}},
      {"identity", {"--tag", "100001", "--firmware", "4.37", "--date", "2023-03"}},
      {"model", {"--ports=2", "--mode", "server", "--restart-ms", "500"}},
      {"dhcp-and-factory", {"--dhcp-reply", "0xF800", "--factory", "192.168.1.100/24"}},
      {"ignore-and-log",
       {"--ignore", "ip", "--ignore=short-name", "--quiet", "--log-json", "/tmp/nodesim.json"}},
      {"serials-run-out", {"--serial", "99999999", "--at", "1.2.3.4", "--at", "1.2.3.5"}},
      {"broadcast-address", {"--at", "192.168.1.255/24"}},
      {"other", {"--other", "2.0.0.10/8"}},
      {"other-beside-controller",
       {"--at", "192.168.1.100", "--other", "192.168.1.120", "--other-ports", "9",
        "--other-direction", "out,in,both", "--other-universes", "1:2:0", "--artnet3"}},
      {"other-identity",
       {"--other=10.0.0.7/8", "--other-name", "Truss Left", "--other-long-name", "Truss gateway",
        "--other-oem", "0x2B10", "--other-esta", "7FF0", "--other-firmware", "1.4", "--other-mac",
        "02:00:0a:00:00:07", "--reply-every", "1000", "--no-ip-prog", "--no-15-bit"}},
      {"other-setting-alone", {"--other-ports", "4"}},
      {"value-missing", {"--at"}},
      {"unknown", {"--bogus"}},
  };
  for (const auto& [name, arguments] : seeds) {
    std::string joined;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
      if (i > 0) joined += '\0';
      joined += arguments[i];
    }
    WriteText(dir / (std::string(name) + ".args"), joined);
  }
}

// Socket tables as the kernel writes /proc/net/udp and /proc/net/udp6.
void WriteUdpHolderSeeds(const fs::path& dir) {
  const std::string titles4 =
      "   sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  "
      "timeout inode ref pointer drops\n";
  const std::string titles6 =
      "  sl  local_address                         remote_address                        st "
      "tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode ref pointer drops\n";
  const auto line4 = [](std::string_view hexPort, std::string_view inode) {
    return "  481: 00000000:" + std::string(hexPort) +
           " 00000000:0000 07 00000000:00000000 00:00000000 00000000     0        0 " +
           std::string(inode) + " 2 0000000000000000 0\n";
  };
  const auto line6 = [](std::string_view hexPort, std::string_view inode) {
    return "  481: 00000000000000000000000000000000:" + std::string(hexPort) +
           " 00000000000000000000000000000000:0000 07 00000000:00000000 00:00000000 00000000  "
           "1000        0 " +
           std::string(inode) + " 2 0000000000000000 0\n";
  };
  const std::pair<const char*, std::string> seeds[] = {
      {"held", titles4 + line4("14E9", "1111") + line4("1936", "5555")},
      {"held-ipv6", titles6 + line6("1936", "5555")},
      {"held-by-first-process", titles4 + line4("1936", "100")},
      {"owner-not-visible", titles4 + line4("1936", "9999")},
      {"free", titles4 + line4("14E9", "1111")},
      {"similar-ports", titles4 + line4("19360", "5555") + line4("0936", "5555")},
      {"inode-zero", titles4 + line4("1936", "0")},
      {"malformed", titles4 + "garbage\n  1: 00000000 00000000:0000\n" + line4("1936", "5555")},
  };
  for (const auto& [name, text] : seeds)
    WriteText(dir / (std::string(name) + ".txt"), text);
}

}  // namespace

// Patch sheets as spreadsheets export them and as people write them in JSON.
void WritePatchSheetSeeds(const fs::path& dir) {
  WriteText(dir / "csv-controller.csv",
            "serial;short_name;ip;mask;net;subnet;in1;out1;mode;chip;refresh;dhcp\r\n"
            "12345;Left;192.168.1.101;255.255.255.0;1;2;3;4;1;4;44;yes\r\n");
  WriteText(dir / "csv-quotes.csv",
            "\xEF\xBB\xBF"
            "Serial,MAC,address,\"short_name\",spi_data,break_time\n"
            "1,,,\"A \"\"quoted\"\" name\",3,40\n,00-1A-2B-3C-4D-5E,,B,,\n");
  WriteText(dir / "json-nodes.json",
            R"([{"mac":"00:1a:2b:3c:4d:5e","short_name":"Truss","out1":"1:2:5"},)"
            R"({"address":"10.0.0.7","long_name":"Rack","ip":"10.0.0.8","mask":"255.0.0.0"}])");
}

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
    return 2;
  }
  try {
    const fs::path root(argv[1]);
    for (const char* target : {"dispatch", "watch", "remote_host", "gbk", "profile", "patch_sheet",
                               "nodesim_options", "controller", "node", "udp_holder"})
      fs::create_directories(root / target);
    const SeedDatagrams datagrams = AllDatagrams();
    WriteDispatchSeeds(root / "dispatch", datagrams);
    // The watch target reads its input in the dispatcher's form.
    WriteDispatchSeeds(root / "watch", datagrams);
    WriteRemoteHostSeeds(root / "remote_host");
    WriteGbkSeeds(root / "gbk");
    WriteProfileSeeds(root / "profile");
    WritePatchSheetSeeds(root / "patch_sheet");
    WriteNodeSimOptionsSeeds(root / "nodesim_options");
    WriteControllerSeeds(root / "controller", datagrams);
    WriteNodeSeeds(root / "node", datagrams);
    WriteUdpHolderSeeds(root / "udp_holder");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
