// The combination printout: the positions with their cash figures, the Actual-only
// blocks, the total, the what-if settings, 31 rows of the value table and below it the
// break-evens and the largest profit and loss of the net column as the screen's table
// shows it.
#pragma once

#include <array>

#include "app/print_frame.h"
#include "app/printout_lines.h"
#include "app/state.h"

namespace qv {

// What the combination's page reads: the combination, the slots its positions refer to
// and whether it is the Actual combination.
struct CombinationPrintInputs {
  const CombinationRecord& combination;
  const std::array<OptionRecord, 3>& options;
  const std::array<FutureRecord, 3>& futures;
  const std::array<BondRecord, 3>& bonds;
  bool actual = false;
};

// The rows of the combination's page. Reads the records only.
PrintRows combinationRows(const CombinationPrintInputs& in, const PrintWords& text);
// The rows of the state's combination.
PrintRows combinationPrintRows(const AppState& s);
// The print job's name: the title of its page, "Final-Combination" or "Actual-Combination"
// in the chosen language.
std::string combinationJobName(const AppState& s);
// What PRINT prints on the screen and in its views.
inline constexpr PrintSource combinationPrint{combinationPrintRows, combinationJobName};

// The row of the page's first table line: today's price of the underlying (option slot
// 0) in rows, 15 rows up, within 30 ... 1000, so 31 lines fit above row 0.
int firstPrintedCombinationRow(const AppState& s);

}  // namespace qv
