// The combination printout: the positions with their cash figures, the Actual-only
// blocks, the total, the what-if settings and 31 rows of the value table.
#pragma once

#include "platform/platform.h"
#include "shell/state.h"

namespace qv {

// Writes the page of the combination. Reads the records only.
void printCombination(AppState& s, PrintJob& page);

}  // namespace qv
