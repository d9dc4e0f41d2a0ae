#pragma once

namespace app {

// Asks the system to schedule this process ahead of ordinary ones, so that the DMX test
// output keeps its pace on a busy PC. Where the system does not allow it, nothing changes.
void RaiseOwnPriority();

}  // namespace app
