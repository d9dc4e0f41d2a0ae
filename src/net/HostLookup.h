#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace net {

// Looks a host name up without freezing the GUI: Qt resolves it on a thread of its own
// while the calling thread keeps processing its events in a nested event loop, so timers
// and received datagrams are handled during the wait (and may run code that sends).
// Returns the first IPv4 address of the answer, in host byte order, or nothing when the
// name does not resolve to an IPv4 address.
std::optional<std::uint32_t> LookupIPv4(const std::string& name);

}  // namespace net
