// The bond printout: one page about the current bond slot with its inputs, results, the
// what-if shortening when in force and 31 rows of the value table around the current
// rate or yield, then the basis of the table.
#pragma once

#include "app/print_frame.h"
#include "app/printout_lines.h"
#include "app/state.h"

namespace qv {

// The rows of the bond's page. Reads the record only; the caller has brought stale
// results up to date.
PrintRows bondRows(const BondRecord& r, const PrintWords& text);
// The rows of bondSlots[currentBondSlot].
PrintRows bondPrintRows(const AppState& s);
// The print job's name: the security's sanitised name, or Bond and its slot number.
std::string bondJobName(const AppState& s);
// What PRINT prints on the screen and in its views.
inline constexpr PrintSource bondPrint{bondPrintRows, bondJobName};

}  // namespace qv
