// Bond valuation: the value table over 300 interest rates (0.1 % to 30 %) and the fair
// value, yield, "Vola" and duration read off it. Plain functions over one BondRecord; the
// bond screen presses and raises its buttons and sets the cursor around them.
#pragma once

#include "bonds/bond_record.h"
#include "common/dates.h"

namespace qv {

// Rebuilds valueTable for bond.lifeUsed: row i = value x 100 at the rate i / 1000, rows
// truncated and saturated to 32 bits; row 0 = (redemption + couponPerYear x life) x 100,
// the value at 0 %. Unless shortenedLife is 1 it then computes the fair value into
// bondPrice (mode 1, from marketRate) or bondYield (mode 2, from bondPrice), and vola and
// duration. A yield is clamped to the table: 0 for a price below the value at 30 % or at
// or above the value at 0 %.
void valueBond(BondRecord& bond);

// GO of the input panel: refreshes remainingLife from the maturity date, values the bond
// over its full life, sets shorteningMonths and shortenedLife to 0 and clears both stale
// flags.
void computeBondFull(BondRecord& bond, const Today& today);

// GO of the what-if panel: performs computeBondFull first when an input is pending, then
// rebuilds only the table for the life shortened by shorteningMonths (never below 0; a
// negative shortening counts as 0). Fair value or yield, vola and duration keep their
// full-life values. Clears whatIfStale. Returns true when the full valuation ran first,
// so the screen redraws its results.
bool computeBondShortened(BondRecord& bond, const Today& today);

}  // namespace qv
