// Random futures within the future screen's limits: every result finite and inside its
// range, every table rising with the spot price and within 32 bits.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engines/future_slot.h"

namespace qv {
namespace {

TEST(FutureProperty, RandomValuationsStayFiniteAndOrdered) {
  std::mt19937_64 rng(0x5eed'f07e);
  std::uniform_real_distribution<double> unit(0, 1);
  std::uniform_int_distribution<int> day(1, 31), month(1, 12), year(2024, 2200),
      discount(0, 90), money(0, 32000), weeks(-5, 9200);
  const Today today{dayNumber(17, 6), 2024};

  for (int n = 0; n < 100000; ++n) {
    FutureRecord f;
    f.spotPrice = 1 + std::round(unit(rng) * 99980) / 10;
    f.futurePrice = unit(rng) < 0.1 ? f.spotPrice
                                    : 1 + std::round(std::pow(unit(rng), 2) * 300000) / 10;
    f.discountPercent = static_cast<std::int16_t>(discount(rng));
    f.futureComputeMode = unit(rng) < 0.5 ? FutureCompute::fairValue : FutureCompute::interest;
    f.interestRate = std::round((unit(rng) - 0.5) * 1000) / 1000;
    f.whatIfInterestRate = std::round((unit(rng) - 0.5) * 1000) / 1000;
    // Mostly near-term settlements, some up to the last year the screen allows.
    f.maturityDay = static_cast<std::int16_t>(day(rng));
    f.maturityMonth = static_cast<std::int16_t>(month(rng));
    f.maturityYear = static_cast<std::int16_t>(unit(rng) < 0.8 ? 2024 + (n % 3) : year(rng));
    f.whatIfWeeks = static_cast<std::int16_t>(weeks(rng));
    f.expensesPercent = std::round(unit(rng) * 500) / 10;
    f.expensesFixed = static_cast<std::int16_t>(money(rng));
    f.expensesMinimum = static_cast<std::int16_t>(money(rng));
    f.actualStale = unit(rng) < 0.5;

    bool ranFull = true;
    if (unit(rng) < 0.3) {
      ranFull = computeFutureShortened(f, today);
    } else {
      computeFutureFull(f, today);
    }
    SCOPED_TRACE(testing::Message() << "case " << n << " S " << f.spotPrice << " F "
                                    << f.futurePrice << " life " << f.lifeUsed << " rate "
                                    << f.interestRate);

    ASSERT_TRUE(std::isfinite(f.futurePrice));
    ASSERT_TRUE(std::isfinite(f.expenses));
    ASSERT_TRUE(std::isfinite(f.interestRate));
    ASSERT_TRUE(std::isfinite(f.lifeUsed));
    ASSERT_GE(f.lifeUsed, 0.0);
    ASSERT_LE(f.lifeUsed, f.remainingLife);
    ASSERT_GE(f.interestRate, -0.5);
    ASSERT_LE(f.interestRate, 0.5);
    if (ranFull) {
      ASSERT_EQ(f.futureComputeMode, FutureCompute::fairValue);
      ASSERT_GE(f.expenses, f.expensesMinimum);
    }
    ASSERT_EQ(f.futureSpotStep, f.spotPrice < 165 ? 1 : 10);
    ASSERT_GE(f.futurePrice, 0.0);  // a long life at a negative rate leaves almost nothing
    ASSERT_GE(f.valueTable[1], 0);
    int firstFall = 0;  // first row below its predecessor
    for (int i = 2; i <= 1000 && firstFall == 0; ++i) {
      if (f.valueTable[i] < f.valueTable[i - 1]) firstFall = i;
    }
    ASSERT_EQ(firstFall, 0);
  }
}

}  // namespace
}  // namespace qv
