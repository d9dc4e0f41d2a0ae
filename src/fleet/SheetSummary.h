#pragma once

#include <cstddef>
#include <vector>

#include "fleet/SheetPlan.h"
#include "fleet/SheetSetup.h"
#include "text/Phrase.h"

// What the windows say of a sheet: how much of its plan would be sent, and how far its
// set-up has come.
namespace fleet {

// The boxes of the plan that would be sent anything: those with a change and no refusal.
std::size_t BoxesToChange(const SheetPlan& plan);

// One line for the set-up as it stands: the boxes finished and the one being set up while
// it runs, the stop once it has stopped, and the summary once it is done.
text::Phrase SheetProgressLine(const SheetSetup& setup);

// Each box of the set-up and how it came out (or that it waits), a line each.
std::vector<text::Phrase> SheetBoxResults(const SheetSetup& setup);

}  // namespace fleet
