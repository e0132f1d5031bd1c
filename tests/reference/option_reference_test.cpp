// Every row of the value table of seeded calls and European puts, valued in given-volatility
// mode, against QuantLib's analytic Black-Scholes price for the same underlying price,
// strike, life, rate, dividend yield and volatility.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <ql/pricingengines/blackformula.hpp>

#include "engines/option_engine.h"
#include "support/option_run.h"
#include "reference/seeded_draws.h"

namespace qv {
namespace {

// How far the engine's N may lie from the exact distribution function.
//
// The lookup rounds 1000 x |d| to the nearest index i and reads the entry made for
// Phi((i - 0.5) / 1000), or 1 less it for a negative d: it evaluates Phi at a point up to
// 0.001 nearer to 0 than d, which costs at most 0.001 x phi(|d| - 0.001) (phi(0) for
// |d| < 0.001), at most 0.001 x phi(0) = 3.99e-4 anywhere. The entry itself differs from
// Phi at its point by the three terms below. From |d| >= 4.7595 on the lookup gives 0 or 1,
// off by 1 - Phi(4.7595) = 9.7e-7, less than their sum.
constexpr double kStepInD = 0.001;
constexpr double kConstantError = 100e-8;  // stored constants: 44 to 100 units of 1e-8 high
// Linear between constants 0.01 apart: h^2 / 8 x max|Phi''|, and |Phi''(x)| = |x| phi(x)
// is largest at x = 1.
const double kInterpolationError = 0.01 * 0.01 / 8 * std::exp(-0.5) / std::sqrt(2 * std::numbers::pi);
constexpr double kSlopeError = 9 * 0.9e-8;  // slope truncated to whole units, 9 steps at most
const double kEntryError = kConstantError + kInterpolationError + kSlopeError;  // 4.11e-6

double density(double x) { return std::exp(-0.5 * x * x) / std::sqrt(2 * std::numbers::pi); }

// Bound on |N_table(d) - N(d)|.
double normalError(double d) {
  return kStepInD * density(std::max(std::abs(d) - kStepInD, 0.0)) + kEntryError;
}

// A call is s N(d1) - D N(d2) and a put D N(-d2) - s N(-d1), with D the discounted strike,
// so the price is off by at most s eps(d1) + D eps(d2): at most (s + D) x 4.03e-4, that is
// 0.403 per thousand of s + D, or 0.81 per thousand of the underlying for a strike whose
// discounted value is near the underlying price. Exponentials, logarithms and divisions in
// double add about 1e-15 of s + D; 1e-9 covers them.
constexpr double kArithmetic = 1e-9;

struct Case {
  bool put;
  double s, k, a, dividend, remainingLife;
  int rateTenths, volatilityPercent, weeks;
};

Case drawCase(reference::SeededDraws& draw) {
  Case c{};
  c.put = draw.oneIn(2);
  c.s = std::exp(draw.uniform(std::log(5.0), std::log(9500.0)));  // all nine grids
  c.k = std::max(1.0, c.s * std::exp(draw.uniform(-0.4, 0.4)));
  const double ratios[] = {0.1, 0.25, 1, 2, 10};
  c.a = ratios[draw.whole(0, 4)];
  c.dividend = draw.oneIn(3) ? 0.0 : c.s * draw.uniform(0.0, 0.08);
  c.remainingLife = draw.uniform(0.01, 4.0);
  c.rateTenths = draw.whole(0, 150);
  c.volatilityPercent = draw.whole(5, 90);
  // A shortening that leaves some life: weeks / 52 < remainingLife.
  c.weeks = draw.oneIn(2) ? 0 : draw.whole(0, std::max(0, static_cast<int>(c.remainingLife * 52) - 1));
  return c;
}

struct Worst {
  double rowDifference = 0;  // |row - reference| in tenths of the currency per warrant
  double boundShare = 0;     // largest |row - reference| / bound
  double perThousand = 0;    // largest N part of the difference per thousand of s + D
  long rows = 0, failures = 0;
};

void compareTable(const Case& c, const NormalTable& table, Worst& worst) {
  OptionRecord r;
  r.optionType = c.put ? OptionType::europeanPut : OptionType::call;
  r.underlyingPrice = c.s;
  r.strikePrice = c.k;
  r.assetsPerWarrant = c.a;
  r.dividend = c.dividend;
  r.volatilityGiven = 1;
  // The record keeps its life in years of the program's day count (months of 30.43 days,
  // years of 365 days); given mode takes it as it stands. Both sides get the same year
  // fraction: the life after the shortening.
  r.remainingLife = c.remainingLife;
  OptionRun st;
  st.rateTenths = c.rateTenths;
  st.volatilityPercent = c.volatilityPercent;
  st.shorteningWeeks = static_cast<std::int16_t>(c.weeks);
  valueOption(r, st, table, Today{});

  const double T = c.remainingLife - c.weeks / 52.0;
  const double rate = c.rateTenths / 1000.0;
  const double sigma = c.volatilityPercent / 100.0;
  // The dividend enters the engine as a yield q = dividend / S on the record's underlying
  // price S (one q for every row), carried as b = r - q in both d's and in the strike's
  // discount e^(-bT); the underlying's term is s N(d1), without e^(-qT). The usual price
  // with a dividend yield, s e^(-qT) N(d1) - k e^(-rT) N(d2), has the same d1 and d2, so
  // the engine's price is e^(qT) times it, for a put likewise. QuantLib gets r and q as they
  // are (forward s e^((r - q)T), discount e^(-rT)) and its price is multiplied by e^(qT).
  const double q = c.dividend > 0 ? c.dividend / c.s : 0.0;
  const double b = rate - q;
  const double stdDev = sigma * std::sqrt(T);
  const double discount = std::exp(-rate * T);
  const double dividendFactor = std::exp(q * T);
  const double D = c.k * std::exp(-b * T);
  const auto type = c.put ? QuantLib::Option::Put : QuantLib::Option::Call;

  ASSERT_EQ(st.lifeUsed, T);
  for (int i = 1; i <= r.rowCount; ++i) {
    const double si = static_cast<double>(i) * r.priceStep;
    const double forward = si * std::exp(b * T);
    const double price =
        dividendFactor * QuantLib::blackFormula(type, c.k, forward, stdDev, discount);
    const double d1 = (std::log(si / c.k) + (b + sigma * sigma / 2) * T) / stdDev;
    const double d2 = d1 - stdDev;
    const double priceBound = si * normalError(d1) + D * normalError(d2) + kArithmetic * (si + D);
    const double bound = 0.5 + 10 * c.a * priceBound;  // the row is 10 x a x price, rounded
    const double diff = std::abs(r.valueTable[i] - 10 * c.a * price);
    ++worst.rows;
    worst.rowDifference = std::max(worst.rowDifference, diff);
    worst.boundShare = std::max(worst.boundShare, diff / bound);
    worst.perThousand =
        std::max(worst.perThousand, (diff - 0.5) / (10 * c.a) / (si + D) * 1000);
    if (diff > bound && ++worst.failures <= 5) {
      ADD_FAILURE() << (c.put ? "put" : "call") << " S " << c.s << " K " << c.k << " a " << c.a
                    << " dividend " << c.dividend << " T " << T << " r " << rate << " sigma "
                    << sigma << ": row " << i << " = " << r.valueTable[i] << ", reference "
                    << 10 * c.a * price << ", bound " << bound;
    }
  }
}

TEST(OptionReference, EveryTableRowWithinTheBoundOfTheNormalTable) {
  NormalTable table;
  buildNormalTable(table);
  reference::SeededDraws draw(20240615);
  Worst worst;
  for (int n = 0; n < 4000; ++n) compareTable(drawCase(draw), table, worst);
  EXPECT_EQ(worst.failures, 0);
  std::printf("options: %ld rows, largest difference %.3f tenths per warrant, "
              "%.1f %% of the bound, N part %.4f per thousand of s + D\n",
              worst.rows, worst.rowDifference, 100 * worst.boundShare, worst.perThousand);
}

}  // namespace
}  // namespace qv
