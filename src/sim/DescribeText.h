#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// The pieces of the log line of a datagram (sim::Describe), shared by the descriptions of
// the maker's packets and of the standard ones.
namespace sim::describe {

std::string HexByte(std::uint8_t byte);   // "0F"
std::string HexWord(std::uint16_t word);  // "0x2100"
std::string Number(std::uint8_t byte);
std::string OnOff(std::uint8_t flag);
std::string Dotted(std::span<const std::uint8_t> four);
// A name, tag or report as readable text: GBK turned into UTF-8 (plain ASCII stays as it
// is), with the characters that would break the line or a quoted text escaped.
std::string Printable(std::span<const std::uint8_t> gbk);
std::string Quoted(std::span<const std::uint8_t> gbk);
// Said at the end of a line when the datagram is not as long as its kind of packet.
std::string LengthNote(std::size_t actual, std::size_t expected);

}  // namespace sim::describe
