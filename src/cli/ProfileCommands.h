#pragma once

#include "cli/CliOptions.h"
#include "cli/HeadlessSession.h"
#include "cli/Output.h"

namespace cli {

// `profile check FILE`: 0 when the file can be loaded, 1 when it cannot be read, 2 when it
// is no profile the window would load; what is wrong is told.
int CheckProfile(const ProfileOptions& options, const Output& output);

// `profile save SERIAL FILE`: listens on `session` for the controller as discover does, then
// writes its settings as the window's "保存设置" does. 0 when written; 1 when the controller
// did not answer or the file could not be written.
int SaveProfile(const ProfileOptions& options, const DiscoverOptions& listen,
                HeadlessSession& session, const Output& output);

}  // namespace cli
