#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace net {

// How a destination text is to be reached.
enum class HostForm {
  Address,    // a dotted decimal IPv4 address: sent to as it is, without a lookup
  Name,       // a host name: to be looked up
  BadNumber,  // written like an address but not a valid one: fails like an unknown host
};

struct ParsedHost {
  HostForm form = HostForm::Name;
  std::uint32_t address = 0;  // host byte order; set for Address
  std::string name;           // the text to look up; set for Name
};

// Only the first 127 characters of a destination text count.
inline constexpr std::size_t kRemoteHostUsedLength = 127;

// Reads a destination text. Exactly four parts of decimal digits, each 0 to 255, make an
// address; leading zeros are read as decimal, so "192.168.010.100" is 192.168.10.100 and
// "192.168.001.255" is 192.168.1.255. The limited broadcast 255.255.255.255 is the
// exception: it goes on as the name "255.255.255.255" and is looked up. Any other text
// that the system's resolver would read as a number (short forms like "10.1", octal,
// hexadecimal, a part over 255) is a BadNumber, so that no resolver gets to turn it into
// an address the operator did not type.
ParsedHost ParseRemoteHost(std::string_view text);

}  // namespace net
