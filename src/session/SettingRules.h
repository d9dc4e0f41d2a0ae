#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "text/Phrase.h"

// What a controller's settings may be, as the commands that send them accept them. The
// commands, the settings profiles and anything else that fills the commands' controls
// check against these, so that nothing they accept is refused later on the way out.
namespace session {

// The most GBK bytes each name field of the configuration command holds.
inline constexpr std::size_t kLongNameLimit = 64;
inline constexpr std::size_t kShortNameLimit = 18;

enum class NameFault { None, ControlCharacter, NotGbk, TooLong, ProgramsOwn };

struct NameCheck {
  NameFault fault = NameFault::None;
  // The name's GBK bytes, as they go on the wire; when it is too long, all of them.
  std::string gbk;
};

// Whether a name the operator gives fits a name field of `limit` bytes: every character is
// one GBK can hold, the bytes are within the limit, and there is no control character. A
// zero would cut the name short on the controller, a line feed would break every line it
// is shown on.
NameCheck CheckName(std::string_view utf8, std::size_t limit);
// The same for the short name, which also may not begin as this program's own: a controller
// named so answers with what looks like this program's reply, and is no longer recognised.
NameCheck CheckShortName(std::string_view utf8);

// The only mask the address command takes with an address on the 2.x or the 192.x network,
// compared as the texts of the octet edits, and what the operator is told otherwise.
struct MaskRule {
  std::string_view firstOctet;
  std::array<std::string_view, 4> mask;
  text::Source message;
};

// The rule for an address whose first octet edit holds `firstOctet`, or nullptr when the
// command takes any mask with it.
const MaskRule* MaskRuleFor(std::string_view firstOctet);

}  // namespace session
