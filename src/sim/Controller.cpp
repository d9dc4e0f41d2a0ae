#include "sim/Controller.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "artnet/ArtNetHeader.h"
#include "artnet/ConfigPacket.h"
#include "artnet/DhcpStatusReply.h"
#include "artnet/DmxPacket.h"
#include "artnet/IpProgPacket.h"
#include "artnet/PollReplyBuffer.h"
#include "sim/CommandRules.h"

namespace sim {
namespace {

using artnet::ConfigPacket;
using artnet::DmxPacket;
using artnet::Field;
using artnet::PollReplyBuffer;

constexpr std::size_t kShortNameSize = PollReplyBuffer::ShortName.width;
constexpr std::size_t kLongNameSize = PollReplyBuffer::LongName.width;
constexpr std::size_t kMaxPorts = 4;
constexpr std::size_t kArtPollSize = 14;

// Identity tags as the NodeReport carries them: 13 bytes, so the older tag loses its "T".
constexpr std::string_view kKorvaTag = "[KORVA]ARTNET";
constexpr std::string_view kLegacyTag = std::string_view("[100001]ARTNET").substr(0, 13);
constexpr std::string_view kOtherMakersTag = "[OTHER]ARTNET";

// The parts of the maker's NodeReport layout that the reply's field table leaves unnamed;
// the rest of the report is blanks.
constexpr Field kReportStatus{PollReplyBuffer::NodeReport.offset, 3};
constexpr Field kSerialLabel{PollReplyBuffer::SerialDigits.offset - 3, 3};
constexpr std::uint8_t kBlank = ' ';

constexpr std::uint8_t kOemHi = 0x15;
constexpr std::uint8_t kOem = 0xA0;
constexpr std::uint8_t kStatus1 = 0xE0;  // indicators normal, addresses set from the network
constexpr std::uint8_t kEstaManLo = 0xA0;
constexpr std::uint8_t kEstaManHi = 0x15;
constexpr std::uint8_t kPortCanInputAndOutputDmx = 0xC0;
constexpr std::uint8_t kDataMoving = 0x80;
constexpr std::uint8_t kStatus2PortAddress15Bit = 0x08;

// The DHCP status reply: protocol version in bytes 10 and 11, the flags in 13 and 14.
constexpr Field kDhcpReplyProtVer{10, 2};

Bytes Cut(const Bytes& name, std::size_t limit, std::string_view fallback) {
  if (name.empty()) return Bytes(fallback.begin(), fallback.end());
  return Bytes(name.begin(),
               name.begin() + static_cast<std::ptrdiff_t>(std::min(limit, name.size())));
}

std::string_view TagText(Tag tag) {
  switch (tag) {
    case Tag::Korva:
      return kKorvaTag;
    case Tag::Legacy100001:
      return kLegacyTag;
    case Tag::Unknown:
      break;
  }
  return kOtherMakersTag;
}

// A text of exactly `Size` bytes: cut, or filled up with blanks.
template <std::size_t Size>
std::array<std::uint8_t, Size> Blanked(std::string_view text) {
  std::array<std::uint8_t, Size> bytes{};
  bytes.fill(kBlank);
  std::copy_n(text.begin(), std::min(Size, text.size()), bytes.begin());
  return bytes;
}

void WriteNodeReport(PollReplyBuffer& reply, const ControllerOptions& options) {
  using R = PollReplyBuffer;
  reply.put(R::NodeReport, Blanked<R::NodeReport.width>(""));
  reply.put(kReportStatus, Blanked<kReportStatus.width>("OK "));
  reply.put(R::FirmwareMajor, options.firmwareMajor);
  reply.put(R::FirmwareMinor, options.firmwareMinor);
  reply.put(R::IdentityTag, Blanked<R::IdentityTag.width>(TagText(options.tag)));
  reply.put(R::YearSince2000, options.yearSince2000);
  reply.put(R::Month, options.month);
  reply.put(kSerialLabel, Blanked<kSerialLabel.width>("SN:"));
  reply.put(R::SerialDigits, Blanked<R::SerialDigits.width>(options.serial));
}

// The four per-port bytes: `value` for each port the model has, 0 for the others.
std::array<std::uint8_t, 4> PerPort(std::size_t ports, std::uint8_t value) {
  std::array<std::uint8_t, 4> bytes{};
  std::fill_n(bytes.begin(), ports, value);
  return bytes;
}

std::size_t PortCount(const ControllerOptions& options) {
  return static_cast<std::size_t>(std::clamp(options.ports, 0, static_cast<int>(kMaxPorts)));
}

ControllerState SwitchedOn(const ControllerOptions& options) {
  ControllerState state;
  state.ip = options.ip;
  state.mask = options.mask;
  const bool twoPorts = PortCount(options) == 2;
  state.shortName =
      Cut(options.shortName, kShortNameSize, twoPorts ? "ArtNet Node 2P" : "ArtNet Node 4P");
  state.longName = Cut(options.longName, kLongNameSize,
                       twoPorts ? "ArtNet DMX512 + SPI pixel controller, 2 ports"
                                : "ArtNet DMX512 + SPI pixel controller, 4 ports");
  state.workMode = options.workMode;
  return state;
}

// An address byte of OpNodeConfig: with bit 7 set its low bits are the new value.
void Program(std::uint8_t& setting, std::uint8_t byte, std::uint8_t valueBits) {
  if ((byte & rules::kProgramBit) != 0) setting = byte & valueBits;
}

Bytes NameOf(const ConfigPacket& command, Field field) {
  const auto name = artnet::ZeroTerminated(command.view(field));
  return Bytes(name.begin(), name.end());
}

void ApplyNodeConfig(const ConfigPacket& command, ControllerState& state) {
  using C = ConfigPacket;
  Program(state.net, command.at(C::NetSwitch), 0x7F);
  Program(state.subNet, command.at(C::SubSwitch), 0x0F);
  const auto inputs = command.view(C::SwIn);
  const auto outputs = command.view(C::SwOut);
  for (std::size_t port = 0; port < kMaxPorts; ++port) {
    Program(state.swIn[port], inputs[port], 0x0F);
    Program(state.swOut[port], outputs[port], 0x0F);
  }
  state.shortName = NameOf(command, C::ShortName);
  state.longName = NameOf(command, C::LongName);
  const auto stamp = command.view(C::DateStamp);
  std::copy(stamp.begin(), stamp.end(), state.dateStamp.begin());
}

void ApplySettings(std::uint16_t opCode, const ConfigPacket& command, ControllerState& state) {
  using C = ConfigPacket;
  switch (opCode) {
    case artnet::OpNodeConfig:
      ApplyNodeConfig(command, state);
      return;
    case artnet::OpWorkMode:
      state.pixelIc = command.at(C::PixelIc);
      state.refreshHz = command.at(C::RefreshHz);
      state.workMode = command.at(C::WorkMode);
      return;
    case artnet::OpSpiOrder:
      state.spiDat1 = command.at(C::SpiDat1);
      state.spiClk1 = command.at(C::SpiClk1);
      return;
    case artnet::OpDmxTiming:
      state.breakTime = command.at(C::BreakTime);
      state.breakDelay = command.at(C::BreakDelay);
      state.dmxRefreshHz = command.at(C::DmxRefreshRate);
      return;
    case artnet::OpDhcpSet:
      state.dhcp = command.at(C::DhcpFlag) != 0;
      state.web = command.at(C::WebFlag) != 0;
      return;
    default:
      return;
  }
}

artnet::Ipv4 IpAt(std::span<const std::uint8_t> datagram, Field field) {
  return artnet::Ipv4::FromBytes(datagram.subspan(field.offset).first<4>());
}

template <std::size_t Size>
Bytes ToBytes(const artnet::ByteImage<Size>& image) {
  return Bytes(image.bytes().begin(), image.bytes().end());
}

}  // namespace

std::uint8_t TestPatternLevel(int channel, std::uint32_t frame) {
  return static_cast<std::uint8_t>((static_cast<std::uint32_t>(channel - 1) + frame) & 0xFF);
}

Controller::Controller(ControllerOptions options)
    : options_(std::move(options)), state_(SwitchedOn(options_)) {
  if (rules::IsServerMode(state_.workMode)) nextServerFrame_ = TimePoint::min();
}

std::vector<Outgoing> Controller::receive(std::span<const std::uint8_t> datagram,
                                          const artnet::Ipv4& fromIp, TimePoint now) {
  if (restarting(now)) return {};
  finishRestart();
  const auto opCode = artnet::ReadOpCode(datagram);
  if (!artnet::HasArtNetId(datagram) || !opCode) return {};
  switch (*opCode) {
    case artnet::OpPoll:
      if (datagram.size() < kArtPollSize) return {};
      return {Outgoing{pollReply(), fromIp}};
    case artnet::OpDmx:
      takeArtDmx(datagram);
      return {};
    default:
      return takeCommand(*opCode, datagram, fromIp, now);
  }
}

std::vector<Outgoing> Controller::advance(TimePoint now) {
  if (restarting(now)) return {};
  finishRestart();
  if (!nextServerFrame_ || now < *nextServerFrame_) return {};
  // On the box's own rate; after a stall it starts afresh from now. A period below 1 ms
  // would keep the caller's loop spinning.
  const auto period = std::max(options_.serverFramePeriod, std::chrono::milliseconds{1});
  const TimePoint next = *nextServerFrame_ + period;
  nextServerFrame_ = next > now ? next : now + period;
  return serverRound();
}

std::optional<TimePoint> Controller::nextWake() const {
  if (restartEnds_) return restartEnds_;
  return nextServerFrame_;
}

bool Controller::restarting(TimePoint now) const {
  return restartEnds_ && now < *restartEnds_;
}

Bytes Controller::pollReply() const {
  using R = PollReplyBuffer;
  const std::size_t ports = PortCount(options_);
  const bool node = rules::IsNodeMode(state_.workMode);
  const bool server = rules::IsServerMode(state_.workMode);
  R reply;
  artnet::WriteIdAndOpCode(reply, artnet::OpPollReply);
  reply.put(R::IP, state_.ip);
  reply.put(R::Port, std::array<std::uint8_t, 2>{0x36, 0x19});
  reply.put(R::VersInfoH, options_.firmwareMajor);
  reply.put(R::VersInfoL, options_.firmwareMinor);
  reply.put(R::NetSwitch, state_.net);
  reply.put(R::SubSwitch, state_.subNet);
  reply.put(R::OemHi, kOemHi);
  reply.put(R::Oem, kOem);
  reply.put(R::Status1, kStatus1);
  reply.put(R::EstaManLo, kEstaManLo);
  reply.put(R::EstaManHi, kEstaManHi);
  reply.putPadded(R::ShortName, state_.shortName);
  reply.putPadded(R::LongName, state_.longName);
  WriteNodeReport(reply, options_);
  reply.put(R::NumPortsLo, static_cast<std::uint8_t>(ports));
  reply.put(R::PortTypes, PerPort(ports, kPortCanInputAndOutputDmx));
  reply.put(R::GoodInput, PerPort(ports, server ? kDataMoving : 0));
  reply.put(R::GoodOutput, PerPort(ports, node ? kDataMoving : 0));
  reply.put(R::SwIn, state_.swIn);
  reply.put(R::SwOut, state_.swOut);
  reply.put(R::SpiIc, state_.pixelIc);
  reply.put(R::RefreshRate, state_.refreshHz);
  reply.put(R::Style, state_.workMode);
  reply.put(R::BindIp, state_.ip);
  reply.put(R::Status2, kStatus2PortAddress15Bit);
  return ToBytes(reply);
}

void Controller::takeArtDmx(std::span<const std::uint8_t> datagram) {
  using D = DmxPacket;
  if (!rules::IsNodeMode(state_.workMode) || datagram.size() < D::Data.offset) return;
  const int portAddress = (datagram[D::Net.offset] & 0x7F) << 8 | datagram[D::SubUni.offset];
  const std::size_t declared =
      static_cast<std::size_t>(datagram[D::LengthHi.offset] << 8 | datagram[D::Length.offset]);
  const std::size_t length = std::min({declared, D::Data.width, datagram.size() - D::Data.offset});
  ReceivedUniverse& universe = received_[portAddress];
  const auto levels = datagram.subspan(D::Data.offset, length);
  std::copy(levels.begin(), levels.end(), universe.levels.begin());
  ++universe.frames;
  universe.lastSequence = datagram[D::Sequence.offset];
}

std::vector<Outgoing> Controller::takeCommand(std::uint16_t opCode,
                                              std::span<const std::uint8_t> datagram,
                                              const artnet::Ipv4& fromIp, TimePoint now) {
  if (opCode == artnet::OpVendorIpProg) {
    using P = artnet::IpProgPacket;
    if (datagram.size() != P::kSize) return {};
    const std::uint8_t command = datagram[P::Command.offset];
    const ControllerState before = state_;
    if (command == rules::kIpProgram) {
      state_.ip = IpAt(datagram, P::ProgIp);
      state_.mask = IpAt(datagram, P::ProgSm);
    } else if (command == rules::kIpFactoryReset) {
      state_.ip = options_.factoryIp.value_or(options_.ip);
      state_.mask = options_.factoryMask.value_or(options_.mask);
    } else {
      return {};
    }
    keepIgnored(before);
    beginRestart(now);
    return {};
  }

  if (datagram.size() != ConfigPacket::kSize) return {};
  ConfigPacket command;
  command.assign(datagram);
  if (rules::CheckConfig(opCode, command) != rules::ConfigFault::None) return {};
  if (opCode == artnet::OpDhcpQuery) return {dhcpStatusReply(fromIp)};
  const ControllerState before = state_;
  ApplySettings(opCode, command, state_);
  keepIgnored(before);
  beginRestart(now);
  return {};
}

Outgoing Controller::dhcpStatusReply(const artnet::Ipv4& toIp) const {
  using R = artnet::DhcpStatusReply;
  R reply;
  artnet::WriteIdAndOpCode(reply,
                           options_.dhcpReplyAsF800 ? artnet::OpIpProg : artnet::OpDhcpQuery);
  reply.put(kDhcpReplyProtVer, std::array<std::uint8_t, 2>{0, artnet::kProtVerLo});
  reply.put(R::DhcpFlag, state_.dhcp ? 1 : 0);
  reply.put(R::WebFlag, state_.web ? 1 : 0);
  return Outgoing{ToBytes(reply), toIp};
}

void Controller::keepIgnored(const ControllerState& before) {
  for (const Setting setting : options_.ignored) {
    switch (setting) {
      case Setting::ShortName:
        state_.shortName = before.shortName;
        break;
      case Setting::LongName:
        state_.longName = before.longName;
        break;
      case Setting::Net:
        state_.net = before.net;
        break;
      case Setting::SubNet:
        state_.subNet = before.subNet;
        break;
      case Setting::InPorts:
        state_.swIn = before.swIn;
        break;
      case Setting::OutPorts:
        state_.swOut = before.swOut;
        break;
      case Setting::PixelIc:
        state_.pixelIc = before.pixelIc;
        break;
      case Setting::RefreshHz:
        state_.refreshHz = before.refreshHz;
        break;
      case Setting::WorkMode:
        state_.workMode = before.workMode;
        break;
      case Setting::Ip:
        state_.ip = before.ip;
        state_.mask = before.mask;
        break;
    }
  }
}

// A restarted box starts its test pattern and its sequence afresh.
void Controller::beginRestart(TimePoint now) {
  restartEnds_ = now + options_.restartTime;
  nextServerFrame_.reset();
  serverSequence_ = 0;
  serverFrames_ = 0;
}

void Controller::finishRestart() {
  if (!restartEnds_) return;
  if (rules::IsServerMode(state_.workMode)) nextServerFrame_ = *restartEnds_;
  restartEnds_.reset();
}

std::vector<Outgoing> Controller::serverRound() {
  using D = DmxPacket;
  serverSequence_ = static_cast<std::uint8_t>(serverSequence_ == 255 ? 1 : serverSequence_ + 1);
  std::array<std::uint8_t, 512> levels{};
  for (std::size_t i = 0; i < levels.size(); ++i)
    levels[i] = TestPatternLevel(static_cast<int>(i + 1), serverFrames_);
  ++serverFrames_;

  const artnet::Ipv4 broadcast = artnet::DirectedBroadcast(state_.ip, state_.mask);
  std::vector<Outgoing> round;
  for (std::size_t port = 0; port < PortCount(options_); ++port) {
    D frame;
    artnet::WriteArtNetHeader(frame, artnet::OpDmx);
    frame.put(D::Sequence, serverSequence_);
    frame.put(D::Physical, static_cast<std::uint8_t>(port));
    frame.put(D::SubUni, static_cast<std::uint8_t>(state_.subNet << 4 | state_.swIn[port]));
    frame.put(D::Net, state_.net);
    frame.put(D::LengthHi, 0x02);
    frame.put(D::Length, 0x00);
    frame.put(D::Data, levels);
    round.push_back(Outgoing{ToBytes(frame), broadcast});
  }
  return round;
}

}  // namespace sim
