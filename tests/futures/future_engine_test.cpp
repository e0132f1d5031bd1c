// Future valuation: worked examples, the implied-rate search and its bounds, expenses,
// the spot grid, saturated rows and the two GO operations.
#include "engines/future_engine.h"
#include "engines/future_slot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qv {
namespace {

const Today kToday{dayNumber(1, 1), 2024};  // 1 January 2024

// Values f at `rate` and stores the results as the slot's GO does; returns the rate
// behind the table (the implied one in interest mode).
double valueAt(FutureRecord& f, double rate) {
  const FutureValuation v = valueFuture(futureInputs(f, rate));
  storeFutureValuation(f, v);
  return v.rate;
}

FutureRecord makeFuture(double spot, double life) {
  FutureRecord f;
  f.spotPrice = spot;
  f.futurePrice = spot;
  f.futureComputeMode = FutureCompute::fairValue;
  f.interestRate = 0.06;
  f.lifeUsed = life;
  return f;
}

TEST(FutureEngine, FairPriceWorkedExamples) {
  struct Case {
    double spot;
    int discount;
    double rate, life, price, tol;
    const char* note;
  } cases[] = {
      {1000, 0, 0.06, 0.5, 1029.5630141, 1e-6, "shown as 1029.6"},
      {1000, 20, 0.08, 0.5, 1031.38, 0.005, "only 80 % of the spot bears interest"},
      {1000, 0, 0.06, 0.0, 1000.0, 0.0, "no life left: the spot price"},
      {500, 0, -0.5, 1.0, 250.0, 1e-9, "lowest rate"},
      // Figures that come out exact by hand:
      {1000, 0, 0.10, 2.0, 1210.0, 1e-9, "1000 x 1.1 x 1.1"},
      {1000, 50, 0.44, 0.5, 1100.0, 1e-9, "500 x 1.44^0.5 = 500 x 1.2, plus 500 uncarried"},
      {1000, 25, -0.19, 0.5, 925.0, 1e-9, "750 x 0.81^0.5 = 675, plus 250 uncarried"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.note);
    FutureRecord f = makeFuture(c.spot, c.life);
    f.discountPercent = static_cast<std::int16_t>(c.discount);
    EXPECT_EQ(valueAt(f, c.rate), c.rate);
    EXPECT_NEAR(f.futurePrice, c.price, c.tol);
  }
}

// Expected rates: the exact solution r = (1 + (F / S - 1) / k) ^ (1 / T) - 1 worked out
// separately (Python, once) and taken to the 0.1 % grid on the side the search stops at:
// the grid rate below it for a future above the spot, the one above it for a future below.
// Row 100 is 10 x the future at a spot of 100 x step at that rate, x + x k ((1 + r)^T - 1),
// from the same separate calculation; every row lies at least 0.07 from a rounding half.
TEST(FutureEngine, ImpliedRateOnTheTenthPercentGrid) {
  struct Case {
    double spot;
    int discount;
    double price, life, rate;
    std::int32_t row100;
    const char* note;
  } cases[] = {
      {1000, 0, 1030, 0.5, 0.060, 10296, "exact 0.0609: worked example above the spot"},
      {1000, 0, 990, 0.5, -0.019, 9905, "exact -0.0199: worked example below the spot"},
      {1000, 0, 1015, 0.5, 0.030, 10149, "exact 0.030225: the grid rate below"},
      {1000, 0, 985, 0.5, -0.029, 9854, "exact -0.029775: the grid rate above"},
      {1000, 0, 1000, 0.5, 0.0, 10000, "future equal to the spot"},
      {1000, 50, 1030, 0.5, 0.123, 10299, "exact 0.1236: half the spot bears interest"},
      {1000, 0, 1300, 0.5, 0.5, 12247, "exact 0.69: clamped to 50 %"},
      {1000, 0, 100000, 0.5, 0.5, 12247, "far above the spot"},
      {1000, 0, 600, 0.5, -0.5, 7071, "exact -0.64: clamped to -50 %"},
      {1000, 90, 50, 0.5, -0.5, 9707, "below what any rate above -100 % reaches"},
      {1, 0, 1, 3.0, 0.0, 1000, "smallest spot: step 1, row 100 at a spot of 100"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.note);
    FutureRecord f = makeFuture(c.spot, c.life);
    f.discountPercent = static_cast<std::int16_t>(c.discount);
    f.futureComputeMode = FutureCompute::interest;
    f.futurePrice = c.price;
    EXPECT_NEAR(valueAt(f, 0.06), c.rate, 1e-12);
    EXPECT_EQ(f.futurePrice, c.price);
    EXPECT_EQ(f.valueTable[100], c.row100);  // the table is built at the implied rate
  }
}

TEST(FutureEngine, FullGoReturnsFromModeTwo) {
  // Settlement on 1 July: a life of 182.58 / 365 years, a little over half a year.
  FutureRecord f = makeFuture(1000, 0);
  f.maturityDay = 1;
  f.maturityMonth = 7;
  f.maturityYear = 2024;
  f.futureComputeMode = FutureCompute::interest;
  f.futurePrice = 1030;
  f.whatIfWeeks = 10;
  f.actualStale = f.whatIfStale = true;
  EXPECT_TRUE(computeFutureFull(f, kToday));
  EXPECT_NEAR(f.remainingLife, 182.58 / 365, 1e-12);
  EXPECT_EQ(f.lifeUsed, f.remainingLife);
  EXPECT_EQ(f.futureComputeMode, FutureCompute::fairValue);
  EXPECT_NEAR(f.interestRate, 0.060, 1e-12);
  EXPECT_EQ(f.futurePrice, 1030);
  EXPECT_EQ(f.whatIfWeeks, 0);
  EXPECT_EQ(f.actualStale, 0);
  EXPECT_EQ(f.whatIfStale, 0);

  // The next GO computes the fair price from that rate.
  EXPECT_FALSE(computeFutureFull(f, kToday));
  EXPECT_NEAR(f.futurePrice, 1029.576163, 1e-6);  // 1000 x 1.06 ^ (182.58 / 365), by hand

  f.futureComputeMode = FutureCompute::interest;
  f.futurePrice = 990;
  computeFutureFull(f, kToday);
  EXPECT_NEAR(f.interestRate, -0.019, 1e-12);
}

TEST(FutureEngine, NoLifeLeftKeepsTheRate) {
  FutureRecord f = makeFuture(1000, 0);
  f.maturityDay = 1;
  f.maturityMonth = 1;
  f.maturityYear = 2024;  // today
  f.futureComputeMode = FutureCompute::interest;
  f.futurePrice = 1100;
  f.interestRate = 0.045;
  EXPECT_TRUE(computeFutureFull(f, kToday));
  EXPECT_EQ(f.remainingLife, 0.0);
  EXPECT_EQ(f.interestRate, 0.045);
  EXPECT_EQ(f.futureComputeMode, FutureCompute::fairValue);
  EXPECT_EQ(f.futurePrice, 1100);
  EXPECT_EQ(f.valueTable[100], 10000);  // no carry: the spot price
}

TEST(FutureEngine, ExpensesWithMinimum) {
  struct Case {
    double percent;
    int fixed, minimum;
    double expenses;
  } cases[] = {
      {0.5, 10, 30, 30}, {0.5, 10, 0, 15}, {0, 0, 0, 0}, {50, 32000, 100, 32500},
  };
  for (const auto& c : cases) {
    FutureRecord f = makeFuture(1000, 0);
    f.expensesPercent = c.percent;
    f.expensesFixed = static_cast<std::int16_t>(c.fixed);
    f.expensesMinimum = static_cast<std::int16_t>(c.minimum);
    valueAt(f, 0);
    EXPECT_NEAR(f.expenses, c.expenses, 1e-9) << c.percent << " " << c.fixed << " " << c.minimum;
  }
}

TEST(FutureEngine, SpotGridStepKeptPerRecord) {
  FutureRecord low = makeFuture(164.9, 0);
  valueAt(low, 0);
  EXPECT_EQ(low.futureSpotStep, 1);
  EXPECT_EQ(low.valueTable[1000], 10000);  // spot 1000
  EXPECT_EQ(low.valueTable[0], 0);

  FutureRecord high = makeFuture(165, 0);
  valueAt(high, 0);
  EXPECT_EQ(high.futureSpotStep, 10);
  EXPECT_EQ(high.valueTable[1000], 100000);  // spot 10000
  EXPECT_EQ(low.futureSpotStep, 1);          // the earlier record keeps its own grid
}

TEST(FutureEngine, RowsRoundHalvesToEven) {
  FutureRecord f = makeFuture(100, 1.0);
  f.shortenedLife = 1;
  valueAt(f, 0.25);  // growth exactly 0.25
  EXPECT_EQ(f.valueTable[1], 12);  // 12.5
  EXPECT_EQ(f.valueTable[3], 38);  // 37.5
  EXPECT_EQ(f.valueTable[5], 62);  // 62.5
  EXPECT_EQ(f.valueTable[4], 50);
}

TEST(FutureEngine, RowsBeyondThirtyTwoBitsSaturate) {
  // 9999 at 50 % over 176 years: about 1e31 per unit of spot.
  FutureRecord f = makeFuture(9999, 176);
  valueAt(f, 0.5);
  EXPECT_TRUE(std::isfinite(f.futurePrice));
  EXPECT_GT(f.futurePrice, 1e34);
  EXPECT_TRUE(std::isfinite(f.expenses));
  EXPECT_EQ(f.valueTable[1], std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(f.valueTable[1000], std::numeric_limits<std::int32_t>::max());

  // A rate at or below -100 % (out of every input range) is taken at its limit.
  FutureRecord g = makeFuture(1000, 2);
  valueAt(g, -1.5);
  EXPECT_EQ(g.futurePrice, 0.0);
  EXPECT_EQ(g.valueTable[100], 0);
}

TEST(FutureEngine, ShortenedGoRebuildsOnlyTheTable) {
  FutureRecord f = makeFuture(1000, 0);
  f.maturityDay = 1;
  f.maturityMonth = 1;
  f.maturityYear = 2026;  // two years
  f.expensesPercent = 1;
  computeFutureFull(f, kToday);
  const FutureRecord full = f;

  f.whatIfWeeks = 52;
  f.whatIfInterestRate = 0.10;
  f.whatIfStale = true;
  EXPECT_FALSE(computeFutureShortened(f, kToday));
  EXPECT_EQ(f.shortenedLife, 1);
  EXPECT_DOUBLE_EQ(f.lifeUsed, 1.0);
  EXPECT_EQ(f.valueTable[100], 11000);  // 1000 x 1.1 over the year left, at the what-if rate
  EXPECT_EQ(f.futurePrice, full.futurePrice);
  EXPECT_EQ(f.interestRate, full.interestRate);
  EXPECT_EQ(f.expenses, full.expenses);
  EXPECT_EQ(f.whatIfStale, 0);

  // Pressed twice, the life is still the remaining life less the shortening.
  computeFutureShortened(f, kToday);
  EXPECT_DOUBLE_EQ(f.lifeUsed, 1.0);

  f.whatIfWeeks = 200;
  computeFutureShortened(f, kToday);
  EXPECT_EQ(f.lifeUsed, 0.0);
  EXPECT_EQ(f.valueTable[100], 10000);

  // A pending input first performs the full GO; the table still keeps the user's
  // shortening.
  f.whatIfWeeks = 26;
  f.actualStale = true;
  EXPECT_TRUE(computeFutureShortened(f, kToday));
  EXPECT_EQ(f.whatIfWeeks, 26);
  EXPECT_DOUBLE_EQ(f.lifeUsed, 1.5);
  EXPECT_EQ(f.shortenedLife, 1);
  EXPECT_EQ(f.actualStale, 0);
}

}  // namespace
}  // namespace qv
