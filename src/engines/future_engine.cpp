#include "engines/future_engine.h"

#include <algorithm>
#include <cmath>

#include "common/saturate.h"
#include "common/trade_expenses.h"

namespace qv {

namespace {

// Far above any table row, small enough that a price times a count or a percentage
// stays finite.
constexpr double kMaxGrowth = 1e100;

constexpr double kMinImpliedRate = -0.5;
constexpr double kMaxImpliedRate = 0.5;

// (1 + rate) ^ life - 1 for life >= 0. A base at or below 0 is taken at its limit 0, a NaN
// rate gives no growth, and the result never exceeds kMaxGrowth.
double growth(double rate, double life) {
  if (std::isnan(rate)) return 0;
  const double base = 1 + rate > 0 ? 1 + rate : 0.0;
  const double g = std::pow(base, life) - 1;
  return g < kMaxGrowth ? g : kMaxGrowth;
}

// The rate implied by the future price f, on a grid of 1 % and then 0.1 %: for a future
// above the spot price the largest grid rate whose value does not exceed f, below it the
// smallest grid rate whose value is not below f. Needs life > 0 and carry > 0, so that the
// value rises with the rate. The coarse searches stop just past the clamp (51 %): every
// rate beyond it would be clamped to the same bound.
double impliedRate(double spot, double f, double carry, double life) {
  const auto value = [&](double r) { return spot + spot * carry * growth(r, life); };
  if (spot < f) {
    int i = 1;
    while (i <= 51 && !(value(i / 100.0) > f)) ++i;
    if (i > 51) return kMaxImpliedRate;
    int j = 10 * i;  // value(0) = spot < f ends the walk at 0 at the latest
    while (j > 0 && !(value(j / 1000.0) <= f)) --j;
    return std::min(j / 1000.0, kMaxImpliedRate);
  }
  if (spot > f) {
    // (1 + r) ^ life is only evaluated for 1 + r > 0.
    int i = -1;
    while (i >= -51 && !(value(i / 100.0) < f)) --i;
    if (i < -51) return kMinImpliedRate;
    int j = 10 * i;  // value(0) = spot > f ends the walk at 0 at the latest
    while (j < 0 && !(value(j / 1000.0) >= f)) ++j;
    return std::max(j / 1000.0, kMinImpliedRate);
  }
  return 0;
}

}  // namespace

double futureNetResult(const FutureRecord& future, double value) {
  return value - future.futurePrice - future.expenses;
}

void valueFuture(FutureRecord& future, FutureEngineState& state) {
  const double spot = future.spotPrice;
  const double life = future.lifeUsed > 0 ? future.lifeUsed : 0.0;  // NaN and negative: 0
  const double carry = (100 - future.discountPercent) / 100.0;

  if (!future.shortenedLife) {
    if (future.futureComputeMode == FutureCompute::interest) {
      if (life > 0 && carry > 0 && std::isfinite(future.futurePrice)) {
        state.futureValuationRate = impliedRate(spot, future.futurePrice, carry, life);
      }
    } else {
      future.futurePrice = spot + spot * carry * growth(state.futureValuationRate, life);
    }
    future.expenses = tradeExpenses(future.futurePrice, future.expensesPercent,
                                    future.expensesFixed, future.expensesMinimum);
  }

  const double g = growth(state.futureValuationRate, life);
  const std::uint8_t step = spot < 165 ? 1 : 10;
  state.futureSpotStep = step;
  future.futureSpotStep = step;
  for (int i = 1; i <= 1000; ++i) {
    const double x = i * step;
    future.valueTable[i] = saturateRound<std::int32_t>(10 * (x + x * carry * g));
  }
}

bool computeFutureFull(FutureRecord& future, FutureEngineState& state, const Today& today) {
  future.remainingLife = remainingLifeYears(future.maturityDay, future.maturityMonth,
                                            future.maturityYear, today);
  future.lifeUsed = future.remainingLife;
  state.futureValuationRate = future.interestRate;
  future.whatIfWeeks = 0;
  future.shortenedLife = false;
  valueFuture(future, state);
  bool modeReturned = false;
  if (future.futureComputeMode == FutureCompute::interest) {
    future.futureComputeMode = FutureCompute::fairValue;
    future.interestRate = state.futureValuationRate;
    modeReturned = true;
  }
  future.actualStale = false;
  future.whatIfStale = false;
  return modeReturned;
}

bool computeFutureShortened(FutureRecord& future, FutureEngineState& state, const Today& today) {
  bool ranFull = false;
  if (future.actualStale) {
    computeFutureFull(future, state, today);
    ranFull = true;
  } else {
    future.remainingLife = remainingLifeYears(future.maturityDay, future.maturityMonth,
                                              future.maturityYear, today);
  }
  future.shortenedLife = true;
  const int weeks = std::max<int>(future.whatIfWeeks, 0);
  future.lifeUsed = future.remainingLife - weeks / 52.0;
  if (future.lifeUsed < 0) future.lifeUsed = 0;
  state.futureValuationRate = future.whatIfInterestRate;
  valueFuture(future, state);
  future.whatIfStale = false;
  return ranFull;
}

}  // namespace qv
