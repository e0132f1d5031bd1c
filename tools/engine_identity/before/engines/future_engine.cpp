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

FutureValuation valueFuture(const FutureInputs& in) {
  FutureValuation out;
  const double spot = in.spotPrice;
  const double life = in.life > 0 ? in.life : 0.0;  // NaN and negative: 0
  const double carry = (100 - in.discountPercent) / 100.0;
  out.rate = in.rate;

  if (!in.tableOnly) {
    out.priced = true;
    out.futurePrice = in.futurePrice;
    if (in.mode == FutureCompute::interest) {
      if (life > 0 && carry > 0 && std::isfinite(in.futurePrice)) {
        out.rate = impliedRate(spot, in.futurePrice, carry, life);
      }
    } else {
      out.futurePrice = spot + spot * carry * growth(in.rate, life);
    }
    out.expenses = tradeExpenses(out.futurePrice, in.expensesPercent, in.expensesFixed,
                                 in.expensesMinimum);
  }

  const double g = growth(out.rate, life);
  const std::uint8_t step = spot < 165 ? 1 : 10;
  out.spotStep = step;
  out.valueTable[0] = 0;
  for (int i = 1; i <= 1000; ++i) {
    const double x = i * step;
    out.valueTable[i] = saturateRound<std::int32_t>(10 * (x + x * carry * g));
  }
  return out;
}

FutureInputs futureInputs(const FutureRecord& future, double rate) {
  return {future.spotPrice,       future.futurePrice,     future.discountPercent,
          future.futureComputeMode, rate,                 future.lifeUsed,
          future.shortenedLife,   future.expensesPercent, future.expensesFixed,
          future.expensesMinimum};
}

void storeFutureValuation(FutureRecord& future, const FutureValuation& v) {
  if (v.priced) {
    future.futurePrice = v.futurePrice;
    future.expenses = v.expenses;
  }
  future.futureSpotStep = v.spotStep;
  future.valueTable = v.valueTable;
}

double futureNetResult(const FutureRecord& future, double value) {
  return value - future.futurePrice - future.expenses;
}

}  // namespace qv
