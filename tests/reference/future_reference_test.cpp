// Seeded futures against the cost-of-carry formula written out here: the fair price, every
// row of the value table and the implied rate.
//
// The engine carries the part c = (100 - discount) / 100 of the spot price S at the rate r,
// compounded once a year, over the life T in years of 365 days:
//   F = S + S c ((1 + r)^T - 1),
// and the part that bears no carrying costs stays at S. (1 + r)^T is QuantLib's compound
// factor of InterestRate(r, Actual/365, Compounded, Annual); its implied rate inverts it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ql/interestrate.hpp>
#include <ql/time/daycounters/actual365fixed.hpp>

#include "futures/future_engine.h"
#include "reference/seeded_draws.h"

namespace qv {
namespace {

namespace ql = QuantLib;

double compoundFactor(double rate, double T) {
  return ql::InterestRate(rate, ql::Actual365Fixed(), ql::Compounded, ql::Annual).compoundFactor(T);
}

double carryPrice(double spot, double carry, double rate, double T) {
  return spot + spot * carry * (compoundFactor(rate, T) - 1);
}

// pow against QuantLib's pow and a few products: about 1e-15 of the price; 1e-11 covers it.
constexpr double kArithmetic = 1e-11;
constexpr double kGrid = 0.001;  // the implied rate's grid
constexpr double kLowestRate = -0.5, kHighestRate = 0.5;

TEST(FutureReference, PriceRowsAndImpliedRateAgainstTheCarryFormula) {
  reference::SeededDraws draw(20241231);
  double worstRow = 0, worstGridDistance = 0;
  int clamped = 0;
  for (int n = 0; n < 600; ++n) {
    const double spot = std::exp(draw.uniform(std::log(10.0), std::log(9000.0)));  // both grids
    const int discount = draw.oneIn(3) ? 0 : draw.whole(1, 50);
    const double carry = (100 - discount) / 100.0;
    const double T = draw.uniform(0.02, 3.0);
    const bool implied = draw.oneIn(2);
    const double rate = draw.uniform(-0.1, 0.2);
    const double price = spot * draw.uniform(0.85, 1.3);
    SCOPED_TRACE(testing::Message() << "spot " << spot << " discount " << discount << " T " << T);

    FutureRecord f;
    f.spotPrice = spot;
    f.discountPercent = static_cast<std::int16_t>(discount);
    f.futureComputeMode = implied ? 2 : 1;
    f.futurePrice = price;
    f.lifeUsed = T;
    FutureEngineState st;
    st.futureValuationRate = rate;
    valueFuture(f, st);

    if (!implied) {
      const double expected = carryPrice(spot, carry, rate, T);
      EXPECT_NEAR(f.futurePrice, expected, kArithmetic * expected);
    } else {
      // The exact rate solves S + S c (g - 1) = F for the compound factor g. The engine's
      // search walks a grid of 0.1 %: for a future above the spot it stops at the grid rate
      // at or below the exact one, below the spot at the one at or above it, so
      // 0 <= |exact - engine| < 0.001 on the right side; outside -50 % ... 50 % it clamps.
      const double g = 1 + (price / spot - 1) / carry;  // > 0: price >= 0.85 S, carry >= 0.5
      const double exact =
          ql::InterestRate::impliedRate(g, ql::Actual365Fixed(), ql::Compounded, ql::Annual, T)
              .rate();
      const double got = st.futureValuationRate;
      EXPECT_NEAR(got * 1000, std::nearbyint(got * 1000), 1e-9) << "not on the grid";
      const double past = price > spot ? exact - got : got - exact;  // distance on its side
      if (exact >= kHighestRate || exact <= kLowestRate) {
        EXPECT_EQ(got, exact > 0 ? kHighestRate : kLowestRate) << "exact " << exact;
        ++clamped;
      } else {
        EXPECT_GE(past, -1e-12) << "exact " << exact << " engine " << got;
        EXPECT_LT(past, kGrid + 1e-12) << "exact " << exact << " engine " << got;
        worstGridDistance = std::max(worstGridDistance, past);
      }
    }

    // Row i = 10 x the future price at the spot i x step, rounded: within half a unit.
    const double g = compoundFactor(st.futureValuationRate, T);
    const int step = spot < 165 ? 1 : 10;
    ASSERT_EQ(f.futureSpotStep, step);
    for (int i = 1; i <= 1000; ++i) {
      const double x = static_cast<double>(i) * step;
      const double tenfold = 10 * (x + x * carry * (g - 1));
      const double diff = std::abs(f.valueTable[i] - tenfold);
      worstRow = std::max(worstRow, diff);
      EXPECT_LE(diff, 0.5 + kArithmetic * tenfold) << "row " << i;
    }
  }
  std::printf("futures: rows within %.6f of 10 x the carry price; implied rates up to %.6f "
              "from the exact rate on the grid's side, %d clamped\n",
              worstRow, worstGridDistance, clamped);
}

}  // namespace
}  // namespace qv
