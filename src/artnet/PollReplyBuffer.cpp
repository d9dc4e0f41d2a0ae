#include "artnet/PollReplyBuffer.h"

#include <string_view>

namespace artnet {
namespace {

template <std::size_t N>
constexpr std::array<std::uint8_t, N> TextBytes(std::string_view text) {
  std::array<std::uint8_t, N> bytes{};
  for (std::size_t i = 0; i < N; ++i)
    bytes[i] = static_cast<std::uint8_t>(text[i]);
  return bytes;
}

constexpr std::string_view kLongNameText =
    "ArtNet 2048CH PC For 3D . By JOR(2015), www.korva-light.cn      ";
constexpr std::string_view kNodeReportText =
    "OK e1[KORVA]ARTNET IN&OUT,KORVA Company.#0123456789 SN:00000000   ";
static_assert(kLongNameText.size() == 64 && kNodeReportText.size() >= 64);
static_assert(kNodeReportText.substr(5, 13) == "[KORVA]ARTNET");
static_assert(kNodeReportText.substr(52, 11) == "SN:00000000");

}  // namespace

const std::array<std::uint8_t, 18> kOwnShortName{0x41, 0x52, 0x54, 0x2D, 0x4E, 0x45,
                                                 0x54, 0xC4, 0xA3, 0xC4, 0xE2, 0xBB,
                                                 0xD8, 0xC2, 0xB7, 0x20, 0x20, 0x20};
const std::array<std::uint8_t, 64> kOwnLongName = TextBytes<64>(kLongNameText);
const std::array<std::uint8_t, 64> kOwnNodeReport = TextBytes<64>(kNodeReportText);

void BuildOwnPollReply(PollReplyBuffer& reply, const std::array<std::uint8_t, 4>& localAddress) {
  using R = PollReplyBuffer;
  WriteIdAndOpCode(reply, OpPollReply);
  reply.put(R::IP, localAddress);
  reply.put(R::Port, std::array<std::uint8_t, 2>{0x36, 0x19});
  reply.put(R::VersInfoH, 0x0E);
  reply.put(R::OemHi, 0x15);
  reply.put(R::Oem, 0xA0);
  reply.put(R::Status1, 0xE0);
  reply.put(R::EstaManLo, 0xA0);
  reply.put(R::EstaManHi, 0x15);
  reply.put(R::ShortName, kOwnShortName);
  reply.put(R::LongName, kOwnLongName);
  reply.put(R::NodeReport, kOwnNodeReport);
  reply.put(R::NumPortsLo, 4);
  reply.put(R::PortTypes, std::array<std::uint8_t, 4>{0xC0, 0xC0, 0xC0, 0xC0});
  reply.put(R::GoodInput, std::array<std::uint8_t, 4>{0x80, 0x80, 0x80, 0x80});
  reply.put(R::GoodOutput, std::array<std::uint8_t, 4>{0x80, 0x80, 0x80, 0x80});
  reply.put(R::SwIn, std::array<std::uint8_t, 4>{0, 1, 2, 3});
  reply.put(R::SwOut, std::array<std::uint8_t, 4>{0, 1, 2, 3});
  reply.put(R::BindIp, localAddress);
  reply.put(R::Status2, 0x08);
}

}  // namespace artnet
