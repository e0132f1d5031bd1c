#include "engines/option_engine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/saturate.h"

namespace qv {

namespace {

constexpr int kSearchSteps = 200;
constexpr double kMinimumLife = 0.003;  // years; keeps the one-day theta probe positive

double finiteOrZero(double x) { return std::isfinite(x) ? x : 0.0; }

// k x e^(-b x T) with the exponent capped, so that the product stays finite.
double discountedStrike(double k, double T, double b) {
  double exponent = -1 * b * T;
  if (!(exponent <= kMaxDiscountExponent)) exponent = kMaxDiscountExponent;
  return std::exp(exponent) * k;
}

// The parts of a price that depend on neither the underlying price nor, except v, e1
// and e2, on the volatility. Computing them once per grid gives the same bits as
// computing them for every price.
struct PriceTerms {
  double k;       // strike, at least 1
  double D;       // discounted strike
  double v;       // sqrt(T) x sigma
  double e1, e2;  // (sigma^2 / 2 + b) x T and (b - sigma^2 / 2) x T
  bool put, american;
};

PriceTerms priceTerms(double k, double T, double b, double sigma, bool put, bool american) {
  const double half = sigma * sigma * 0.5;
  return {k, discountedStrike(k, T, b), std::sqrt(T) * sigma, (half + b) * T, (b - half) * T,
          put, american};
}

// Price of one unit at underlying price s, with L = ln(s / k) given.
[[gnu::always_inline]] inline double priceWith(const PriceTerms& p, double s, double L, const NormalTable& table) {
  const double d1 = (L + p.e1) / p.v;
  const double d2 = (L + p.e2) / p.v;
  double price;
  if (!p.put) {
    price = s * normalCdf(d1, table) - p.D * normalCdf(d2, table);
  } else {
    price = -1 * s * normalCdf(-1 * d1, table) + p.D * normalCdf(-1 * d2, table);
  }
  if (p.american && !(s + price > p.k)) price = (p.k - s) + 1.0;
  return price;
}

// The table at expiry: intrinsic values per warrant x 10.
void fillAtExpiry(OptionTable& t, int rows, int step, double k, double a, bool put) {
  for (int i = 0; i <= rows; ++i) {
    const double si = static_cast<double>(i) * step;
    if (!put) {
      t[i] = si > k ? valueTableRow((si - k) * a * 10) : 0;
    } else {
      t[i] = si > k ? 0 : valueTableRow((k - si) * a * 10);
    }
  }
}

}  // namespace

OptionGrid optionGrid(double s) {
  if (s < 165) return {250, 1};
  if (s < 300) return {50, 10};
  if (s < 550) return {100, 10};
  if (s < 1100) return {200, 10};
  if (s < 1700) return {300, 10};
  if (s < 2500) return {400, 10};
  if (s < 4000) return {600, 10};
  if (s < 6000) return {800, 10};
  return {1000, 10};
}

double priceOption(double s, double k, double T, double b, double sigma, bool put,
                   bool american, const NormalTable& table) {
  if (!(T > 0) || !(sigma > 0)) {
    const double intrinsic = put ? k - s : s - k;
    return intrinsic > 0 ? intrinsic : 0.0;
  }
  const PriceTerms p = priceTerms(k, T, b, sigma, put, american);
  return priceWith(p, s, std::log(s / k), table);
}

OptionValuation valueOption(const OptionInputs& in, const NormalTable& table,
                            const Today& today) {
  OptionValuation out;
  const double s = in.underlyingPrice;
  const OptionGrid grid = optionGrid(s);
  const int rows = grid.rowCount;
  const int step = grid.priceStep;
  for (int i = rows + 1; i < static_cast<int>(out.valueTable.size()); ++i) out.valueTable[i] = 0;
  out.rowCount = grid.rowCount;
  out.priceStep = grid.priceStep;
  out.remainingLife = in.remainingLife;

  const bool put = optionIsPut(in.optionType);
  const bool american = in.optionType == OptionType::americanPut;
  const bool implied = !in.volatilityGiven;
  const double a = in.assetsPerWarrant;
  const double W = in.warrantPrice;
  const double u = W / a;
  const double k = in.strikePrice < 1.0 ? 1.0 : in.strikePrice;
  double b = in.rate;
  if (in.dividend > 0) {
    const double q = in.dividend / s;
    b = in.rate - q;
  }

  double sigma = 0;
  if (!implied) {
    sigma = in.volatilityPercent / 100.0;
    if (!(sigma > 0)) sigma = 0.001;
  } else {
    double T = remainingLifeYears(in.maturityDay, in.maturityMonth, in.maturityYear, today);
    if (!(T > 0)) T = 0;
    else if (T < kMinimumLife) T = kMinimumLife;
    out.remainingLife = T;

    if (T > 0) {
      const double K = in.strikePrice;
      double interest = 0;
      if (!put) {
        out.intrinsicLessPrice = K <= s ? (s - u) - K : -u;
        // The interest on (s - u): the product with the rate in tenths of a per cent,
        // then divided by 1000, the order this figure has always been computed in. The
        // rates lie on the 0.1 % grid, and rate x 1000 rounds back to their tenths.
        interest = (s - u) * std::nearbyint(in.rate * 1000) / 1000;
      } else {
        out.intrinsicLessPrice = K >= s ? (K - s) - u : -u;
      }
      out.intrinsicLessPrice = finiteOrZero(out.intrinsicLessPrice);
      out.lossPerYear = finiteOrZero(out.intrinsicLessPrice / T);
      out.yearlyAmount = finiteOrZero(out.lossPerYear + interest);
      out.yearlyYield = finiteOrZero(out.yearlyAmount / s);

      // Grid search in accumulated steps of 0.01; the life, the strike's discount and
      // ln(s / k) do not change with sigma.
      const double L = std::log(s / k);
      const double D = discountedStrike(k, T, b);
      const double rootT = std::sqrt(T);
      for (int n = 1; n <= kSearchSteps; ++n) {
        sigma = sigma + 0.01;
        const double half = sigma * sigma * 0.5;
        const PriceTerms p{k, D, rootT * sigma, (half + b) * T, (b - half) * T, put, american};
        if (priceWith(p, s, L, table) >= u) break;
      }
      sigma = sigma - 0.005;
      out.impliedVolatility = saturateCast<std::int32_t>(sigma * 100);
      const double factor = priceOption(s, k, T, b, sigma, put, american, table) / u;
      out.calibrationFactor = (factor > 0 && std::isfinite(factor)) ? factor : 1.0;
    }
  }

  // The life behind the table, after the shortening.
  double life = out.remainingLife > 0 ? out.remainingLife - in.shorteningWeeks / 52.0 : 0.0;
  if (!(life > 0)) life = 0;
  out.lifeUsed = life;

  if (life == 0) {
    fillAtExpiry(out.valueTable, rows, step, k, a, put);
    if (implied) {
      double intrinsic = put ? (k - s) * a : (s - k) * a;
      if (intrinsic < 0) intrinsic = 0;
      out.theta = finiteOrZero(intrinsic - W);
    }
    return out;
  }

  const double factor = out.calibrationFactor;
  const PriceTerms p = priceTerms(k, life, b, sigma, put, american);
  for (int i = 1; i <= rows; ++i) {
    const double si = static_cast<double>(i) * step;
    const double price = priceWith(p, si, std::log(si / k), table);
    out.valueTable[i] = valueTableRow(price / factor * a * 10);
  }
  out.valueTable[0] = out.valueTable[1];

  if (!implied) return out;

  // Vega: one volatility point more. Theta: a week less, or a day near expiry.
  double value = priceOption(s, k, life, b, sigma + 0.01, put, american, table) / factor * a;
  if (value < 0) value = 0;
  out.vega = finiteOrZero(value - W);

  const double days = life - 7 / 365.0 > 0 ? 7.0 : 1.0;
  value = priceOption(s, k, life - days / 365, b, sigma, put, american, table) / factor * a;
  if (!(value > 0)) value = 0;
  out.theta = finiteOrZero((value - W) / days);
  return out;
}

OptionInputs optionInputs(const OptionRecord& r, bool volatilityGiven, double rate) {
  OptionInputs in;
  in.optionType = r.optionType;
  in.underlyingPrice = r.underlyingPrice;
  in.warrantPrice = r.warrantPrice;
  in.strikePrice = r.strikePrice;
  in.assetsPerWarrant = r.assetsPerWarrant;
  in.dividend = r.dividend;
  in.rate = rate;
  in.volatilityGiven = volatilityGiven;
  in.maturityDay = r.maturityDay;
  in.maturityMonth = r.maturityMonth;
  in.maturityYear = r.maturityYear;
  in.remainingLife = r.remainingLife;
  return in;
}

void storeOptionTable(OptionRecord& r, const OptionValuation& v) {
  r.remainingLife = v.remainingLife;
  r.rowCount = v.rowCount;
  r.priceStep = v.priceStep;
  r.valueTable = v.valueTable;
}

int optionCurrentRow(const OptionRecord& r) {
  if (r.priceStep == 0 || r.rowCount < 1) return 0;
  int row = saturateCast<std::int32_t>(r.underlyingPrice) / r.priceStep;
  if (row < 1) row = 1;
  if (row > r.rowCount) row = r.rowCount;
  return row;
}

double optionRowDelta(const OptionRecord& r, int row) {
  const int top = std::min<int>(r.rowCount, static_cast<int>(r.valueTable.size()) - 1);
  if (row < 1 || row > top) return 0.0;
  const int step = std::max<int>(r.priceStep, 1);
  const auto& v = r.valueTable;
  if (row == top) {
    const std::int64_t diff = std::int64_t{v[row]} - v[row - 1];
    return static_cast<double>(diff) / (10 * step);
  }
  const std::int64_t diff = std::int64_t{v[row + 1]} - v[row - 1];
  return static_cast<double>(diff) / (20 * step);
}

double optionDelta(const OptionRecord& r) { return optionRowDelta(r, optionCurrentRow(r)); }

double optionNetResult(const OptionRecord& r, double value) {
  return value - r.warrantPrice - r.expenses;
}

double optionPremiumPercent(const OptionRecord& r) {
  return r.intrinsicLessPrice * -100 / r.underlyingPrice;
}

double optionPremiumPerYearPercent(const OptionRecord& r) {
  return r.lossPerYear * -100 / r.underlyingPrice;
}

double optionInterestPerYear(const OptionRecord& r) { return r.yearlyAmount - r.lossPerYear; }

double optionGearing(const OptionRecord& r) {
  const double W = r.warrantPrice;
  const double gearing = W > 0 ? r.underlyingPrice / W * r.assetsPerWarrant : 0.0;
  return optionIsPut(r.optionType) ? -gearing : gearing;
}

}  // namespace qv
