#include "app/ProcessPriority.h"

#include <sys/resource.h>

namespace app {

void RaiseOwnPriority() {
  constexpr int kHighPriority = -10;
  setpriority(PRIO_PROCESS, 0, kHighPriority);  // refused without the right: that is fine
}

}  // namespace app
