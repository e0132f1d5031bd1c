// The warrant printout: one page about the current option slot with its inputs, actual
// values, the what-if settings after a what-if calculation, 21 rows of the value table
// around the current underlying price and the basis of the table.
#pragma once

#include "controls/figures.h"
#include "platform/platform.h"
#include "shell/state.h"

namespace qv {

// Writes the page of optionSlots[currentOptionSlot] in 300 dpi dots with formatFixed
// figures. Reads the record only; the caller has brought stale results up to date.
void printWarrant(AppState& s, PrintJob& page);

// First (highest) row of the printed table: the underlying price truncated, divided by
// the record's price step, plus 10; at least 20 and at most 1000, and no higher than
// the record's last row when it has 20 rows or more.
int firstPrintedRow(const OptionRecord& r);

}  // namespace qv
