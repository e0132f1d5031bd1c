// GO of a bond slot: refreshes the life from the maturity date, values the bond
// (bond_engine.h) and stores the results into the slot. Used by the bond screen and by
// the tests of the combination.
#pragma once

#include "common/dates.h"
#include "engines/bond_record.h"

namespace qv {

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
