#pragma once

#include "session/ports/Announcements.h"
#include "text/Phrase.h"

namespace watch {

// What `command` set, as the record shows it: each setting's name and the value sent, as
// the operator chose it in the window (the work mode and chip by their list entries, port
// addresses and Net as the lists' numbers), never the bytes. Empty for a command that
// carries no value (the DHCP query, the factory reset).
text::Phrase CommandValues(const session::Command& command);

}  // namespace watch
