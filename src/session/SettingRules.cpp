#include "session/SettingRules.h"

#include <algorithm>

#include "artnet/PollReply.h"
#include "session/Texts.h"
#include "text/Gbk.h"

namespace session {
namespace {

constexpr MaskRule kMaskRules[]{{"2", {"255", "0", "0", "0"}, texts::kMaskFor2Network},
                                {"192", {"255", "255", "255", "0"}, texts::kMaskFor192Network}};

}  // namespace

NameCheck CheckName(std::string_view utf8, std::size_t limit) {
  // UTF-8 puts no byte below 0x80 into a character beyond ASCII: a byte scan finds them all.
  if (std::any_of(utf8.begin(), utf8.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
      }))
    return {NameFault::ControlCharacter, {}};
  auto gbk = text::Utf8ToGbk(utf8);
  if (!gbk) return {NameFault::NotGbk, {}};
  const NameFault fault = gbk->size() > limit ? NameFault::TooLong : NameFault::None;
  return {fault, std::move(*gbk)};
}

NameCheck CheckShortName(std::string_view utf8) {
  NameCheck check = CheckName(utf8, kShortNameLimit);
  if (check.fault == NameFault::None && artnet::PollReply::IsOwnShortName(check.gbk))
    check.fault = NameFault::ProgramsOwn;
  return check;
}

const MaskRule* MaskRuleFor(std::string_view firstOctet) {
  const auto found =
      std::find_if(std::begin(kMaskRules), std::end(kMaskRules),
                   [&](const MaskRule& rule) { return rule.firstOctet == firstOctet; });
  return found == std::end(kMaskRules) ? nullptr : &*found;
}

}  // namespace session
