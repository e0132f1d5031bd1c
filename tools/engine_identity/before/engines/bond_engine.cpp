#include "engines/bond_engine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "common/saturate.h"

namespace qv {

namespace {

constexpr int kTopRow = 300;  // 30.0 %

// Linear interpolation of the table at the rate rho, clamped to the table (0 % … 30 %;
// NaN counts as 0 %). Returns the value in currency.
double fairValue(const BondTable& t, double rho) {
  if (!(rho > 0)) rho = 0;
  if (rho > 0.3) rho = 0.3;
  const int j = static_cast<int>(std::floor(rho * 1000));
  if (j >= kTopRow) return t[kTopRow] / 100.0;
  const double f = rho * 10000 - 10 * j;  // position between rows j and j + 1, in tenths
  return (t[j] + (static_cast<double>(t[j + 1]) - t[j]) / 10 * f) / 100;
}

// Yield to maturity at the price p by linear interpolation between the first row at or
// below p and the row before it. 0 when p lies below the value at 30 %; a price at or
// above the value at 0 % also gives 0, since the table holds no negative rates.
double yieldAt(const BondTable& t, double p) {
  for (int i = 1; i <= kTopRow; ++i) {
    if (t[i] / 100.0 <= p) {
      double y = (i - 1) / 1000.0;
      const double span = static_cast<double>(t[i - 1]) - t[i];
      if (span > 0) y += 0.001 * (t[i - 1] - 100 * p) / span;  // a flat step gives its left rate
      return std::clamp(y, 0.0, 0.3);
    }
  }
  return 0;
}

}  // namespace

AnnuityFactors annuityFactors(double rate, double life) {
  const double growth = std::pow(1 + rate, life);
  // For a positive rate the growth is positive: finite exactly when at most the largest double.
  const bool finite = growth <= std::numeric_limits<double>::max();
  return {growth, finite ? (growth - 1) / (rate * growth) : 1 / rate};
}

BondSensitivity bondSensitivity(const BondTable& t, double couponPerYear, int k,
                                double zeroBondLife) {
  BondSensitivity result;
  if (5 < k && k < 295) {
    const double base = t[k] != 0 ? t[k] : 1;
    result.hasVola = true;
    result.vola = (static_cast<double>(t[k - 5]) - t[k + 5]) / base * 100;
    result.duration = result.vola * (1 + k / 1000.0);
  }
  if (!(couponPerYear > 0)) result.duration = zeroBondLife;
  return result;
}

BondSensitivity bondSensitivity(const BondRecord& bond, int k, double zeroBondLife) {
  return bondSensitivity(bond.valueTable, bond.couponPerYear, k, zeroBondLife);
}

BondValuation valueBond(const BondInputs& in) {
  BondValuation out;
  const double r0 = in.redemption;
  const double coupon = in.couponPerYear;
  const double n = in.life > 0 ? in.life : 0.0;  // NaN and negative lives count as 0
  const double c = coupon / r0;
  auto& t = out.valueTable;

  t[0] = saturateCast<std::int32_t>((r0 + coupon * n) * 100);
  for (int i = 1; i <= kTopRow; ++i) {
    const double r = i / 1000.0;
    // An overflowing growth leaves the perpetual annuity 1 / r and no redemption.
    const AnnuityFactors f = annuityFactors(r, n);
    const double value = r0 * (c * f.annuity + 1 / f.growth);
    t[i] = saturateCast<std::int32_t>(value * 100);
  }

  if (in.tableOnly) return out;

  out.priced = true;
  out.mode = in.mode;
  double rate;
  if (in.mode == BondCompute::yield) {
    out.bondYield = yieldAt(t, in.bondPrice);
    rate = out.bondYield;
  } else {
    out.bondPrice = fairValue(t, in.marketRate);
    rate = in.marketRate;
  }

  const BondSensitivity at =
      bondSensitivity(t, coupon, saturateRound<int>(rate * 1000), in.zeroBondLife);
  out.vola = at.vola;
  out.duration = at.duration;
  return out;
}

BondInputs bondInputs(const BondRecord& bond) {
  return {bond.redemption, bond.couponPerYear, bond.bondComputeMode, bond.marketRate,
          bond.bondPrice,  bond.lifeUsed,      bond.remainingLife,   bond.shortenedLife};
}

void storeBondValuation(BondRecord& bond, const BondValuation& v) {
  bond.valueTable = v.valueTable;
  if (!v.priced) return;
  if (v.mode == BondCompute::yield) {
    bond.bondYield = v.bondYield;
  } else {
    bond.bondPrice = v.bondPrice;
  }
  bond.vola = v.vola;
  bond.duration = v.duration;
}

}  // namespace qv
