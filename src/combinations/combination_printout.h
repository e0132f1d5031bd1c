// The combination printout: the positions with their cash figures, the Actual-only
// blocks, the total, the what-if settings, 31 rows of the value table and below it the
// break-evens and the largest profit and loss of the last valuation.
#pragma once

#include "app/print_frame.h"
#include "app/state.h"
#include "platform/platform.h"

namespace qv {

// Writes the page of the combination. Reads the records only.
void printCombination(AppState& s, PrintJob& page);
// The print job's name: that of the previous print, as the combination has no name.
std::string combinationJobName(const AppState& s);
// What PRINT prints on the screen and in its views.
inline constexpr PrintSource combinationPrint{printCombination, combinationJobName};

// The row of the page's first table line: today's price of the underlying (option slot
// 0) in rows, 15 rows up, within 30 ... 1000, so 31 lines fit above row 0.
int firstPrintedCombinationRow(const AppState& s);

}  // namespace qv
