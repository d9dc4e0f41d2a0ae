#pragma once

#include "cli/CliOptions.h"
#include "cli/HeadlessSession.h"
#include "cli/Output.h"
#include "fleet/CloneOperator.h"
#include "fleet/PatchSheet.h"
#include "fleet/SheetPlan.h"

namespace cli {

// `apply SHEET`: listens on `session` for the boxes as discover does, tells what the sheet
// would change on each (and which rows find no box, and which boxes no row names), then,
// unless `dryRun`, sets them up one at a time as the window does. 0 when every box of the
// sheet was found and every change took effect (with `dryRun`: when every box was found and
// can take its row); 1 otherwise, the boxes named.
int ApplySheet(const std::vector<fleet::SheetRow>& rows, const CliOptions& options,
               HeadlessSession& session, fleet::CloneOperator& quiet, const Output& output);

// `profile load SERIAL FILE`: finds the controller and brings it to `profile` as the window's
// "载入设置" does, each command checked. 0 when every change took effect; 1 when the
// controller was not found or a change did not take.
int LoadProfile(const fleet::Profile& profile, const CliOptions& options, HeadlessSession& session,
                fleet::CloneOperator& quiet, const Output& output);

}  // namespace cli
