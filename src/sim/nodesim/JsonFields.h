#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace nodesim {

// The fields of a standard packet as one JSON object, for the JSON log: another maker's
// ArtPollReply, ArtAddress, ArtIpProg and ArtIpProgReply, each decoded as the log line
// describes it (sim::Describe); "null" for every other datagram.
//   {"bindIndex":1,"shortName":"LX Node",...,"ports":[{"direction":"out","in":null,"out":0}]}
// A Port-Address is its decimal value; an ArtAddress setting is its new value, "reset" for
// a return to the node's switches, or null when it stays.
std::string FieldsJson(std::span<const std::uint8_t> datagram);

}  // namespace nodesim
