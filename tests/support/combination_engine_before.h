// The combination engine as it was before it took inputs and returned results: one
// in-out record of the user's figures and the results, and a context holding the
// option and future slots, which it revalued in place. Kept unchanged as the oracle of
// combination_same_results_test; only its names moved into qv::before and its
// functions became inline.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "common/dates.h"
#include "common/saturate.h"
#include "common/trade_expenses.h"
#include "engines/bond_engine.h"
#include "engines/bond_record.h"
#include "engines/combination_engine.h"
#include "engines/future_engine.h"
#include "engines/future_record.h"
#include "engines/normal_table.h"
#include "engines/option_engine.h"
#include "engines/option_record.h"

namespace qv::before {

struct CombinationRecord {
  // inputs, clamped by the combination screen's fields
  std::int32_t shareCount = 0;                     // 0 ... 100000
  std::array<std::int32_t, 3> optionCount{};       // -10000 ... 10000, negative = written
  std::array<std::int32_t, 2> futureCount{};       // -10000 ... 10000, negative = sold
  std::array<std::int32_t, 2> bondAmount{};        // 0 ... 10000 units at the bond's price
  std::int32_t accountAmount = 0;                  // -10000000 ... 10000000, < 0 = credit
  double shareExpensesPercent = 0;                 // 0 ... 90
  std::array<double, 2> bondExpensesPercent{};     // 0 ... 90
  std::array<std::int16_t, 2> futureMarginPercent{};  // 0 ... 100
  double accountRatePercent = 0;                   // 0 ... 90, per year
  bool accountRateFixed = false;                   // true fixed, false variable
  std::int16_t whatIfVolatilityChange = 0;         // -50 ... 50 points
  double whatIfRateChange = 0;                     // -30 ... 30 percentage points
  std::int16_t whatIfWeeks = 0;                    // 0 ... maxWhatIfWeeks

  // results
  std::array<bool, kCombinationPositions> positionInUse{};
  std::int16_t maxWhatIfWeeks = 0;
  std::array<double, 3> optionExpenses{};
  std::array<double, 2> futureExpenses{};
  double shareCash = 0;                            // cash flows, money paid out < 0
  std::array<double, 3> optionCash{};
  std::array<double, 2> futureCash{};
  std::array<double, 2> bondCash{};
  std::array<double, 2> futureCost{};              // full contract value plus expenses
  double totalCashInvestment = 0;
  double costBasis = 0;                            // net profit = value + costBasis
  double accountEndValue = 0;
  std::array<double, 2> bondEndValue{};            // one unit at the end of the what-if
  // Value of the whole combination with the underlying at row i x priceStep.
  std::array<double, kCombinationRows> combinationValues{};
  double maxAbsValue = 0;
  bool whatIfComputed = false;                     // combinationValues is a what-if
  bool recalcPending = false;                      // set by the Final/Actual switch

  // Underlying price between rows of combinationValues: 1 when S (option slot 0's
  // price) lay below 165 at the last valuation, otherwise 10. The table and the
  // printout read their prices with it.
  std::uint8_t priceStep = 10;
  // Set for a future slot whose table, life or flag the combination changed since the
  // screen was entered; leaving the screen revalues exactly these.
  std::array<bool, 2> futureSlotChanged{};
};

struct CombinationContext {
  std::array<OptionRecord, 3>& optionSlots;
  LastOptionValuation& lastOption;  // updated by every option valuation
  const NormalTable& normal;
  std::array<FutureRecord, 3>& futureSlots;
  const std::array<BondRecord, 3>& bondSlots;
  Valuation finalOrActual = Valuation::final;
  Today today;
};

namespace detail {

inline constexpr int kLastRow = kCombinationRows - 1;
inline constexpr int kFutureLastRow = 1000;

// A money figure of one position beyond this is held at it, so that sums of thousands
// of positions stay finite. Only a bond with a coupon thousands of times its redemption,
// reinvested over decades, gets there.
inline constexpr double kValueLimit = 1e300;

inline double limitValue(double v) {
  if (std::isnan(v)) return 0.0;
  return std::clamp(v, -kValueLimit, kValueLimit);
}

inline bool isActual(const CombinationContext& ctx) { return ctx.finalOrActual == Valuation::actual; }

// x x 10^n rounded halves to even, the comparison key of ROUND(x, n).
inline double roundKey(double x, double scale) { return std::nearbyint(x * scale); }

inline double underlying(const CombinationContext& ctx) { return ctx.optionSlots[0].underlyingPrice; }

inline double expensesOf(double price, std::int32_t count, double percent, double fixed,
                  double minimum) {
  return tradeExpenses(price * std::abs(static_cast<double>(count)), percent, fixed, minimum);
}

// An option's rate in per cent to the engine's fraction: on the 0.1 % grid, at least
// 0.1 % (a what-if change can take it to 0 or below).
inline double optionWhatIfRate(double ratePercent) {
  const std::int32_t tenths = saturateRound<std::int32_t>(ratePercent * 10);
  return (tenths < 2 ? 1 : tenths) / 1000.0;
}

// Option row (value x 10) at the underlying price x = row x step of the combination.
// A table on the combination's grid is read directly. A table on the other grid (the
// option's price and S on either side of 165) is interpolated between its rows. Beyond
// the option's own last row its value continues along the slope of the last two rows,
// never below 0, as far as the table of option slot 0 reaches (shownLimit, the prices
// the combination's table and graph show), and is 0 further up, as the engine leaves it.
inline double optionRowAt(const OptionRecord& o, int row, int step, double shownLimit) {
  const int n = o.rowCount;
  if (o.priceStep == step && row <= n) return o.valueTable[static_cast<std::size_t>(row)];
  if (o.priceStep == 0 || n < 1) return 0.0;
  const double x = static_cast<double>(row) * step;
  const double p = x / o.priceStep;
  if (p <= n) {
    const int r = static_cast<int>(p);
    const double f = p - r;
    const double lo = o.valueTable[static_cast<std::size_t>(r)];
    if (f == 0) return lo;
    return lo + (o.valueTable[static_cast<std::size_t>(r) + 1] - lo) * f;
  }
  if (x > shownLimit) return 0.0;
  const double top = o.valueTable[static_cast<std::size_t>(n)];
  const double v = top + (top - o.valueTable[static_cast<std::size_t>(n) - 1]) * (p - n);
  return v > 0 ? v : 0.0;
}

// Future row (price x 10) at the spot price x = row x step of the combination. A table
// on the other grid is interpolated between its rows; beyond its last row the price
// grows in proportion to the spot price, as the carry rule makes it.
inline double futureRowAt(const FutureRecord& f, int row, int step) {
  if (f.futureSpotStep == step || f.futureSpotStep == 0)
    return f.valueTable[static_cast<std::size_t>(row)];
  const double p = static_cast<double>(row) * step / f.futureSpotStep;
  if (p <= kFutureLastRow) {
    const int r = static_cast<int>(p);
    const double fr = p - r;
    const double lo = r == 0 ? 0.0 : f.valueTable[static_cast<std::size_t>(r)];
    if (fr == 0) return lo;
    return lo + (f.valueTable[static_cast<std::size_t>(r) + 1] - lo) * fr;
  }
  return f.valueTable[kFutureLastRow] * (p / kFutureLastRow);
}

// The value table: shares, options, and under Actual the futures, the bonds
// at bondValue per unit and the account at accountValue, for rows 0 ... 1000.
inline void fillValueTable(CombinationRecord& c, const CombinationContext& ctx,
                    const std::array<double, 2>& bondValue, double accountValue) {
  const int step = gridStepFor(underlying(ctx));
  c.priceStep = static_cast<std::uint8_t>(step);
  const OptionRecord& first = ctx.optionSlots[0];
  const double shownLimit = static_cast<double>(first.rowCount) * first.priceStep;
  const bool actual = isActual(ctx);
  const double bond0 = limitValue(bondValue[0]), bond1 = limitValue(bondValue[1]);
  const double account = limitValue(accountValue);

  double maxAbs = 0;
  for (int i = 0; i <= kLastRow; ++i) {
    double v = static_cast<double>(c.shareCount) * i * step;
    for (int j = 0; j < 3; ++j)
      if (c.positionInUse[j] && c.optionCount[j] != 0)
        v += c.optionCount[j] * optionRowAt(ctx.optionSlots[j], i, step, shownLimit) / 10;
    if (actual) {
      for (int k = 0; k < 2; ++k)
        if (c.positionInUse[3 + k] && c.futureCount[k] != 0)
          v += c.futureCount[k] * futureRowAt(ctx.futureSlots[k], i, step) / 10;
      if (c.positionInUse[5]) v += c.bondAmount[0] * bond0;
      if (c.positionInUse[6]) v += c.bondAmount[1] * bond1;
      v += account;
    }
    v = limitValue(v);
    c.combinationValues[static_cast<std::size_t>(i)] = v;
    maxAbs = std::max(maxAbs, std::abs(v));
  }
  c.maxAbsValue = maxAbs;
}

inline void markFutureChanged(CombinationRecord& c, int k) { c.futureSlotChanged[k] = true; }

// Gives future slot k its full life back; marks the slot when that changed anything.
inline void resetFutureLife(CombinationRecord& c, FutureRecord& f, int k) {
  if (f.shortenedLife || f.lifeUsed != f.remainingLife) markFutureChanged(c, k);
  f.shortenedLife = false;
  f.lifeUsed = f.remainingLife;
}

inline void valueFutureFullLife(CombinationRecord& c, CombinationContext& ctx, int k) {
  FutureRecord& f = ctx.futureSlots[k];
  f.shortenedLife = false;
  f.lifeUsed = f.remainingLife;
  storeFutureValuation(f, valueFuture(futureInputs(f, f.interestRate)));
  markFutureChanged(c, k);
}

inline void valueOptionImplied(CombinationContext& ctx, int j) {
  OptionRecord& o = ctx.optionSlots[j];
  o.volatilityGiven = false;
  const OptionInputs in = optionInputs(o, false, optionRateFromPercent(o.interestRate));
  const OptionValuation v = valueOption(in, ctx.normal, ctx.today);
  noteOptionValuation(ctx.lastOption, in, v);
  storeOptionTable(o, v);
}

// Value of one unit of bond b at the end of the what-if period, with the rate moved by
// whatIfRateChange and the coupon income of the period.
inline double bondEndValueOf(const BondRecord& bond, const CombinationRecord& c) {
  const double L = bond.remainingLife - c.whatIfWeeks / 52.0;
  const double base = bond.bondComputeMode == BondCompute::fairValue ? bond.marketRate : bond.bondYield;
  double y = base + c.whatIfRateChange / 100;
  if (!(y > 0.001)) y = 0.001;
  const double R = bond.redemption;
  const double cr = bond.couponPerYear / R;
  const AnnuityFactors f = annuityFactors(y, L);
  const double P = cr * f.annuity * 100 + 100 / f.growth;
  double V = P / 100 * R;
  if (bond.couponPerYear > 0) {
    const double t = c.whatIfWeeks / 52.0;
    if (c.whatIfWeeks <= 52) {
      V = V + t * bond.couponPerYear;
    } else {
      const double s = t * bond.couponPerYear;
      const double k = R * std::pow(1 + cr, t) - R;
      V = V + s + (k - s) * ((y + base) * 0.5) / cr;
    }
  }
  return limitValue(V);
}

}  // namespace detail

using namespace detail;

inline PositionFaults checkPositions(CombinationRecord& c, const CombinationContext& ctx) {
  PositionFaults faults{};
  const OptionRecord& first = ctx.optionSlots[0];
  const double sKey = roundKey(first.underlyingPrice, 10);
  const double divKey = roundKey(first.dividend, 100);

  for (int j = 0; j < 3; ++j) {
    const OptionRecord& o = ctx.optionSlots[j];
    PositionFault& f = faults[j];
    f.wrongUnderlyingPrice = roundKey(o.underlyingPrice, 10) != sKey;
    f.wrongDividend = roundKey(o.dividend, 100) != divKey;
    f.noRemainingLife = !(o.remainingLife > 0);
    c.positionInUse[j] = !f.any();
  }

  for (int p = 3; p < kCombinationPositions; ++p) c.positionInUse[p] = false;
  if (!isActual(ctx)) return faults;

  for (int k = 0; k < 2; ++k) {
    const FutureRecord& fu = ctx.futureSlots[k];
    PositionFault& f = faults[3 + k];
    f.wrongUnderlyingPrice = roundKey(fu.spotPrice, 10) != sKey;
    f.noRemainingLife = !(fu.lifeUsed > 0);
    c.positionInUse[3 + k] = !f.any();
  }
  for (int b = 0; b < 2; ++b) {
    PositionFault& f = faults[5 + b];
    f.noRemainingLife = !(ctx.bondSlots[b].lifeUsed > 0);
    c.positionInUse[5 + b] = !f.any();
  }
  return faults;
}

inline void refreshCombinationCash(CombinationRecord& c, const CombinationContext& ctx) {
  const double S = underlying(ctx);
  const bool actual = isActual(ctx);

  c.shareCash = limitValue(-static_cast<double>(c.shareCount) * S *
                           (c.shareExpensesPercent / 100 + 1));
  double total = c.shareCash;

  for (int j = 0; j < 3; ++j) {
    if (!c.positionInUse[j]) continue;
    const OptionRecord& o = ctx.optionSlots[j];
    const std::int32_t n = c.optionCount[j];
    const double W = o.warrantPrice;
    c.optionExpenses[j] = limitValue(
        expensesOf(W, n, o.expensesPercent, o.expensesFixed, o.expensesMinimum));
    c.optionCash[j] = n == 0 ? 0.0 : limitValue(-(n * W + c.optionExpenses[j]));
    total += c.optionCash[j];
  }

  if (actual) {
    for (int k = 0; k < 2; ++k) {
      if (!c.positionInUse[3 + k]) continue;
      const FutureRecord& f = ctx.futureSlots[k];
      const std::int32_t n = c.futureCount[k];
      const double F = f.futurePrice;
      c.futureExpenses[k] = limitValue(
          expensesOf(F, n, f.expensesPercent, f.expensesFixed, f.expensesMinimum));
      if (n == 0) {
        c.futureCost[k] = 0;
        c.futureCash[k] = 0;
      } else {
        c.futureCost[k] = limitValue(-(n * F + c.futureExpenses[k]));
        c.futureCash[k] = limitValue(
            -(std::abs(static_cast<double>(n)) * F * c.futureMarginPercent[k] / 100 +
              c.futureExpenses[k]));
      }
      total += c.futureCash[k];
    }
    for (int b = 0; b < 2; ++b) {
      if (!c.positionInUse[5 + b]) continue;
      c.bondCash[b] = limitValue(-static_cast<double>(c.bondAmount[b]) *
                                 ctx.bondSlots[b].bondPrice *
                                 (c.bondExpensesPercent[b] / 100 + 1));
      total += c.bondCash[b];
    }
    total -= c.accountAmount;
  }
  c.totalCashInvestment = total;
  c.costBasis = total;
  if (!actual) return;
  // The futures count at their full contract value instead of their margin.
  for (int k = 0; k < 2; ++k)
    if (c.positionInUse[3 + k]) c.costBasis += c.futureCost[k] - c.futureCash[k];

  double m = 100;
  for (int j = 0; j < 3; ++j)
    if (c.positionInUse[j] && c.optionCount[j] != 0)
      m = std::min(m, ctx.optionSlots[j].remainingLife);
  for (int k = 0; k < 2; ++k)
    if (c.positionInUse[3 + k] && c.futureCount[k] != 0)
      m = std::min(m, ctx.futureSlots[k].remainingLife);
  for (int b = 0; b < 2; ++b)
    if (c.positionInUse[5 + b] && c.bondAmount[b] >= 1)
      m = std::min(m, ctx.bondSlots[b].lifeUsed);
  if (!(m > 0)) m = 0;
  c.maxWhatIfWeeks = saturateCast<std::int16_t>(std::floor(m * 52));
  c.whatIfWeeks = std::clamp<std::int16_t>(c.whatIfWeeks, 0, c.maxWhatIfWeeks);
}

inline void valueCombination(CombinationRecord& c, CombinationContext& ctx) {
  c.whatIfComputed = false;
  if (isActual(ctx)) {
    const double sKey = roundKey(underlying(ctx), 10);
    for (int k = 0; k < 2; ++k)
      if (roundKey(ctx.futureSlots[k].spotPrice, 10) == sKey)
        resetFutureLife(c, ctx.futureSlots[k], k);
  }
  checkPositions(c, ctx);

  if (!isActual(ctx)) {
    for (int j = 0; j < 3; ++j) {
      if (!c.positionInUse[j]) continue;
      OptionRecord& o = ctx.optionSlots[j];
      o.volatilityGiven = true;
      OptionInputs in = optionInputs(o, true, ctx.lastOption.rate);
      in.volatilityPercent = ctx.lastOption.volatilityPercent;
      in.shorteningWeeks = 10000;  // no life left: intrinsic values
      storeOptionTable(o, valueOption(in, ctx.normal, ctx.today));
    }
  } else {
    for (int j = 0; j < 3; ++j)
      if (c.positionInUse[j] && c.optionCount[j] != 0) valueOptionImplied(ctx, j);
    for (int k = 0; k < 2; ++k)
      if (c.positionInUse[3 + k] && c.futureCount[k] != 0) valueFutureFullLife(c, ctx, k);
  }

  std::array<double, 2> bondValue{};
  for (int b = 0; b < 2; ++b) bondValue[b] = ctx.bondSlots[b].bondPrice;
  fillValueTable(c, ctx, bondValue, c.accountAmount);
  c.recalcPending = false;
}

inline void valueCombinationWhatIf(CombinationRecord& c, CombinationContext& ctx) {
  if (!isActual(ctx)) return;
  c.whatIfComputed = true;
  const double weeks = c.whatIfWeeks;

  for (int j = 0; j < 3; ++j) {
    if (!c.positionInUse[j] || c.optionCount[j] == 0) continue;
    OptionRecord& o = ctx.optionSlots[j];
    o.volatilityGiven = true;
    OptionInputs in = optionInputs(o, true, optionWhatIfRate(o.interestRate + c.whatIfRateChange));
    in.shorteningWeeks = c.whatIfWeeks;
    const std::int32_t vol = o.impliedVolatility + c.whatIfVolatilityChange;
    in.volatilityPercent = vol < 1 ? 0 : vol;
    const OptionValuation v = valueOption(in, ctx.normal, ctx.today);
    noteOptionValuation(ctx.lastOption, in, v);
    storeOptionTable(o, v);
  }

  for (int k = 0; k < 2; ++k) {
    if (!c.positionInUse[3 + k] || c.futureCount[k] == 0) continue;
    FutureRecord& f = ctx.futureSlots[k];
    f.shortenedLife = true;
    const double life = f.remainingLife - weeks / 52;
    f.lifeUsed = life > 0 ? life : 0.0;
    const double rate = f.interestRate + c.whatIfRateChange / 100;
    storeFutureValuation(f, valueFuture(futureInputs(f, rate)));
    markFutureChanged(c, k);
  }

  if (c.whatIfWeeks > 0 && c.accountAmount != 0) {
    const double r = c.accountRateFixed
                         ? c.accountRatePercent / 100
                         : (2 * c.accountRatePercent + c.whatIfRateChange) / 200;
    c.accountEndValue = limitValue(c.accountAmount * std::pow(1 + r, weeks / 52));
  } else {
    c.accountEndValue = c.accountAmount;
  }

  for (int b = 0; b < 2; ++b) {
    c.bondEndValue[b] = 0;
    if (c.bondAmount[b] >= 1) c.bondEndValue[b] = bondEndValueOf(ctx.bondSlots[b], c);
  }

  fillValueTable(c, ctx, c.bondEndValue, c.accountEndValue);
}

inline void restoreWhatIf(CombinationRecord& c, CombinationContext& ctx) {
  c.whatIfVolatilityChange = 0;
  c.whatIfRateChange = 0;
  c.whatIfWeeks = 0;
  for (int k = 0; k < 2; ++k) resetFutureLife(c, ctx.futureSlots[k], k);
  valueCombination(c, ctx);
}

inline void restoreSlotValuations(CombinationRecord& c, CombinationContext& ctx) {
  for (int j = 0; j < 3; ++j)
    if (c.positionInUse[j]) valueOptionImplied(ctx, j);
  for (int k = 0; k < 2; ++k) {
    if (!c.futureSlotChanged[k]) continue;
    valueFutureFullLife(c, ctx, k);
    c.futureSlotChanged[k] = false;
  }
}

}  // namespace qv::before
