/*
 * Values a future slot over its full or shortened life. Both paths write lifeUsed and
 * shortenedLife into the record first, because futureInputs reads them back from there.
 */
#include "engines/future_slot.h"

#include <algorithm>

#include "engines/future_engine.h"

namespace qv {

bool computeFutureFull(FutureRecord& future, const Today& today) {
  future.remainingLife = remainingLifeYears(future.maturityDay, future.maturityMonth,
                                            future.maturityYear, today);
  future.lifeUsed = future.remainingLife;
  future.whatIfWeeks = 0;
  future.shortenedLife = false;
  // A shortenedLife still true here would yield only a table, with no new price, expenses or
  // implied rate.
  const FutureValuation v = valueFuture(futureInputs(future, future.interestRate));
  storeFutureValuation(future, v);
  bool modeReturned = false;
  if (future.futureComputeMode == FutureCompute::interest) {
    future.futureComputeMode = FutureCompute::fairValue;
    // With no life left, v.rate is the unchanged interestRate, yet the mode still returns to
    // fairValue.
    future.interestRate = v.rate;
    modeReturned = true;
  }
  future.actualStale = false;
  future.whatIfStale = false;
  return modeReturned;
}

bool computeFutureShortened(FutureRecord& future, const Today& today) {
  bool ranFull = false;
  if (future.actualStale != 0) {
    // The full valuation clears the shortening; the what-if keeps the user's.
    const std::int16_t weeks = future.whatIfWeeks;
    computeFutureFull(future, today);
    future.whatIfWeeks = weeks;
    ranFull = true;
  } else {
    future.remainingLife = remainingLifeYears(future.maturityDay, future.maturityMonth,
                                              future.maturityYear, today);
  }
  future.shortenedLife = true;
  const int weeks = std::max<int>(future.whatIfWeeks, 0);
  // A life of 0.5 years less 13 weeks leaves 0.25; less 39 weeks it gives -0.25, which becomes 0.
  future.lifeUsed = future.remainingLife - weeks / 52.0;
  if (future.lifeUsed < 0) future.lifeUsed = 0;
  storeFutureValuation(future, valueFuture(futureInputs(future, future.whatIfInterestRate)));
  future.whatIfStale = false;
  return ranFull;
}

}  // namespace qv
