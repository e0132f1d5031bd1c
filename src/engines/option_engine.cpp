#include "engines/option_engine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/saturate.h"
#include "engines/row_run.h"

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

// Two doubles that the compiler keeps in one vector register: +, -, x and / work on
// each lane apart and round each lane exactly as the same operation on one double does,
// so a pair gives the bits of two scalar computations in one instruction. Divisions are
// what a row spends most of its time on, and a two-lane division costs about one.
using Pair = double __attribute__((vector_size(16)));

// d1 = (L + e1) / v and d2 = (L + e2) / v at L = ln(s / k), in one two-lane division.
[[gnu::always_inline]] inline Pair dOf(const PriceTerms& p, double L) {
  return Pair{L + p.e1, L + p.e2} / Pair{p.v, p.v};
}

// Price of one unit at underlying price s, with L = ln(s / k) given. priceOption returns
// it as it is, NaN included, and the compiler folds -1 x s x N here in a way that sets a
// NaN's sign: this text is kept as it has always been, so that a NaN keeps its bits.
[[gnu::always_inline]] inline double priceWith(const PriceTerms& p, double s, double L,
                                               const NormalTable& table) {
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

// N as a row's price reads it: N(d) for a call, N(-d) for a put.
[[gnu::always_inline]] inline double normalFor(const PriceTerms& p, double d,
                                               const NormalTable& table) {
  return normalCdf(p.put ? -1 * d : d, table);
}

// priceWith's price of a table row from its two values of N, the same operations in the
// same order, so every price that is not NaN has the same bits. (A NaN may come out with
// another sign; a row is 0 for every NaN.) A row whose N are known without d is priced
// here as one computed in full.
[[gnu::always_inline]] inline double priceFromNormals(const PriceTerms& p, double s, double n1,
                                                      double n2) {
  double price;
  if (!p.put) {
    price = s * n1 - p.D * n2;
  } else {
    price = -1 * s * n1 + p.D * n2;
  }
  if (p.american && !(s + price > p.k)) price = (p.k - s) + 1.0;
  return price;
}

// Rows of a value table from prices: price / factor x a x 10, rounded. A factor of 1
// (given mode) is not divided by: price / 1 is price for every price but NaN, and a NaN
// gives row 0 either way.
struct RowScale {
  double factor, a;
  [[gnu::always_inline]] std::int32_t row(double price) const {
    return valueTableRow((factor == 1.0 ? price : price / factor) * a * 10);
  }
  [[gnu::always_inline]] void store(OptionTable& t, int i, Pair price) const {
    if (factor != 1.0) price = price / Pair{factor, factor};
    const Pair tenfold = price * Pair{a, a} * Pair{10.0, 10.0};
    t[i] = valueTableRow(tenfold[0]);
    t[i + 1] = valueTableRow(tenfold[1]);
  }
};

double rowPrice(int i, int step) { return static_cast<double>(i) * step; }

// Rows lo ... hi priced in full, in blocks of rows and in steps that each run over the
// whole block: s / k, then the logarithms, then d1 and d2, then the prices. Each step's
// operations are independent of one another, so they overlap instead of each row waiting
// for its own chain of division, logarithm, division, lookup. Divisions run two rows at
// a time. Every value is computed by the same operations as in priceWith.
void fillPricedRows(OptionTable& t, const PriceTerms& p, int lo, int hi, int step,
                    const RowScale& scale, const NormalTable& table) {
  constexpr int kBlock = 64;
  // One more than the block, for the second lane of a pair that runs past an odd end:
  // it is computed but never stored.
  double L[kBlock + 1], d1[kBlock + 1], d2[kBlock + 1];
  const Pair k{p.k, p.k}, v{p.v, p.v}, e1{p.e1, p.e1}, e2{p.e2, p.e2};
  for (int first = lo; first <= hi; first += kBlock) {
    const int n = std::min(kBlock, hi - first + 1);
    for (int j = 0; j < n; j += 2) {
      const Pair x = Pair{rowPrice(first + j, step), rowPrice(first + j + 1, step)} / k;
      L[j] = x[0];
      L[j + 1] = x[1];
    }
    for (int j = 0; j < n; ++j) L[j] = std::log(L[j]);
    for (int j = 0; j < n; j += 2) {
      const Pair l{L[j], L[j + 1]};
      const Pair a = (l + e1) / v, b = (l + e2) / v;
      d1[j] = a[0], d1[j + 1] = a[1];
      d2[j] = b[0], d2[j + 1] = b[1];
    }
    const auto price = [&](int j) {
      return priceFromNormals(p, rowPrice(first + j, step), normalFor(p, d1[j], table),
                              normalFor(p, d2[j], table));
    };
    int j = 0;
    for (; j + 1 < n; j += 2) scale.store(t, first + j, Pair{price(j), price(j + 1)});
    if (j < n) t[first + j] = scale.row(price(j));
  }
}

// The tails of a table, where N reads no table entry for either d: from row 1 to lowEnd
// d1 and d2 lie at or below -4.7595 (N(d) = 0, N(-d) = 1), from highStart to the top row
// at or above 4.7595 (N(d) = 1, N(-d) = 0).
//
// They are found exactly, by evaluating at a few rows the same d a priced row computes
// (lastRowOfRun), because d never falls from one row to the next:
// - s / k rounds monotonically in s, and k >= 1 keeps it above 0 (so ln is finite);
// - from a row to the next the exact ln rises by at least ln(1001/1000) ~ 1e-3 (at most
//   1000 rows; the rounding of s / k moves it by 1e-15 at most), far more than std::log
//   errs (glibc: under one unit in the last place, ~1e-13 for |ln| <= 745);
// - adding e and dividing by v > 0 round monotonically;
// - |d| x 1000, rounded, never falls as |d| rises.
// So a d in the low tail (at most 0, |d| x 1000 at least 4759.5) has every d of the rows
// below it there too, and a d in the high tail every d above it: "both d in the low tail"
// holds on a run of rows from row 1, "both in the high tail" on a run up to the top row.
// That needs finite k, e1, e2 and a finite v > 0 (then no d is NaN; an infinite d lies in
// its tail, as normalCdf has it); tailsCanBeSkipped checks it, and otherwise every row
// is priced in full.
bool tailsCanBeSkipped(const PriceTerms& p) {
  return std::isfinite(p.k) && std::isfinite(p.e1) && std::isfinite(p.e2) && p.v > 0 &&
         std::isfinite(p.v);
}

bool inLowTail(Pair d) {
  return !(d[0] > 0) && !(d[1] > 0) && beyondNormalTable(normalTablePosition(d[0])) &&
         beyondNormalTable(normalTablePosition(d[1]));
}

bool inHighTail(Pair d) {
  return d[0] > 0 && d[1] > 0 && beyondNormalTable(normalTablePosition(d[0])) &&
         beyondNormalTable(normalTablePosition(d[1]));
}

// A row near the underlying price k e^x / step, as a first guess: d1 = -4.7595 at
// x = -4.7595 v - e1, d2 = 4.7595 at x = 4.7595 v - e2. Only a guess (usually the last
// row of the run or the next); lastRowOfRun makes the bounds exact whatever it is.
int rowNear(const PriceTerms& p, double x, int step, int rows) {
  const double row = p.k * std::exp(x) / step;
  if (!(row >= 1)) return 1;
  if (row >= rows) return rows;
  return static_cast<int>(row);
}

// Rows lo ... hi, where N reads n (0 or 1) for both d: priced from n without logarithm
// or division, with the bits N = n gives in priceWith. With n = 0 outside an American
// put every row is the same: the row's s enters only as s x 0 (or -1 x s x 0), +0 (-0)
// for every finite s > 0, so the price, +0 or a NaN, is that of the first row.
void fillTailRows(OptionTable& t, const PriceTerms& p, int lo, int hi, int step, double n,
                  const RowScale& scale) {
  if (lo > hi) return;
  if (n == 0 && !p.american) {
    std::fill(t.begin() + lo, t.begin() + hi + 1,
              scale.row(priceFromNormals(p, rowPrice(lo, step), n, n)));
    return;
  }
  int i = lo;
  for (; i < hi; i += 2) {
    const double s0 = rowPrice(i, step), s1 = rowPrice(i + 1, step);
    scale.store(t, i, Pair{priceFromNormals(p, s0, n, n), priceFromNormals(p, s1, n, n)});
  }
  if (i == hi) t[i] = scale.row(priceFromNormals(p, rowPrice(i, step), n, n));
}

// Rows 1 ... rows of a table with a life.
void fillRows(OptionTable& t, const PriceTerms& p, int rows, int step, const RowScale& scale,
              const NormalTable& table) {
  int lowEnd = 0, highStart = rows + 1;
  if (tailsCanBeSkipped(p)) {
    const auto d = [&](int i) { return dOf(p, std::log(rowPrice(i, step) / p.k)); };
    lowEnd = lastRowOfRun([&](int i) { return inLowTail(d(i)); },
                          rowNear(p, -4.7595 * p.v - p.e1, step, rows), rows);
    highStart = 1 + lastRowOfRun([&](int i) { return !inHighTail(d(i)); },
                                 rowNear(p, 4.7595 * p.v - p.e2, step, rows), rows);
    fillTailRows(t, p, 1, lowEnd, step, p.put ? 1.0 : 0.0, scale);
    fillTailRows(t, p, highStart, rows, step, p.put ? 0.0 : 1.0, scale);
  }
  fillPricedRows(t, p, lowEnd + 1, highStart - 1, step, scale, table);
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
  fillRows(out.valueTable, priceTerms(k, life, b, sigma, put, american), rows, step,
           RowScale{factor, a}, table);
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
