#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace net {

// Names the process that holds a socket bound to local UDP port `port` (IPv4 or IPv6, any
// local address), as "<program name> (PID <pid>)", for example "qlcplus (PID 4242)".
// Returns an empty text when no such socket is found in this network namespace or its
// owner cannot be seen (another user's process, without the rights to read its files).
// When several processes share the socket, the lowest PID is named.
//
// It reads the socket tables `net/udp` and `net/udp6` under `proc` for the socket's inode,
// then finds the process with a descriptor linked to "socket:[<inode>]" and reads its
// `comm`. `proc` is the process file system; tests pass a directory laid out like it.
std::string UdpPortHolder(int port, const std::filesystem::path& proc = "/proc");

// The inodes of the sockets in one kernel socket table, the text of `net/udp` or
// `net/udp6` with its line of column titles first, whose local port is `port`. A line that
// does not read as a socket is skipped; inode 0 (a socket of no process) is left out.
std::set<std::string> UdpSocketInodes(std::string_view table, int port);

}  // namespace net
