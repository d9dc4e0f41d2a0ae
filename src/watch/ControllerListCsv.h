#pragma once

#include <string>

#include "text/Phrase.h"
#include "watch/ControllerList.h"

namespace watch {

// The controller list as a CSV file (UTF-8 with its mark): a row of column titles, then one
// row per controller or node as the list shows it at `now`, in the words `translate` gives.
std::string ListAsCsv(const ControllerList& list, Instant now, const text::Translator& translate);

}  // namespace watch
