#pragma once

#include <algorithm>
#include <string>

#include "support/Bytes.h"
#include "watch/ControllerIdentity.h"
#include "watch/ControllerList.h"

namespace testing_support {

// The controller list's row of a box whose ArtPollReply `reply` came from `from`.
inline watch::ControllerRow HeardRow(const Bytes& reply, const std::string& from) {
  watch::ControllerRow row;
  row.identity = watch::IdentityOf(reply, from);
  std::copy_n(reply.begin(), std::min(reply.size(), row.reply.size()), row.reply.begin());
  return row;
}

}  // namespace testing_support
