// The option engine that takes inputs and returns results against the earlier one that
// read and wrote the record and a shared engine state, with the rate in tenths of a per
// cent: over random options in both modes both give every table row, life, volatility,
// calibration factor and figure with the same bits. The earlier engine is kept here,
// unchanged but for its names, as the oracle. The rate goes from tenths of a per cent to
// the fraction the engine takes by t / 1000.0, the conversion the screens use.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "common/saturate.h"
#include "engines/option_engine.h"
#include "support/same_bits.h"
#include "support/shared_normal_table.h"

namespace qv {
namespace {

namespace before {

struct OptionEngineState {
  std::uint8_t priceStep = 10;
  std::int32_t rateTenths = 0;
  std::int32_t volatilityPercent = 0;
  std::int16_t shorteningWeeks = 0;
  double lifeUsed = 0;
  double calibrationFactor = 1.0;
  double resultVega = 0, resultTheta = 0;
  double resultIntrinsicLessPrice = 0, resultLossPerYear = 0;
  double resultYearlyAmount = 0, resultYearlyYield = 0;
};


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
void fillAtExpiry(OptionRecord& r, int rows, int step, double k, double a, bool put) {
  for (int i = 0; i <= rows; ++i) {
    const double si = static_cast<double>(i) * step;
    if (!put) {
      r.valueTable[i] = si > k ? valueTableRow((si - k) * a * 10) : 0;
    } else {
      r.valueTable[i] = si > k ? 0 : valueTableRow((k - si) * a * 10);
    }
  }
}


void valueOption(OptionRecord& r, OptionEngineState& st, const NormalTable& table,
                 const Today& today) {
  const double s = r.underlyingPrice;
  const OptionGrid grid = optionGrid(s);
  const int rows = grid.rowCount;
  const int step = grid.priceStep;
  r.rowCount = grid.rowCount;
  r.priceStep = grid.priceStep;
  st.priceStep = grid.priceStep;
  for (int i = rows + 1; i < static_cast<int>(r.valueTable.size()); ++i) r.valueTable[i] = 0;

  const bool put = optionIsPut(r.optionType);
  const bool american = r.optionType == OptionType::americanPut;
  const bool implied = !r.volatilityGiven;
  const double a = r.assetsPerWarrant;
  const double W = r.warrantPrice;
  const double u = W / a;
  const double k = r.strikePrice < 1.0 ? 1.0 : r.strikePrice;
  double b = st.rateTenths / 1000.0;
  if (r.dividend > 0) {
    const double q = r.dividend / s;
    b = st.rateTenths / 1000.0 - q;
  }

  double sigma = 0;
  if (!implied) {
    st.calibrationFactor = 1.0;
    sigma = st.volatilityPercent / 100.0;
    if (!(sigma > 0)) sigma = 0.001;
  } else {
    st.resultIntrinsicLessPrice = 0;
    st.resultLossPerYear = 0;
    st.resultYearlyAmount = 0;
    st.resultYearlyYield = 0;
    st.volatilityPercent = 0;

    double T = remainingLifeYears(r.maturityDay, r.maturityMonth, r.maturityYear, today);
    if (!(T > 0)) T = 0;
    else if (T < kMinimumLife) T = kMinimumLife;
    r.remainingLife = T;

    if (T > 0) {
      const double K = r.strikePrice;
      double interest = 0;
      if (!put) {
        st.resultIntrinsicLessPrice = K <= s ? (s - u) - K : -u;
        interest = (s - u) * st.rateTenths / 1000;
      } else {
        st.resultIntrinsicLessPrice = K >= s ? (K - s) - u : -u;
      }
      st.resultIntrinsicLessPrice = finiteOrZero(st.resultIntrinsicLessPrice);
      st.resultLossPerYear = finiteOrZero(st.resultIntrinsicLessPrice / T);
      st.resultYearlyAmount = finiteOrZero(st.resultLossPerYear + interest);
      st.resultYearlyYield = finiteOrZero(st.resultYearlyAmount / s);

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
      st.volatilityPercent = saturateCast<std::int32_t>(sigma * 100);
      const double factor = qv::priceOption(s, k, T, b, sigma, put, american, table) / u;
      st.calibrationFactor = (factor > 0 && std::isfinite(factor)) ? factor : 1.0;
    }
  }

  // The life behind the table, after the shortening.
  double life = r.remainingLife > 0 ? r.remainingLife - st.shorteningWeeks / 52.0 : 0.0;
  if (!(life > 0)) life = 0;
  st.lifeUsed = life;

  if (life == 0) {
    fillAtExpiry(r, rows, step, k, a, put);
    if (implied) {
      st.resultVega = 0;
      double intrinsic = put ? (k - s) * a : (s - k) * a;
      if (intrinsic < 0) intrinsic = 0;
      st.resultTheta = finiteOrZero(intrinsic - W);
    }
    return;
  }

  // A calibration factor is positive and finite by construction; a state set by hand
  // still must not turn the table into NaN.
  double factor = st.calibrationFactor;
  if (!(factor > 0) || !std::isfinite(factor)) factor = st.calibrationFactor = 1.0;

  const PriceTerms p = priceTerms(k, life, b, sigma, put, american);
  for (int i = 1; i <= rows; ++i) {
    const double si = static_cast<double>(i) * step;
    const double price = priceWith(p, si, std::log(si / k), table);
    r.valueTable[i] = valueTableRow(price / factor * a * 10);
  }
  r.valueTable[0] = r.valueTable[1];

  if (!implied) return;

  // Vega: one volatility point more. Theta: a week less, or a day near expiry.
  double value = qv::priceOption(s, k, life, b, sigma + 0.01, put, american, table) / factor * a;
  if (value < 0) value = 0;
  st.resultVega = finiteOrZero(value - W);

  const double days = life - 7 / 365.0 > 0 ? 7.0 : 1.0;
  value = qv::priceOption(s, k, life - days / 365, b, sigma, put, american, table) / factor * a;
  if (!(value > 0)) value = 0;
  st.resultTheta = finiteOrZero((value - W) / days);
}

}  // namespace before

// An option within the warrant screen's limits most of the time, with the odd figure
// outside them (strike below 1, a warrant price of 0, a huge dividend).
OptionRecord randomOption(std::mt19937_64& rng) {
  std::uniform_real_distribution<double> unit(0, 1);
  std::uniform_int_distribution<int> day(1, 31), month(1, 12), year(2020, 2200), type(0, 3);
  OptionRecord r;
  r.optionType = static_cast<OptionType>(type(rng));  // 0: unset, valued as a call
  r.underlyingPrice = 1 + std::round(unit(rng) * unit(rng) * 99990) / 10;
  r.strikePrice = unit(rng) < 0.02 ? unit(rng)
                                   : r.underlyingPrice * (0.3 + 1.4 * unit(rng));
  r.strikePrice = std::round(r.strikePrice * 10) / 10;
  r.warrantPrice = unit(rng) < 0.01 ? 0.0 : 0.1 + std::round(unit(rng) * unit(rng) * 30000) / 10;
  r.assetsPerWarrant = 0.01 + std::round(unit(rng) * unit(rng) * 10000) / 100;
  r.dividend = unit(rng) < 0.5 ? 0.0 : std::round(unit(rng) * unit(rng) * 999900) / 100;
  r.maturityDay = static_cast<std::int16_t>(day(rng));
  r.maturityMonth = static_cast<std::int16_t>(month(rng));
  r.maturityYear = static_cast<std::int16_t>(unit(rng) < 0.8 ? 2024 + (rng() % 3) : year(rng));
  r.volatilityGiven = unit(rng) < 0.4;
  r.remainingLife = unit(rng) < 0.1 ? 0.0 : std::pow(unit(rng), 2) * 200;
  return r;
}

TEST(OptionSameResults, RandomOptionsGiveTheSameBits) {
  std::mt19937_64 rng(0x0b71'0a5e);
  std::uniform_real_distribution<double> unit(0, 1);
  const Today today{dayNumber(17, 6), 2024};
  int mismatches = 0;
  for (int n = 0; n < 150000 && mismatches < 5; ++n) {
    const OptionRecord start = randomOption(rng);
    const std::int32_t tenths = unit(rng) < 0.9 ? 1 + static_cast<std::int32_t>(rng() % 1290)
                                                : static_cast<std::int32_t>(rng() % 20001) - 10000;
    const std::int32_t volatility = static_cast<std::int32_t>(rng() % 250) - 20;
    const std::int16_t weeks = static_cast<std::int16_t>(
        start.volatilityGiven ? (unit(rng) < 0.05 ? 10000 : rng() % 600) : 0);

    OptionRecord old = start;
    before::OptionEngineState st;
    st.rateTenths = tenths;
    st.volatilityPercent = volatility;
    st.shorteningWeeks = weeks;
    before::valueOption(old, st, test::sharedNormalTable(), today);

    OptionRecord now = start;
    OptionInputs in = optionInputs(now, now.volatilityGiven, tenths / 1000.0);
    in.volatilityPercent = volatility;
    in.shorteningWeeks = weeks;
    const OptionValuation v = valueOption(in, test::sharedNormalTable(), today);
    storeOptionTable(now, v);

    const bool implied = !start.volatilityGiven;
    const bool same =
        old.valueTable == now.valueTable && old.rowCount == now.rowCount &&
        old.priceStep == now.priceStep && st.priceStep == v.priceStep &&
        sameBits(old.remainingLife, now.remainingLife) && sameBits(st.lifeUsed, v.lifeUsed) &&
        sameBits(st.calibrationFactor, v.calibrationFactor) &&
        (!implied || (st.volatilityPercent == v.impliedVolatility &&
                      sameBits(st.resultVega, v.vega) && sameBits(st.resultTheta, v.theta) &&
                      sameBits(st.resultIntrinsicLessPrice, v.intrinsicLessPrice) &&
                      sameBits(st.resultLossPerYear, v.lossPerYear) &&
                      sameBits(st.resultYearlyAmount, v.yearlyAmount) &&
                      sameBits(st.resultYearlyYield, v.yearlyYield)));
    if (!same) {
      ++mismatches;
      ADD_FAILURE() << "case " << n << " S " << start.underlyingPrice << " K "
                    << start.strikePrice << " W " << start.warrantPrice << " tenths " << tenths
                    << " given " << start.volatilityGiven << " table "
                    << (old.valueTable == now.valueTable) << " life "
                    << sameBits(st.lifeUsed, v.lifeUsed) << " factor "
                    << sameBits(st.calibrationFactor, v.calibrationFactor) << " vol "
                    << st.volatilityPercent << "/" << v.impliedVolatility << " vega "
                    << sameBits(st.resultVega, v.vega) << " theta "
                    << sameBits(st.resultTheta, v.theta) << " amount "
                    << sameBits(st.resultYearlyAmount, v.yearlyAmount);
    }
  }
}

// The engine takes a fraction, t / 1000.0, and computes the interest of a call as
// (s - u) x nearbyint(rate x 1000) / 1000, where it used (s - u) x t / 1000. Both are the
// same double when rate x 1000 rounds back to t: true for every t a rate field can give
// (0.1 % ... 99 % and the combination's what-if sums, t up to about 1300) and far beyond.
// rate x 1000 alone is not enough: 1001 / 1000.0 x 1000 is 1000.9999999999999.
TEST(OptionSameResults, RateTimesThousandRoundsBackToItsTenths) {
  for (std::int32_t t = -(1 << 21); t <= (1 << 21); ++t) {
    const double rate = t / 1000.0;
    ASSERT_EQ(std::nearbyint(rate * 1000), static_cast<double>(t)) << t;
  }
}

}  // namespace
}  // namespace qv
