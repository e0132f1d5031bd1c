// The warrant printout: one page about the current option slot with its inputs, actual
// values, the what-if settings after a what-if calculation, 21 rows of the value table
// around the current underlying price and the basis of the table.
#pragma once

#include "app/print_frame.h"
#include "app/printout_lines.h"
#include "app/state.h"
#include "ui/figures.h"

namespace qv {

// The rows of the option's page in 300 dpi dots with fittedFixed figures. Reads the
// record only; the caller has brought stale results up to date.
PrintRows warrantRows(const OptionRecord& r, const PrintWords& text);
// The rows of optionSlots[currentOptionSlot].
PrintRows warrantPrintRows(const AppState& s);
// The print job's name: the security's sanitised name, or Option and its slot number.
std::string warrantJobName(const AppState& s);
// What PRINT prints on the screen and in its views.
inline constexpr PrintSource warrantPrint{warrantPrintRows, warrantJobName};

// First (highest) row of the printed table: the underlying price truncated, divided by
// the record's price step, plus 10; at least 20 and at most 1000, and no higher than
// the record's last row when it has 20 rows or more.
int firstPrintedRow(const OptionRecord& r);

}  // namespace qv
