// The what-if view of the bond screen: the current bond slot's value table as a
// scrolling table of 21 interest rates and as a graph of the value in % of the
// redemption over the rates 0.1 % ... 20 %, below the screen's title and results bar.
#pragma once

#include <cstdint>

#include "app/state.h"

namespace qv {

// Draws the view over 0,38 - 637,399 and runs its loop until RETURN; no pause after a
// click, so a held button scrolls on with every event. The caller has brought stale
// results up to date. Writes only tableScroll of the record.
void runBondWhatIf(AppState& s);

// The row the table starts at (its lowest line): 1 % below the market rate (mode 1) or
// the yield (mode 2), the market rate's row where the yield's gives 0. Not yet clamped.
std::int16_t bondStartRow(const BondRecord& r);

// Clamps tableScroll to 1 ... 280 and draws the 21 lines, rate tableScroll on the lowest.
void drawBondRows(AppState& s);

}  // namespace qv
