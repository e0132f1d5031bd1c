// The bond engine that takes inputs and returns results against the earlier one that
// read and wrote the record: over random bonds both give every table row, fair value,
// yield, vola and duration with the same bits. The earlier engine is kept here, unchanged
// but for its names, as the oracle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "common/saturate.h"
#include "engines/bond_engine.h"
#include "support/same_bits.h"

namespace qv {
namespace {

namespace before {

constexpr int kTopRow = 300;

double fairValue(const BondRecord& bond, double rho) {
  if (!(rho > 0)) rho = 0;
  if (rho > 0.3) rho = 0.3;
  const auto& t = bond.valueTable;
  const int j = static_cast<int>(std::floor(rho * 1000));
  if (j >= kTopRow) return t[kTopRow] / 100.0;
  const double f = rho * 10000 - 10 * j;
  return (t[j] + (static_cast<double>(t[j + 1]) - t[j]) / 10 * f) / 100;
}

double yieldAt(const BondRecord& bond, double p) {
  const auto& t = bond.valueTable;
  for (int i = 1; i <= kTopRow; ++i) {
    if (t[i] / 100.0 <= p) {
      double y = (i - 1) / 1000.0;
      const double span = static_cast<double>(t[i - 1]) - t[i];
      if (span > 0) y += 0.001 * (t[i - 1] - 100 * p) / span;
      return std::clamp(y, 0.0, 0.3);
    }
  }
  return 0;
}

BondSensitivity sensitivity(const BondRecord& bond, int k, double zeroBondLife) {
  BondSensitivity result;
  if (5 < k && k < 295) {
    const auto& t = bond.valueTable;
    const double base = t[k] != 0 ? t[k] : 1;
    result.hasVola = true;
    result.vola = (static_cast<double>(t[k - 5]) - t[k + 5]) / base * 100;
    result.duration = result.vola * (1 + k / 1000.0);
  }
  if (!(bond.couponPerYear > 0)) result.duration = zeroBondLife;
  return result;
}

void valueBond(BondRecord& bond) {
  const double r0 = bond.redemption;
  const double coupon = bond.couponPerYear;
  const double n = bond.lifeUsed > 0 ? bond.lifeUsed : 0.0;
  const double c = coupon / r0;
  auto& t = bond.valueTable;
  t[0] = saturateCast<std::int32_t>((r0 + coupon * n) * 100);
  for (int i = 1; i <= kTopRow; ++i) {
    const double r = i / 1000.0;
    const AnnuityFactors f = annuityFactors(r, n);
    const double value = r0 * (c * f.annuity + 1 / f.growth);
    t[i] = saturateCast<std::int32_t>(value * 100);
  }
  if (bond.shortenedLife) return;
  double rate;
  if (bond.bondComputeMode == BondCompute::yield) {
    bond.bondYield = yieldAt(bond, bond.bondPrice);
    rate = bond.bondYield;
  } else {
    bond.bondPrice = fairValue(bond, bond.marketRate);
    rate = bond.marketRate;
  }
  const BondSensitivity at = sensitivity(bond, saturateRound<int>(rate * 1000), bond.remainingLife);
  bond.vola = at.vola;
  bond.duration = at.duration;
}

}  // namespace before

// A bond within the screen's limits most of the time, with the odd figure outside them
// (no life, a NaN or negative life, a rate off the table, a price off the table).
BondRecord randomBond(std::mt19937_64& rng) {
  std::uniform_real_distribution<double> unit(0, 1);
  BondRecord b;
  b.redemption = 1 + std::round(unit(rng) * 2499990) / 10;
  b.couponPerYear = unit(rng) < 0.2 ? 0.0 : std::round(unit(rng) * unit(rng) * 999900) / 100;
  b.bondComputeMode = unit(rng) < 0.5 ? BondCompute::fairValue : BondCompute::yield;
  b.marketRate = unit(rng) < 0.9 ? (1 + std::round(unit(rng) * 2999)) / 10000
                                 : (unit(rng) - 0.2) * 0.6;
  b.bondPrice = unit(rng) < 0.7 ? b.redemption * (0.2 + 1.8 * unit(rng))
                                : 1 + std::round(unit(rng) * 999999899) / 100;
  b.bondYield = unit(rng);  // left as it was in fair value mode
  const double lifeDraw = unit(rng);
  b.remainingLife = lifeDraw < 0.03   ? 0.0
                    : lifeDraw < 0.04 ? std::numeric_limits<double>::quiet_NaN()
                    : lifeDraw < 0.05 ? -unit(rng)
                                      : std::pow(unit(rng), 2) * 180;
  b.lifeUsed = unit(rng) < 0.7 ? b.remainingLife : b.remainingLife - unit(rng) * 5;
  b.shortenedLife = unit(rng) < 0.3;
  b.vola = b.duration = unit(rng);  // kept by a shortened valuation
  return b;
}

TEST(BondSameResults, RandomBondsGiveTheSameBits) {
  std::mt19937_64 rng(0xb0d5'a3e5);
  int mismatches = 0;
  for (int n = 0; n < 200000 && mismatches < 5; ++n) {
    const BondRecord start = randomBond(rng);
    BondRecord old = start;
    before::valueBond(old);
    BondRecord now = start;
    storeBondValuation(now, valueBond(bondInputs(now)));

    const bool same = old.valueTable == now.valueTable &&
                      sameBits(old.bondPrice, now.bondPrice) &&
                      sameBits(old.bondYield, now.bondYield) && sameBits(old.vola, now.vola) &&
                      sameBits(old.duration, now.duration);
    if (!same) {
      ++mismatches;
      ADD_FAILURE() << "case " << n << " redemption " << start.redemption << " coupon "
                    << start.couponPerYear << " life " << start.lifeUsed << " rate "
                    << start.marketRate << " price " << start.bondPrice;
    }
  }
}

// Bonds whose coupon is one of the table's rates, over whole years: at that rate the value
// is exactly the redemption, so the row sits on a step of the truncation to an integer
// and the last bit of the growth decides it. Growth from exp(n ln(1 + r)) instead of pow
// puts thousands of these rows on the other side of the step; the engine must still give
// the earlier rows.
TEST(BondSameResults, ParRowsOnATruncationStepGiveTheSameBits) {
  int expDiffers = 0;
  for (const double redemption : {100.0, 1000.0, 250.0}) {
    for (int k = 1; k <= 300; ++k) {
      const double coupon = std::round(redemption * k / 10) / 100;
      for (int years = 1; years <= 60; ++years) {
        BondRecord start;
        start.redemption = redemption;
        start.couponPerYear = coupon;
        start.marketRate = k / 1000.0;
        start.remainingLife = start.lifeUsed = years;
        BondRecord old = start;
        before::valueBond(old);
        BondRecord now = start;
        storeBondValuation(now, valueBond(bondInputs(now)));
        ASSERT_EQ(old.valueTable, now.valueTable)
            << "redemption " << redemption << " coupon " << coupon << " years " << years;
        ASSERT_TRUE(sameBits(old.bondPrice, now.bondPrice));
        ASSERT_TRUE(sameBits(old.vola, now.vola));

        const double r = k / 1000.0;
        const double growth = std::exp(years * std::log(1 + r));
        const double annuity = (growth - 1) / (r * growth);
        const double value = redemption * (coupon / redemption * annuity + 1 / growth);
        if (saturateCast<std::int32_t>(value * 100) != old.valueTable[k]) ++expDiffers;
      }
    }
  }
  // The sweep must hold rows where the shortcut alone is wrong, or it tests nothing.
  EXPECT_GT(expDiffers, 1000);
}

}  // namespace
}  // namespace qv
