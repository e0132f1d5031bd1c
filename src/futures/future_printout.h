// The future printout: one page about the current future slot with its inputs, results,
// the what-if settings when in force and 26 rows of the value table around the spot
// price, then the basis of the table.
#pragma once

#include "platform/platform.h"
#include "shell/state.h"

namespace qv {

// Writes the page of futureSlots[currentFutureSlot]. Reads the record only; the caller
// has brought stale results up to date.
void printFuture(AppState& s, PrintJob& page);

// The table's first (highest) row: 13 rows above the spot price's row, kept within
// 25 ... 1000 so all 26 rows lie in the value table.
int firstPrintedFutureRow(const FutureRecord& r);

}  // namespace qv
