#pragma once

#include "text/PhraseError.h"

namespace net {

// A failure of the UDP endpoint that the operator is shown: "Null Remote Address",
// "Host Lookup Canceled" or "Unknown Error No. " followed by the system's error number, as
// they stand; a command that did not go, in the operator's language.
class UDPSockError : public text::PhraseError {
 public:
  using text::PhraseError::PhraseError;
};

}  // namespace net
