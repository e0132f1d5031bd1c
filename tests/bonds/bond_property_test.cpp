// Random bonds within the bond screen's limits: every result finite and inside its range,
// every table falling from the value at 0 %.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engines/bond_engine.h"
#include "engines/bond_slot.h"

namespace qv {
namespace {

// The fixed seed makes the sequence of cases repeat, so the case number in a failure message leads
// back to the same bond.
TEST(BondProperty, RandomValuationsStayFiniteAndOrdered) {
  std::mt19937_64 rng(0x5eed'b0d5);
  std::uniform_real_distribution<double> unit(0, 1);
  // Day and month are drawn independently, so 31 February occurs, as do maturities before today;
  // months runs from negative to beyond the longest life, about 2118 months.
  std::uniform_int_distribution<int> day(1, 31), month(1, 12), year(2024, 2200), months(-5, 2200);
  const Today today{dayNumber(17, 6), 2024};

  for (int n = 0; n < 100000; ++n) {
    BondRecord b;
    // Prices and amounts on the fields' own steps, biased towards the small end.
    b.redemption = 1 + std::round(std::pow(unit(rng), 3) * 2499990) / 10;
    b.couponPerYear = unit(rng) < 0.2 ? 0.0 : std::round(std::pow(unit(rng), 3) * 999900) / 100;
    b.bondComputeMode = unit(rng) < 0.5 ? BondCompute::fairValue : BondCompute::yield;
    // Steps of 0.01 % from 0.1 % to 30 %: the largest draw gives 0.001 + 2990 / 10000 = 0.3.
    b.marketRate = 0.001 + std::round(unit(rng) * 2990) / 10000;
    b.bondPrice = 1 + std::round(std::pow(unit(rng), 4) * 1e8) / 100;
    b.maturityDay = static_cast<std::int16_t>(day(rng));
    b.maturityMonth = static_cast<std::int16_t>(month(rng));
    b.maturityYear = static_cast<std::int16_t>(year(rng));
    b.shorteningMonths = static_cast<std::int16_t>(months(rng));
    // A shortened GO on a stale record performs the full GO first, so the flag varies the path
    // taken below.
    b.actualStale = unit(rng) < 0.5;

    if (unit(rng) < 0.3) {
      computeBondShortened(b, today);
    } else {
      computeBondFull(b, today);
    }
    SCOPED_TRACE(testing::Message() << "case " << n << " R " << b.redemption << " C "
                                    << b.couponPerYear << " mode " << int(b.bondComputeMode)
                                    << " life " << b.lifeUsed);

    ASSERT_TRUE(std::isfinite(b.bondPrice));
    ASSERT_TRUE(std::isfinite(b.bondYield));
    ASSERT_TRUE(std::isfinite(b.vola));
    ASSERT_TRUE(std::isfinite(b.duration));
    ASSERT_TRUE(std::isfinite(b.lifeUsed));
    ASSERT_GE(b.lifeUsed, 0.0);
    // A negative shortening must not lengthen the life.
    ASSERT_LE(b.lifeUsed, b.remainingLife);
    ASSERT_GE(b.bondYield, 0.0);
    ASSERT_LE(b.bondYield, 0.3);
    ASSERT_GE(b.vola, 0.0);
    ASSERT_GE(b.duration, 0.0);
    ASSERT_GE(b.valueTable[300], 0);
    // 0 can stand for "none" because the scan starts at row 1; equal neighbours pass, as a bond
    // with no life left has a flat table.
    int firstRise = 0;  // first row above its predecessor
    for (int i = 1; i <= 300 && firstRise == 0; ++i) {
      if (b.valueTable[i] > b.valueTable[i - 1]) firstRise = i;
    }
    ASSERT_EQ(firstRise, 0);
    // In yield mode the price is an input and may lie off the table. After shortening, the price
    // still belongs to the full life: 107.36 for a 7 % bond at 6 % over ten years, against a flat
    // 100 once shortened to nothing.
    if (b.bondComputeMode == BondCompute::fairValue && !b.shortenedLife) {
      ASSERT_LE(b.bondPrice, b.valueTable[0] / 100.0);
      ASSERT_GE(b.bondPrice, b.valueTable[300] / 100.0);
    }
  }
}

}  // namespace
}  // namespace qv
