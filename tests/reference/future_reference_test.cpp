// Seeded futures against QuantLib: the fair price and every row of the value table against
// the forward price of the carried spot on a flat QuantLib discount curve, the implied rate
// against QuantLib's implied rate, and the round trip from a grid rate to its fair price and
// back.
//
// The forward is the textbook no-arbitrage one: the part c = (100 - discount) / 100 of the
// spot S that bears carrying costs is financed to the settlement date, so it is worth
// c S / D there, D the discount factor to that date; the rest stays at (1 - c) S. D comes
// from a QuantLib FlatForward curve at the rate r, compounded once a year, Actual/365, read
// at the settlement date a whole number of days ahead. Nothing here writes the engine's
// growth formula out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ql/interestrate.hpp>
#include <ql/termstructures/yield/flatforward.hpp>
#include <ql/time/daycounters/actual365fixed.hpp>

#include "engines/future_engine.h"
#include "reference/seeded_draws.h"

namespace qv {
namespace {

namespace ql = QuantLib;

const ql::Date kQlToday(15, ql::June, 2026);

// QuantLib's discount factor to `days` ahead on a flat curve at `rate` (annual, Actual/365).
double discountFactor(double rate, int days) {
  const ql::FlatForward curve(kQlToday, rate, ql::Actual365Fixed(), ql::Compounded, ql::Annual);
  return curve.discount(kQlToday + days);
}

// The forward of the spot: the carried part financed to settlement, the rest as it is.
double forwardPrice(double spot, double carry, double discount) {
  return carry * spot / discount + (1 - carry) * spot;
}

// Two routes to one figure (a division by the discount factor against the engine's power):
// about 1e-15 of the price; 1e-11 covers it.
constexpr double kArithmetic = 1e-11;
constexpr double kGrid = 0.001;  // the implied rate's grid
constexpr double kLowestRate = -0.5, kHighestRate = 0.5;

TEST(FutureReference, PriceRowsAndImpliedRateAgainstQuantLib) {
  reference::SeededDraws draw(20241231);
  double worstRow = 0, worstGridDistance = 0;
  int clamped = 0;
  for (int n = 0; n < 600; ++n) {
    const double spot = std::exp(draw.uniform(std::log(10.0), std::log(9000.0)));  // both grids
    const int discount = draw.oneIn(3) ? 0 : draw.whole(1, 50);
    const double carry = (100 - discount) / 100.0;
    const int days = draw.whole(7, 1095);
    const double T = days / 365.0;
    const bool implied = draw.oneIn(2);
    const double rate = draw.uniform(-0.1, 0.2);
    const double price = spot * draw.uniform(0.85, 1.3);
    SCOPED_TRACE(testing::Message() << "spot " << spot << " discount " << discount << " days "
                                    << days);

    FutureRecord f;
    f.spotPrice = spot;
    f.discountPercent = static_cast<std::int16_t>(discount);
    f.futureComputeMode = implied ? FutureCompute::interest : FutureCompute::fairValue;
    f.futurePrice = price;
    f.lifeUsed = T;
    const FutureValuation v = valueFuture(futureInputs(f, rate));
    storeFutureValuation(f, v);

    if (!implied) {
      const double expected = forwardPrice(spot, carry, discountFactor(rate, days));
      EXPECT_NEAR(f.futurePrice, expected, kArithmetic * expected);
    } else {
      // The exact rate makes the carried part grow by g = 1 + (F / S - 1) / c; QuantLib's
      // impliedRate turns the compound factor g back into an annual rate. The engine's
      // search walks a grid of 0.1 %: for a future above the spot it stops at the grid
      // rate at or below the exact one, below the spot at the one at or above it, so
      // 0 <= |exact - engine| < 0.001 on the right side; outside -50 % ... 50 % it clamps.
      const double g = 1 + (price / spot - 1) / carry;  // > 0: price >= 0.85 S, carry >= 0.5
      const double exact =
          ql::InterestRate::impliedRate(g, ql::Actual365Fixed(), ql::Compounded, ql::Annual, T)
              .rate();
      const double got = v.rate;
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

    // The forward is proportional to the spot: row i = 10 x (i x step) x F / S at the rate
    // the valuation ended on, rounded, so within half a unit of QuantLib's figure.
    const double ratio = forwardPrice(1, carry, discountFactor(v.rate, days));
    const int step = spot < 165 ? 1 : 10;
    ASSERT_EQ(f.futureSpotStep, step);
    for (int i = 1; i <= 1000; ++i) {
      const double tenfold = 10.0 * i * step * ratio;
      const double diff = std::abs(f.valueTable[i] - tenfold);
      worstRow = std::max(worstRow, diff);
      EXPECT_LE(diff, 0.5 + kArithmetic * tenfold) << "row " << i;
    }
  }
  std::printf("futures: rows within %.6f of 10 x QuantLib's forward; implied rates up to %.6f "
              "from the exact rate on the grid's side, %d clamped\n",
              worstRow, worstGridDistance, clamped);
}

// A grid rate gives a fair price, and that price implies the same rate again: the
// valuation and the search agree with each other without any formula written here.
TEST(FutureReference, GridRateFairPriceAndImpliedRateRoundTrip) {
  reference::SeededDraws draw(20250101);
  for (int n = 0; n < 600; ++n) {
    const double spot = std::exp(draw.uniform(std::log(10.0), std::log(9000.0)));
    const int discount = draw.oneIn(3) ? 0 : draw.whole(1, 99);
    const double T = draw.whole(7, 1095) / 365.0;
    const double rate = draw.whole(-100, 200) / 1000.0;  // -10 % ... 20 % on the grid
    SCOPED_TRACE(testing::Message() << "spot " << spot << " discount " << discount << " T " << T
                                    << " rate " << rate);
    FutureRecord f;
    f.spotPrice = spot;
    f.discountPercent = static_cast<std::int16_t>(discount);
    f.futureComputeMode = FutureCompute::fairValue;
    f.lifeUsed = T;
    storeFutureValuation(f, valueFuture(futureInputs(f, rate)));
    const double fair = f.futurePrice;
    ASSERT_EQ(fair > spot, rate > 0);  // the carry raises the price with a positive rate

    f.futureComputeMode = FutureCompute::interest;
    const FutureValuation implied = valueFuture(futureInputs(f, 0.07));  // 0.07: anything else
    storeFutureValuation(f, implied);
    EXPECT_NEAR(implied.rate, rate, 1e-12);
    EXPECT_EQ(f.futurePrice, fair);
  }
}

}  // namespace
}  // namespace qv
