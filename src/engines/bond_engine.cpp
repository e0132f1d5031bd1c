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

namespace {

// The table's rates r = i / 1000 and ln(1 + r), 1 + r rounded first as pow sees it.
struct RateRows {
  std::array<double, kTopRow + 1> rate;
  std::array<double, kTopRow + 1> logBase;
  double largestLog;
};

const RateRows& rateRows() {
  static const RateRows rows = [] {
    RateRows r{};
    r.largestLog = 0;
    for (int i = 0; i <= kTopRow; ++i) {
      r.rate[i] = i / 1000.0;
      r.logBase[i] = std::log(1 + r.rate[i]);
      r.largestLog = std::max(r.largestLog, r.logBase[i]);
    }
    return r;
  }();
  return rows;
}

// A row of the table computed with pow. An overflowing growth leaves the perpetual
// annuity 1 / rate and no redemption.
std::int32_t exactRow(double r0, double c, double rate, double n) {
  const AnnuityFactors f = annuityFactors(rate, n);
  const double value = r0 * (c * f.annuity + 1 / f.growth);
  return saturateCast<std::int32_t>(value * 100);
}

// The largest n x ln(1 + r) the fast rows take; beyond it a row is computed exactly.
constexpr double kMaxFastExponent = 600;

// Rows 1 to 300 at the life n. Each row is first computed with exp(n x ln(1 + r)) in
// place of pow(1 + r, n), which costs about half as much, and taken when that value lies
// far enough from a step of the truncation to the integer row that pow's value must give
// the same row; otherwise the row is computed with pow.
//
// How far is far enough (u = 2^-53; an ulp of x is at most 2^-52 |x|; the glibc manual
// lists at most 1 ulp for exp, log and pow in double, the largest errors its tests found,
// and the routines since glibc 2.28 are designed to about 0.52 ulp; 2 ulps are assumed):
// Let b = 1 + r (rounded), P = b^n exactly, G = pow(b, n) and G' = exp(y) with
// y = n x L rounded, L = log(b). With 0 <= y <= 600 nothing overflows or underflows.
// - |L - ln b| <= 2 x 2^-52 ln b and the product adds u, so |y - n ln b| <= 2^-52 x
//   2.5 y (1 + 2^-50); then |G' - P| and |G - P| add 2 x 2^-52 P each, and
//   |G' - G| <= eta x G with eta = 2^-52 (2.5 y + 4)(1 + 2^-40) <= 2^-50 (y + 2).
// - The row is V(G) = 100 r0 (c (G - 1) / (r G) + 1 / G) = 100 r0 (c / r - (c / r - 1) / G).
//   Exactly, |V(G') - V(G)| = 100 r0 |c / r - 1| |G' - G| / (G G'), at most K eta (1 +
//   2^-49) with K = 100 (1001 c r0 + r0), since c >= 0, r >= 0.001 (1 - u) and G and G'
//   are at least 1 - 2^-51 (P >= 1 for n >= 0).
// - Computing V in doubles rounds 7 times. The exact quotient (G - 1) / (r G) lies in
//   [-2^-50 x 1001, 1001] and 1 / G below 1 + 2^-50, so the terms are bounded by those
//   of K, and each evaluation lies within 7.1 u K of V at its own G; both together within
//   14.2 u K < 2^-49 K.
// So pow's row value lies within tol = K (2^-50 (yMax + 2) + 2^-48) of the fast one, yMax
// the largest y of the table; the factor of 2 in the ulps and in the last term covers the
// (1 + tiny) factors and the roundings of K, tol, lo and hi (each at most u of a value
// below K). Truncation is monotone, so when lo = value - tol and hi = value + tol
// truncate to the same row inside [0, 2^31 - 1), pow's value truncates to it too.
//
// The bounds on r0 and the coupon keep every intermediate a normal double; a table outside
// them (never from the screen: 1 <= r0 <= 250000, 0 <= coupon <= 9999) is computed with
// pow throughout.
void fillRows(BondTable& t, double r0, double coupon, double c, double n) {
  const RateRows& rows = rateRows();
  const double yMax = n * rows.largestLog;
  const bool fast = r0 >= 0x1p-20 && r0 <= 0x1p40 &&
                    (coupon == 0 || (coupon >= 0x1p-20 && coupon <= 0x1p40)) &&
                    yMax <= kMaxFastExponent;  // false for an infinite life
  if (!fast) {
    for (int i = 1; i <= kTopRow; ++i) t[i] = exactRow(r0, c, rows.rate[i], n);
    return;
  }
  const double K = 100 * (1001 * c * r0 + r0);
  const double tol = K * (0x1p-50 * (yMax + 2) + 0x1p-48);
  constexpr double kTop = 2147483647.0;
  // The exp calls first, then the arithmetic of all rows, which the compiler can do two
  // rows at a time, then the rows.
  std::array<double, kTopRow + 1> value;
  for (int i = 1; i <= kTopRow; ++i) value[i] = std::exp(n * rows.logBase[i]);
  for (int i = 1; i <= kTopRow; ++i) {
    const double growth = value[i];
    const double annuity = (growth - 1) / (rows.rate[i] * growth);
    value[i] = r0 * (c * annuity + 1 / growth) * 100;
  }
  for (int i = 1; i <= kTopRow; ++i) {
    const double lo = value[i] - tol;
    const double hi = value[i] + tol;
    const bool safe = lo >= 0 && hi < kTop &&
                      static_cast<std::int32_t>(lo) == static_cast<std::int32_t>(hi);
    t[i] = safe ? static_cast<std::int32_t>(lo) : exactRow(r0, c, rows.rate[i], n);
  }
}

}  // namespace

BondValuation valueBond(const BondInputs& in) {
  BondValuation out;
  const double r0 = in.redemption;
  const double coupon = in.couponPerYear;
  const double n = in.life > 0 ? in.life : 0.0;  // NaN and negative lives count as 0
  const double c = coupon / r0;
  auto& t = out.valueTable;

  t[0] = saturateCast<std::int32_t>((r0 + coupon * n) * 100);
  fillRows(t, r0, coupon, c, n);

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
