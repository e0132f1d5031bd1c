// The bond printout: one page about the current bond slot with its inputs, results, the
// what-if shortening when in force and 31 rows of the value table around the current
// rate or yield, then the basis of the table.
#pragma once

#include "platform/platform.h"
#include "shell/state.h"

namespace qv {

// Writes the page of bondSlots[currentBondSlot]. Reads the record only; the caller has
// brought stale results up to date.
void printBond(AppState& s, PrintJob& page);

}  // namespace qv
