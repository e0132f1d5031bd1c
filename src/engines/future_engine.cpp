#include "engines/future_engine.h"

#include <algorithm>
#include <cmath>

#include "common/saturate.h"
#include "common/trade_expenses.h"

namespace qv {

namespace {

// Far above any table row, small enough that a price times a count or a percentage
// stays finite.
constexpr double kMaxGrowth = 1e100;

constexpr double kMinImpliedRate = -0.5;
constexpr double kMaxImpliedRate = 0.5;

// (1 + rate) ^ life - 1 for life >= 0. A base at or below 0 is taken at its limit 0, a NaN
// rate gives no growth, and the result never exceeds kMaxGrowth.
double growth(double rate, double life) {
  if (std::isnan(rate)) return 0;
  const double base = 1 + rate > 0 ? 1 + rate : 0.0;
  const double g = std::pow(base, life) - 1;
  return g < kMaxGrowth ? g : kMaxGrowth;
}

// The rate implied by the future price f, on a grid of 1 % and then 0.1 %: for a future
// above the spot price the largest grid rate whose value does not exceed f, below it the
// smallest grid rate whose value is not below f. Needs life > 0 and carry > 0, so that the
// value rises with the rate. The coarse searches stop just past the clamp (51 %): every
// rate beyond it would be clamped to the same bound.
double walkedRate(double spot, double f, double carry, double life) {
  const auto value = [&](double r) { return spot + spot * carry * growth(r, life); };
  if (spot < f) {
    int i = 1;
    while (i <= 51 && !(value(i / 100.0) > f)) ++i;
    if (i > 51) return kMaxImpliedRate;
    int j = 10 * i;  // value(0) = spot < f ends the walk at 0 at the latest
    while (j > 0 && !(value(j / 1000.0) <= f)) --j;
    return std::min(j / 1000.0, kMaxImpliedRate);
  }
  if (spot > f) {
    // (1 + r) ^ life is only evaluated for 1 + r > 0.
    int i = -1;
    while (i >= -51 && !(value(i / 100.0) < f)) --i;
    if (i < -51) return kMinImpliedRate;
    int j = 10 * i;  // value(0) = spot > f ends the walk at 0 at the latest
    while (j < 0 && !(value(j / 1000.0) >= f)) ++j;
    return std::max(j / 1000.0, kMinImpliedRate);
  }
  return 0;
}

// The implied rate and the growth at it, so that the table need not compute it again.
struct ImpliedRate {
  double rate;
  double growth;
};

// Lives for which the values on the 0.1 % grid are known to rise with the rate (see
// impliedRate).
constexpr double kMinMonotoneLife = 0x1p-20;  // about 30 seconds
constexpr double kMaxMonotoneLife = 900;

// The same rate as walkedRate, found from a first guess in two or three growth() calls
// instead of up to 60.
//
// Why the result is the same: let v(j) be the computed value at the grid rate j / 1000,
// j = -510 ... 510. If v never falls as j rises, the walks above return, on the side of a
// future above the spot, the largest j with v(j) <= f (0.5 when even v(510) <= f), and
// below the spot the smallest j with v(j) >= f (-0.5 when even v(-510) >= f): the coarse
// walk only brackets that j, since i / 100.0 and (10 i) / 1000.0 are the same double.
// Any walk that finds that j from any starting point gives the same result.
//
// Why v never falls, for spot > 0, carry > 0 and life in [2^-20, 900]: the bases
// b = 1 + j / 1000.0 lie in [0.49, 1.51] and neighbours differ by 0.001 (to a few ulps),
// so the exact powers b^life of neighbours differ by a factor of at least
// exp(life x 0.00099 / 1.51) > 1 + 6e-10, and |life x ln b| <= 900 x 0.72 = 648 keeps
// every power a normal double. The glibc manual lists at most 1 ulp for pow in double
// (see fillRows in bond_engine.cpp); assume 2, a relative 2^-51: then the computed powers
// of two exact values a factor above 1 + 4 x 2^-52 apart keep their order. Next
// g = min(pow - 1, kMaxGrowth), spot x carry x g and spot + that: each step is a
// non-decreasing function of the one before (spot x carry > 0) followed by a rounding,
// and rounding never reverses an order.
ImpliedRate impliedRate(double spot, double f, double carry, double life) {
  if (!(spot > 0 && std::isfinite(spot) && life >= kMinMonotoneLife &&
        life <= kMaxMonotoneLife)) {
    const double rate = walkedRate(spot, f, carry, life);
    return {rate, growth(rate, life)};
  }
  const auto rateAt = [](int j) { return j / 1000.0; };
  const auto value = [&](double g) { return spot + spot * carry * g; };
  // The exact rate solves spot + spot x carry x ((1 + r)^life - 1) = f; its grid index is
  // only a starting point, so its rounding does not matter. A future below what any rate
  // reaches makes the power's base negative and the guess NaN: it starts at the bottom.
  const double exact = std::pow(1 + (f / spot - 1) / carry, 1 / life) - 1;
  double guess = exact * 1000;
  if (!(guess >= -510)) guess = -510;
  if (guess > 510) guess = 510;
  if (spot < f) {
    // value(0) = spot < f: j = 0 needs no evaluation.
    int j = guess > 0 ? static_cast<int>(guess) : 0;
    double g = j == 0 ? 0.0 : growth(rateAt(j), life);
    while (j > 0 && value(g) > f) {
      --j;
      g = j == 0 ? 0.0 : growth(rateAt(j), life);
    }
    // Here value(j) <= f; move up while the next rate's value stays within f.
    while (j < 510) {
      const double next = growth(rateAt(j + 1), life);
      if (value(next) > f) break;
      ++j;
      g = next;
    }
    // From 0.501 on (v(510) <= f included) the rate is clamped.
    if (rateAt(j) > kMaxImpliedRate) return {kMaxImpliedRate, growth(kMaxImpliedRate, life)};
    return {rateAt(j), g};
  }
  if (spot > f) {
    // value(0) = spot > f: j = 0 needs no evaluation.
    int j = guess < 0 ? -static_cast<int>(-guess) : 0;
    double g = j == 0 ? 0.0 : growth(rateAt(j), life);
    while (j < 0 && value(g) < f) {
      ++j;
      g = j == 0 ? 0.0 : growth(rateAt(j), life);
    }
    // Here value(j) >= f; move down while the next rate's value stays at or above f.
    while (j > -510) {
      const double next = growth(rateAt(j - 1), life);
      if (value(next) < f) break;
      --j;
      g = next;
    }
    if (rateAt(j) < kMinImpliedRate) return {kMinImpliedRate, growth(kMinImpliedRate, life)};
    return {rateAt(j), g};
  }
  return {0, growth(0, life)};
}

// Row i = 10 x the future at the spot price x = i x step: round(10 (x + x carry g)),
// halves to even and saturated to 32 bits.
void fillTable(FutureValuation& out, double step, double carry, double g) {
  auto& t = out.valueTable;
  t[0] = 0;
  // |row| <= 10 x (x + x |carry g|) (1 + 2^-53)^4 for the largest x = 1000 x step; below
  // 2^30 no row comes near the 32-bit limits and the rounding below is exact.
  const double largest = 10 * (1000 * step) * (1 + std::fabs(carry * g));
  if (!(largest < 0x1p30)) {  // also for a NaN carry x g
    for (int i = 1; i <= 1000; ++i) {
      const double x = i * step;
      t[i] = saturateRound<std::int32_t>(10 * (x + x * carry * g));
    }
    return;
  }
  // Adding and taking away 1.5 x 2^52 rounds any |v| < 2^51 to an integer as nearbyint
  // does in the default rounding mode (halves to even): v + 1.5 x 2^52 lies where doubles
  // are whole numbers, and 1.5 x 2^52 is even. Two rows per step let the compiler use
  // both halves of a vector register.
  constexpr double kRound = 0x1.8p52;
  for (int i = 1; i < 1000; i += 2) {
    const double x0 = i * step;
    const double x1 = (i + 1) * step;
    const double v0 = 10 * (x0 + x0 * carry * g);
    const double v1 = 10 * (x1 + x1 * carry * g);
    t[i] = static_cast<std::int32_t>((v0 + kRound) - kRound);
    t[i + 1] = static_cast<std::int32_t>((v1 + kRound) - kRound);
  }
  const double x = 1000 * step;
  t[1000] = static_cast<std::int32_t>((10 * (x + x * carry * g) + kRound) - kRound);
}

}  // namespace

FutureValuation valueFuture(const FutureInputs& in) {
  FutureValuation out;
  const double spot = in.spotPrice;
  const double life = in.life > 0 ? in.life : 0.0;  // NaN and negative: 0
  const double carry = (100 - in.discountPercent) / 100.0;
  out.rate = in.rate;
  // The growth at out.rate, as soon as a search or the fair price has it.
  double g = 0;
  bool haveGrowth = false;

  if (!in.tableOnly) {
    out.priced = true;
    out.futurePrice = in.futurePrice;
    if (in.mode == FutureCompute::interest) {
      if (life > 0 && carry > 0 && std::isfinite(in.futurePrice)) {
        const ImpliedRate implied = impliedRate(spot, in.futurePrice, carry, life);
        out.rate = implied.rate;
        g = implied.growth;
        haveGrowth = true;
      }
    } else {
      g = growth(in.rate, life);
      haveGrowth = true;
      out.futurePrice = spot + spot * carry * g;
    }
    out.expenses = tradeExpenses(out.futurePrice, in.expensesPercent, in.expensesFixed,
                                 in.expensesMinimum);
  }

  if (!haveGrowth) g = growth(out.rate, life);
  const std::uint8_t step = spot < 165 ? 1 : 10;
  out.spotStep = step;
  fillTable(out, step, carry, g);
  return out;
}

FutureInputs futureInputs(const FutureRecord& future, double rate) {
  return {future.spotPrice,       future.futurePrice,     future.discountPercent,
          future.futureComputeMode, rate,                 future.lifeUsed,
          future.shortenedLife,   future.expensesPercent, future.expensesFixed,
          future.expensesMinimum};
}

void storeFutureValuation(FutureRecord& future, const FutureValuation& v) {
  if (v.priced) {
    future.futurePrice = v.futurePrice;
    future.expenses = v.expenses;
  }
  future.futureSpotStep = v.spotStep;
  future.valueTable = v.valueTable;
}

double futureNetResult(const FutureRecord& future, double value) {
  return value - future.futurePrice - future.expenses;
}

}  // namespace qv
