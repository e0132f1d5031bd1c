// Seeded bonds with whole-year lives against QuantLib's cash-flow functions: every row of
// the value table, the fair value at a market rate and the yield at a price.
//
// The engine values a bond of life n at the rate r as R (c (1 - v^n) / r + v^n), v = 1 / (1 + r),
// c = coupon / R: a coupon at the end of every year, annual compounding, no accrued
// interest. For a whole-year life that is the price of coupons at the end of years 1 ... n
// and the redemption at n, valued on a coupon date, where clean and dirty price agree; so
// QuantLib gets a fixed-rate leg over an annual schedule from today to maturity, 30/360
// (every period exactly one year), the redemption, and InterestRate(r, 30/360, Compounded,
// Annual). The engine's life comes from its own day count: 1 January to 1 January n years
// on is 365 n days of a 365-day year, exactly n, as in 30/360. A broken life is left out:
// there the engine takes the annuity (1 - v^n) / r at a fractional n, which no schedule of
// fixed cash flows reproduces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ql/cashflows/cashflows.hpp>
#include <ql/cashflows/fixedratecoupon.hpp>
#include <ql/cashflows/simplecashflow.hpp>
#include <ql/time/calendars/nullcalendar.hpp>
#include <ql/time/daycounters/thirty360.hpp>
#include <ql/time/schedule.hpp>

#include "engines/bond_engine.h"
#include "engines/bond_slot.h"
#include "reference/seeded_draws.h"

namespace qv {
namespace {

namespace ql = QuantLib;

constexpr int kYear = 2024;
const Today kToday{dayNumber(1, 1), kYear};
const ql::Date kQlToday(1, ql::January, kYear);
const ql::DayCounter kDayCount = ql::Thirty360(ql::Thirty360::BondBasis);

// The table's rows lie 0.001 apart in the rate and hold value x 100 truncated: each row
// is 0 to 0.01 below the value.
constexpr double kRowStep = 0.001;
constexpr double kTruncation = 0.01;
// QuantLib multiplies one discount factor per period, the engine takes one power; the two
// agree to about 1e-15 of the value per period. 1e-11 of the value covers 30 periods.
constexpr double kArithmetic = 1e-11;

struct QlBond {
  ql::Leg leg;
  double npv(double rate) const {
    return ql::CashFlows::npv(leg, ql::InterestRate(rate, kDayCount, ql::Compounded, ql::Annual),
                              false, kQlToday, kQlToday);
  }
  // V'(r) and V''(r) from QuantLib's modified duration -V'/V and convexity V''/V.
  double slope(double rate) const {
    const ql::InterestRate y(rate, kDayCount, ql::Compounded, ql::Annual);
    return -ql::CashFlows::duration(leg, y, ql::Duration::Modified, false, kQlToday, kQlToday) *
           npv(rate);
  }
  double curvature(double rate) const {
    const ql::InterestRate y(rate, kDayCount, ql::Compounded, ql::Annual);
    return ql::CashFlows::convexity(leg, y, false, kQlToday, kQlToday) * npv(rate);
  }
  double yieldAt(double price) const {
    return ql::CashFlows::yield(leg, price, kDayCount, ql::Compounded, ql::Annual, false,
                                kQlToday, kQlToday, 1e-13, 200, 0.05);
  }
};

QlBond qlBond(double redemption, double coupon, int years) {
  const ql::Date maturity(1, ql::January, kYear + years);
  const ql::Schedule schedule(kQlToday, maturity, ql::Period(ql::Annual), ql::NullCalendar(),
                              ql::Unadjusted, ql::Unadjusted, ql::DateGeneration::Backward,
                              false);
  QlBond b;
  b.leg = ql::FixedRateLeg(schedule)
              .withNotionals(redemption)
              .withCouponRates(coupon / redemption, kDayCount);
  b.leg.push_back(ql::ext::make_shared<ql::Redemption>(redemption, maturity));
  return b;
}

BondRecord engineBond(double redemption, double coupon, int years) {
  BondRecord b;
  b.redemption = redemption;
  b.couponPerYear = coupon;
  b.maturityDay = 1;
  b.maturityMonth = 1;
  b.maturityYear = static_cast<std::int16_t>(kYear + years);
  return b;
}

// The chord between two neighbouring rows lies above the convex value curve by at most
// h^2 / 8 x max V'' on the step, and V'' = sum t (t + 1) CF_t (1 + r)^(-t-2) falls as r
// rises, so its largest value is at the step's left row. With the truncation below:
// |interpolated - V| <= 0.01 + h^2 / 8 x V''(left row).
double interpolationBound(const QlBond& ql, double rate) {
  const double left = std::floor(rate / kRowStep) * kRowStep;
  return kTruncation + kRowStep * kRowStep / 8 * ql.curvature(left);
}

TEST(BondReference, TableFairValueAndYieldWithinTheBoundsOfTheTable) {
  reference::SeededDraws draw(20240101);
  double worstRow = 0, worstPrice = 0, worstPriceShare = 0, worstYield = 0, worstYieldShare = 0;
  for (int n = 0; n < 400; ++n) {
    const double R = draw.uniform(50, 5000);
    const double C = draw.oneIn(5) ? 0.0 : R * draw.uniform(0.005, 0.12);
    const int years = draw.whole(1, 30);
    const double marketRate = draw.uniform(0.0005, 0.2995);
    const double yieldDrawn = draw.uniform(0.003, 0.29);
    SCOPED_TRACE(testing::Message() << "R " << R << " C " << C << " years " << years);
    const QlBond ql = qlBond(R, C, years);

    // Fair value at the market rate, and every row.
    BondRecord b = engineBond(R, C, years);
    b.bondComputeMode = BondCompute::fairValue;
    b.marketRate = marketRate;
    computeBondFull(b, kToday);
    ASSERT_EQ(b.lifeUsed, years);
    for (int i = 0; i <= 300; ++i) {
      const double value = 100 * ql.npv(i * kRowStep);
      const double below = value - b.valueTable[i];  // truncation: 0 <= below < 1
      worstRow = std::max(worstRow, below);
      EXPECT_GE(below, -kArithmetic * value) << "row " << i;
      EXPECT_LT(below, 1 + kArithmetic * value) << "row " << i;
    }
    const double fair = ql.npv(marketRate);
    const double priceBound = interpolationBound(ql, marketRate) + kArithmetic * fair;
    EXPECT_NEAR(b.bondPrice, fair, priceBound) << "rate " << marketRate;
    worstPrice = std::max(worstPrice, std::abs(b.bondPrice - fair));
    worstPriceShare = std::max(worstPriceShare, std::abs(b.bondPrice - fair) / priceBound);

    // Yield at the price QuantLib gives for a drawn rate. The engine's yield y_e solves
    // L(y_e) = p on the interpolated table L, QuantLib's y* solves V(y*) = p, so
    // |V(y_e) - V(y*)| = |V(y_e) - L(y_e)| <= the bound above, and since |V'| falls as the
    // rate rises, |y_e - y*| <= that bound / |V'(max(y_e, y*))|.
    b.bondComputeMode = BondCompute::yield;
    b.bondPrice = ql.npv(yieldDrawn);
    computeBondFull(b, kToday);
    const double exact = ql.yieldAt(b.bondPrice);
    ASSERT_NEAR(exact, yieldDrawn, 1e-9);
    const double yieldBound = (interpolationBound(ql, b.bondYield) + kArithmetic * b.bondPrice) /
                              std::abs(ql.slope(std::max(b.bondYield, exact)));
    EXPECT_NEAR(b.bondYield, exact, yieldBound) << "price " << b.bondPrice;
    worstYield = std::max(worstYield, std::abs(b.bondYield - exact));
    worstYieldShare = std::max(worstYieldShare, std::abs(b.bondYield - exact) / yieldBound);
  }
  std::printf("bonds: rows up to %.4f hundredths below the value; fair value off by up to "
              "%.5f (%.1f %% of its bound); yield off by up to %.3g (%.1f %% of its bound)\n",
              worstRow, worstPrice, 100 * worstPriceShare, worstYield, 100 * worstYieldShare);
}

}  // namespace
}  // namespace qv
