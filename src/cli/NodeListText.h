#pragma once

#include <string>

#include "cli/CliOptions.h"
#include "text/Phrase.h"
#include "watch/ControllerList.h"

namespace cli {

// The nodes of `list` as `format` writes them, in the words `translate` gives, sorted by
// address, at `now`:
// - table: a line of column titles, then a line per reply, its columns lined up for a
//   terminal (address, serial, MAC, bind index, short name, long name, kind, work mode,
//   Port-Addresses);
// - json: an array of objects, one per reply: "address", "serial" and "mac" (null where
//   the reply has none), "bindIndex", "shortName", "longName", "makers" (true for the
//   maker's controllers), "kind" and "mode" (null where they say nothing), "ports" (each
//   with "port", "direction" "output" or "input", "portAddress" "Net:Sub:Uni" and "value");
// - csv: the list as the window's "导出CSV" writes it.
std::string NodeListText(const watch::ControllerList& list, Format format, watch::Instant now,
                         const text::Translator& translate);

}  // namespace cli
