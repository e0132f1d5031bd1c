// Bond valuation: worked examples, the edges of the rate table, the what-if GO and the
// round trip between fair value and yield.
#include "engines/bond_engine.h"
#include "engines/bond_slot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace qv {
namespace {

const Today kToday{dayNumber(1, 1), 2024};  // 1 January 2024

// A bond maturing on 1 January of the year `years` after today, so its life is whole.
BondRecord makeBond(double redemption, double coupon, int years) {
  BondRecord b;
  b.redemption = redemption;
  b.couponPerYear = coupon;
  b.bondComputeMode = BondCompute::fairValue;
  b.marketRate = 0.075;
  b.bondPrice = 100;
  b.maturityDay = 1;
  b.maturityMonth = 1;
  b.maturityYear = static_cast<std::int16_t>(2024 + years);
  return b;
}

struct FairValueCase {
  double redemption, coupon;
  int years;
  double rate;
  double price, vola, duration, tol;
  const char* note;
};

TEST(BondEngine, FairValueWorkedExamples) {
  const FairValueCase cases[] = {
      {100, 7, 10, 0.06, 107.36, 7.18, 7.61, 0.005, "10-year bond at 6 %; vola from rows 55, 65 over 60"},
      {1000, 0, 5, 0.05, 783.52, 4.76, 5.0, 0.005, "zero bond: duration is the remaining life"},
      {100, 7, 0, 0.06, 100.00, 0.0, 0.0, 1e-12, "no life left: flat table of the redemption"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.note);
    BondRecord b = makeBond(c.redemption, c.coupon, c.years);
    b.marketRate = c.rate;
    b.actualStale = true;
    computeBondFull(b, kToday);
    EXPECT_DOUBLE_EQ(b.remainingLife, c.years);
    EXPECT_NEAR(b.bondPrice, c.price, c.tol);
    EXPECT_NEAR(b.vola, c.vola, c.tol);
    EXPECT_NEAR(b.duration, c.duration, c.tol);
    EXPECT_EQ(b.actualStale, 0);
  }
}

TEST(BondEngine, YieldFromPrice) {
  BondRecord ref = makeBond(100, 7, 10);
  computeBondFull(ref, kToday);
  const auto& t = ref.valueTable;

  struct Case {
    double price, yield, tol;
    const char* note;
  } cases[] = {
      {95, 0.0773538461538, 1e-12, "worked example, shown as 7.74 %"},
      {t[60] / 100.0, 0.060, 1e-12, "price equal to row 60 gives 6.0 %"},
      {t[300] / 100.0, 0.300, 1e-12, "price equal to the last row"},
      {t[300] / 100.0 - 0.01, 0.0, 0.0, "below the value at 30 %: no yield"},
      {t[0] / 100.0 - 0.5 * (t[0] - t[1]) / 100.0, 0.0005, 1e-12,
       "between the values at 0 % and 0.1 %: interpolated against row 0"},
      {t[0] / 100.0, 0.0, 1e-12, "the value at 0 %"},
      {500, 0.0, 0.0, "above the value at 0 %: no negative yield"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.note);
    BondRecord b = ref;
    b.bondComputeMode = BondCompute::yield;
    b.bondPrice = c.price;
    computeBondFull(b, kToday);
    EXPECT_NEAR(b.bondYield, c.yield, c.tol);
    EXPECT_EQ(b.bondPrice, c.price);
  }
}

TEST(BondEngine, RowZeroHoldsTheValueAtZeroPercent) {
  BondRecord b = makeBond(100, 7, 10);
  computeBondFull(b, kToday);
  EXPECT_EQ(b.valueTable[0], 17000);  // 100 + 7 x 10
  EXPECT_EQ(b.valueTable[1], 16862);  // 0.1 % over ten years
  for (int i = 1; i <= 300; ++i) ASSERT_LE(b.valueTable[i], b.valueTable[i - 1]) << i;

  // A rate below the table's first row interpolates towards it instead of towards 0.
  b.marketRate = 0.0005;
  computeBondFull(b, kToday);
  EXPECT_NEAR(b.bondPrice, (17000 + 16862) / 200.0, 1e-9);
}

TEST(BondEngine, LifeOfZeroGivesAFlatTableAndNoYield) {
  BondRecord b = makeBond(250, 9, 0);
  b.bondComputeMode = BondCompute::yield;
  for (double price : {250.0, 100.0, 400.0}) {
    b.bondPrice = price;
    computeBondFull(b, kToday);
    for (int i = 0; i <= 300; ++i) ASSERT_EQ(b.valueTable[i], 25000) << i;
    EXPECT_EQ(b.bondYield, 0.0) << price;
    EXPECT_EQ(b.vola, 0.0);
  }
}

// Records the screens never produce (an empty record, a life whose discount factor
// overflows, rates off the table) still give finite results and a falling table.
TEST(BondEngine, RecordsOutsideTheLimitsStayFinite) {
  struct Case {
    double redemption, coupon, life, rate;
    std::int32_t row0, row300;
    double price;
    const char* note;
  } cases[] = {
      {0, 0, 0, 0, 0, 0, 0, "empty record"},
      {100, 7, 1e8, 0.06, 2147483647, 2333, 116.66, "overflowing discount: the perpetuity 7 / r"},
      {100, 7, std::nan(""), 0.06, 10000, 10000, 100, "NaN life counts as 0"},
      {100, 7, 10, -0.2, 17000, 2889, 170, "negative rate reads the value at 0 %"},
      {100, 7, 10, 5.0, 17000, 2889, 28.89, "rate above 30 % reads the last row"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.note);
    BondRecord b = makeBond(c.redemption, c.coupon, 0);
    b.lifeUsed = c.life;
    b.marketRate = c.rate;
    storeBondValuation(b, valueBond(bondInputs(b)));
    EXPECT_EQ(b.valueTable[0], c.row0);
    EXPECT_EQ(b.valueTable[300], c.row300);
    EXPECT_NEAR(b.bondPrice, c.price, 0.005);
    for (int i = 1; i <= 300; ++i) ASSERT_LE(b.valueTable[i], b.valueTable[i - 1]) << i;
    EXPECT_TRUE(std::isfinite(b.bondPrice));
    EXPECT_TRUE(std::isfinite(b.vola));
    EXPECT_TRUE(std::isfinite(b.duration));
  }
}

TEST(BondEngine, VolaOnlyInsideTheGrid) {
  struct Case {
    double rate;
    bool hasVola;
  } cases[] = {
      {0.0054, false},  // grid point 5
      {0.0055, true},   // 5.5 rounds to 6
      {0.0056, true},
      {0.2944, true},
      {0.2945, true},   // 294.5 rounds to 294
      {0.2946, false},  // grid point 295
      {0.3, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rate);
    BondRecord coupon = makeBond(100, 7, 10);
    coupon.marketRate = c.rate;
    computeBondFull(coupon, kToday);
    EXPECT_EQ(coupon.vola > 0, c.hasVola);
    EXPECT_EQ(coupon.duration > 0, c.hasVola);

    BondRecord zero = makeBond(100, 0, 10);
    zero.marketRate = c.rate;
    computeBondFull(zero, kToday);
    EXPECT_EQ(zero.vola > 0, c.hasVola);
    EXPECT_EQ(zero.duration, 10.0);
  }
}

TEST(BondEngine, ShortenedGoRebuildsOnlyTheTable) {
  BondRecord b = makeBond(100, 7, 10);
  b.marketRate = 0.06;
  computeBondFull(b, kToday);
  const BondRecord full = b;

  b.shorteningMonths = 60;
  EXPECT_FALSE(computeBondShortened(b, kToday));
  EXPECT_EQ(b.shortenedLife, 1);
  EXPECT_DOUBLE_EQ(b.lifeUsed, 5.0);
  EXPECT_EQ(b.valueTable[0], 13500);  // 100 + 7 x 5
  EXPECT_EQ(b.bondPrice, full.bondPrice);
  EXPECT_EQ(b.vola, full.vola);
  EXPECT_EQ(b.duration, full.duration);

  b.shorteningMonths = 200;  // longer than the life
  computeBondShortened(b, kToday);
  EXPECT_EQ(b.lifeUsed, 0.0);
  EXPECT_EQ(b.valueTable[150], 10000);

  // A pending input change first performs the full GO; the table still keeps the
  // user's shortening.
  b.shorteningMonths = 24;
  b.marketRate = 0.07;
  b.actualStale = true;
  b.whatIfStale = true;
  EXPECT_TRUE(computeBondShortened(b, kToday));
  EXPECT_EQ(b.shorteningMonths, 24);
  EXPECT_DOUBLE_EQ(b.lifeUsed, 8.0);
  EXPECT_EQ(b.shortenedLife, 1);
  EXPECT_NEAR(b.bondPrice, 100.0, 0.005);  // coupon 7 % at 7 %
  EXPECT_EQ(b.actualStale, 0);
  EXPECT_EQ(b.whatIfStale, 0);

  computeBondFull(b, kToday);
  EXPECT_EQ(b.shortenedLife, 0);
  EXPECT_EQ(b.valueTable, full.valueTable);
}

// The yield at the fair value inverts the same linear interpolation, so it gives back the
// market rate up to rounding; it needs strictly falling rows, which whole-year lives of a
// bond of at least 100 give.
TEST(BondEngine, YieldAtFairValueGivesBackTheRate) {
  std::mt19937 rng(20240101);
  std::uniform_real_distribution<double> redemption(100, 250000), couponRatio(0, 0.15),
      rate(0.001, 0.3);
  std::uniform_int_distribution<int> years(1, 60);
  for (int n = 0; n < 2000; ++n) {
    const double r0 = std::round(redemption(rng) * 10) / 10;
    BondRecord b = makeBond(r0, std::round(r0 * couponRatio(rng) * 100) / 100, years(rng));
    b.marketRate = std::round(rate(rng) * 10000) / 10000;
    computeBondFull(b, kToday);
    b.bondComputeMode = BondCompute::yield;
    computeBondFull(b, kToday);
    ASSERT_NEAR(b.bondYield, b.marketRate, 1e-9)
        << "R " << b.redemption << " C " << b.couponPerYear << " life " << b.remainingLife;
  }
}

}  // namespace
}  // namespace qv
