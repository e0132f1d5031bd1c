// GO of a future slot: refreshes the life from the settlement date, values the future
// (future_engine.h) and stores the results into the slot. Used by the future screen and,
// over its slots, by the combination.
#pragma once

#include "common/dates.h"
#include "engines/future_record.h"

namespace qv {

// GO of the input panel: refreshes remainingLife from the settlement date and values the
// future over its full life at interestRate; clears whatIfWeeks, shortenedLife and both
// stale flags. Mode 2 is one-shot: the implied rate becomes interestRate and the mode
// returns to 1. Returns true when that happened, so the screen redraws its compute tabs.
bool computeFutureFull(FutureRecord& future, const Today& today);

// GO of the what-if panel: performs computeFutureFull first when an input is pending,
// then rebuilds only the table for the remaining life less whatIfWeeks (never below 0; a
// negative shortening counts as 0) at whatIfInterestRate. Price, rate and expenses keep
// their full-life values. Clears whatIfStale. Returns true when the full valuation ran
// first, so the screen redraws its results.
bool computeFutureShortened(FutureRecord& future, const Today& today);

}  // namespace qv
