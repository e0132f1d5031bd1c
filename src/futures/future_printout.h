// The future printout: one page about the current future slot with its inputs, results,
// the what-if settings when in force and 26 rows of the value table around the spot
// price, then the basis of the table.
#pragma once

#include "app/print_frame.h"
#include "app/printout_lines.h"
#include "app/state.h"

namespace qv {

// The rows of the future's page. Reads the record only; the caller has brought stale
// results up to date.
PrintRows futureRows(const FutureRecord& r, const PrintWords& text);
// The rows of futureSlots[currentFutureSlot].
PrintRows futurePrintRows(const AppState& s);
// The print job's name: the security's sanitised name, or Future and its slot number.
std::string futureJobName(const AppState& s);
// What PRINT prints on the screen and in its views.
inline constexpr PrintSource futurePrint{futurePrintRows, futureJobName};

// The table's first (highest) row: 13 rows above the spot price's row, kept within
// 25 ... 1000 so all 26 rows lie in the value table.
int firstPrintedFutureRow(const FutureRecord& r);

}  // namespace qv
