// The future printout: one page about the current future slot with its inputs, results,
// the what-if settings when in force and 26 rows of the value table around the spot
// price, then the basis of the table.
#pragma once

#include "app/print_frame.h"
#include "app/state.h"
#include "platform/platform.h"

namespace qv {

// Writes the page of futureSlots[currentFutureSlot]. Reads the record only; the caller
// has brought stale results up to date.
void printFuture(AppState& s, PrintJob& page);
// The print job's name: the security's sanitised name, or Future and its slot number.
std::string futureJobName(const AppState& s);
// What PRINT prints on the screen and in its views.
inline constexpr PrintSource futurePrint{printFuture, futureJobName};

// The table's first (highest) row: 13 rows above the spot price's row, kept within
// 25 ... 1000 so all 26 rows lie in the value table.
int firstPrintedFutureRow(const FutureRecord& r);

}  // namespace qv
