// Future valuation by cost of carry: the fair future price from an interest rate, or the
// rate implied by a future price, the expenses of buying one future and the table of the
// future's price over 1000 spot prices. Plain functions over one FutureRecord and the
// valuation's shared state; the future screen handles buttons and cursor around them.
#pragma once

#include "common/dates.h"
#include "engines/future_record.h"

namespace qv {

// Net result of one future bought now at futurePrice with its expenses, when it is worth
// `value` (currency per future): value - futurePrice - expenses.
double futureNetResult(const FutureRecord& future, double value);

// Values the future for future.lifeUsed at state.futureValuationRate (a fraction). With
// shortenedLife 0 it first computes futurePrice (mode 1) or the implied rate (mode 2, left
// in state.futureValuationRate, on a grid of 0.1 % and clamped to -0.5 … 0.5; with no life
// left or no carry the rate cannot be implied and stays as it was) and the expenses. In
// every case it rebuilds valueTable: row i = 10 x the future price at the spot price
// i x step, rounded halves to even and saturated to 32 bits, with step 1 below a spot
// price of 165 and 10 from there on, kept in the record and in the state.
void valueFuture(FutureRecord& future, FutureEngineState& state);

// GO of the input panel: refreshes remainingLife from the settlement date and values the
// future over its full life at interestRate; clears whatIfWeeks, shortenedLife and both
// stale flags. Mode 2 is one-shot: the implied rate becomes interestRate and the mode
// returns to 1. Returns true when that happened, so the screen redraws its compute tabs.
bool computeFutureFull(FutureRecord& future, FutureEngineState& state, const Today& today);

// GO of the what-if panel: performs computeFutureFull first when an input is pending,
// then rebuilds only the table for the remaining life less whatIfWeeks (never below 0; a
// negative shortening counts as 0) at whatIfInterestRate. Price, rate and expenses keep
// their full-life values. Clears whatIfStale. Returns true when the full valuation ran
// first, so the screen redraws its results.
bool computeFutureShortened(FutureRecord& future, FutureEngineState& state, const Today& today);

}  // namespace qv
