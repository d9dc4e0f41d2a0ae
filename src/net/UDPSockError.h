#pragma once

#include <stdexcept>

namespace net {

// A failure of the UDP endpoint that the operator is shown as it is: "Null Remote Address",
// "Host Lookup Canceled", or "Unknown Error No. " followed by the system's error number.
class UDPSockError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace net
