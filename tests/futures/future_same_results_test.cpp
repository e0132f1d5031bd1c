// The future engine that takes inputs and returns results against the earlier one that
// read and wrote the record and a shared rate: over random futures both give every
// price, rate, expense and table row with the same bits. The earlier engine is kept here,
// unchanged, as the oracle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "common/saturate.h"
#include "common/trade_expenses.h"
#include "engines/future_engine.h"
#include "support/same_bits.h"

namespace qv {
namespace {

namespace before {

struct FutureEngineState {
  double futureValuationRate = 0;
  std::uint8_t futureSpotStep = 10;
};

constexpr double kMaxGrowth = 1e100;
constexpr double kMinImpliedRate = -0.5;
constexpr double kMaxImpliedRate = 0.5;

double growth(double rate, double life) {
  if (std::isnan(rate)) return 0;
  const double base = 1 + rate > 0 ? 1 + rate : 0.0;
  const double g = std::pow(base, life) - 1;
  return g < kMaxGrowth ? g : kMaxGrowth;
}

double impliedRate(double spot, double f, double carry, double life) {
  const auto value = [&](double r) { return spot + spot * carry * growth(r, life); };
  if (spot < f) {
    int i = 1;
    while (i <= 51 && !(value(i / 100.0) > f)) ++i;
    if (i > 51) return kMaxImpliedRate;
    int j = 10 * i;
    while (j > 0 && !(value(j / 1000.0) <= f)) --j;
    return std::min(j / 1000.0, kMaxImpliedRate);
  }
  if (spot > f) {
    int i = -1;
    while (i >= -51 && !(value(i / 100.0) < f)) --i;
    if (i < -51) return kMinImpliedRate;
    int j = 10 * i;
    while (j < 0 && !(value(j / 1000.0) >= f)) ++j;
    return std::max(j / 1000.0, kMinImpliedRate);
  }
  return 0;
}

void valueFuture(FutureRecord& future, FutureEngineState& state) {
  const double spot = future.spotPrice;
  const double life = future.lifeUsed > 0 ? future.lifeUsed : 0.0;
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

}  // namespace before

// A future within the screen's limits most of the time, with the odd value outside them
// (no life, a NaN life, a rate at or below -100 %, no carry) that the engine must also
// treat the same way.
FutureRecord randomFuture(std::mt19937_64& rng) {
  std::uniform_real_distribution<double> unit(0, 1);
  std::uniform_int_distribution<int> discount(0, 90), money(0, 32000);
  FutureRecord f;
  f.spotPrice = 1 + std::round(unit(rng) * 99980) / 10;
  f.futurePrice = unit(rng) < 0.1 ? f.spotPrice
                                  : 1 + std::round(std::pow(unit(rng), 3) * 999999989) / 10;
  f.discountPercent = static_cast<std::int16_t>(unit(rng) < 0.02 ? 100 : discount(rng));
  f.futureComputeMode = unit(rng) < 0.5 ? FutureCompute::fairValue : FutureCompute::interest;
  const double lifeDraw = unit(rng);
  f.lifeUsed = lifeDraw < 0.03   ? 0.0
               : lifeDraw < 0.04 ? std::numeric_limits<double>::quiet_NaN()
               : lifeDraw < 0.05 ? -unit(rng)
                                 : std::pow(unit(rng), 2) * 180;
  f.shortenedLife = unit(rng) < 0.3;
  f.expensesPercent = std::round(unit(rng) * 500) / 10;
  f.expensesFixed = static_cast<std::int16_t>(money(rng));
  f.expensesMinimum = static_cast<std::int16_t>(money(rng));
  return f;
}

double randomRate(std::mt19937_64& rng) {
  std::uniform_real_distribution<double> unit(0, 1);
  const double draw = unit(rng);
  if (draw < 0.8) return std::round((unit(rng) - 0.5) * 1000) / 1000;  // the field's grid
  if (draw < 0.9) return (unit(rng) - 0.5) * 1.2;                       // a what-if sum
  return -1 - unit(rng);                                                // no growth at all
}

TEST(FutureSameResults, RandomFuturesGiveTheSameBits) {
  std::mt19937_64 rng(0xf07e'5a3e);
  int mismatches = 0;
  for (int n = 0; n < 200000 && mismatches < 5; ++n) {
    const FutureRecord start = randomFuture(rng);
    const double rate = randomRate(rng);

    FutureRecord old = start;
    before::FutureEngineState state;
    state.futureValuationRate = rate;
    before::valueFuture(old, state);

    FutureRecord now = start;
    const FutureValuation v = valueFuture(futureInputs(now, rate));
    storeFutureValuation(now, v);

    const bool same = sameBits(old.futurePrice, now.futurePrice) &&
                      sameBits(old.expenses, now.expenses) &&
                      sameBits(state.futureValuationRate, v.rate) &&
                      old.futureSpotStep == now.futureSpotStep &&
                      state.futureSpotStep == v.spotStep && old.valueTable == now.valueTable;
    if (!same) {
      ++mismatches;
      ADD_FAILURE() << "case " << n << " spot " << start.spotPrice << " price "
                    << start.futurePrice << " life " << start.lifeUsed << " rate " << rate;
    }
  }
}

// Future prices equal to the value at a grid rate, or one ulp beside it: the implied-rate
// search must stop on the same side of every tie as before. The carry reaches below zero
// and above one here, so the table also holds negative and far larger rows.
TEST(FutureSameResults, PricesOnTheGridValuesGiveTheSameBits) {
  std::mt19937_64 rng(0x7e5'9a1d);
  std::uniform_real_distribution<double> unit(0, 1);
  std::uniform_int_distribution<int> gridRate(-515, 515), discount(-150, 100), days(1, 20000);
  int mismatches = 0;
  for (int n = 0; n < 100000 && mismatches < 5; ++n) {
    FutureRecord start;
    start.spotPrice = unit(rng) < 0.5 ? 1 + std::round(unit(rng) * 99980) / 10
                                      : 1 + std::floor(unit(rng) * 9999);
    start.discountPercent = static_cast<std::int16_t>(discount(rng));
    start.futureComputeMode = FutureCompute::interest;
    start.lifeUsed = unit(rng) < 0.7 ? days(rng) / 365.0 : std::pow(unit(rng), 2) * 180;
    const double carry = (100 - start.discountPercent) / 100.0;
    const double tie = start.spotPrice +
                       start.spotPrice * carry * before::growth(gridRate(rng) / 1000.0, start.lifeUsed);
    const double side = unit(rng);
    start.futurePrice = side < 0.5    ? tie
                        : side < 0.75 ? std::nextafter(tie, 2 * tie)
                                      : std::nextafter(tie, 0.0);

    FutureRecord old = start;
    before::FutureEngineState state;
    state.futureValuationRate = 0.06;
    before::valueFuture(old, state);
    FutureRecord now = start;
    const FutureValuation v = valueFuture(futureInputs(now, 0.06));
    storeFutureValuation(now, v);

    if (!sameBits(state.futureValuationRate, v.rate) || old.valueTable != now.valueTable ||
        !sameBits(old.expenses, now.expenses)) {
      ++mismatches;
      ADD_FAILURE() << "case " << n << " spot " << start.spotPrice << " price "
                    << start.futurePrice << " discount " << start.discountPercent << " life "
                    << start.lifeUsed << ": rate " << state.futureValuationRate << " vs "
                    << v.rate;
    }
  }
}

}  // namespace
}  // namespace qv
