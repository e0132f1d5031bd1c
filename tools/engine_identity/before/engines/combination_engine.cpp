#include "engines/combination_engine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/saturate.h"
#include "common/trade_expenses.h"
#include "engines/bond_engine.h"
#include "engines/future_engine.h"
#include "engines/option_engine.h"

namespace qv {

namespace {

constexpr int kLastRow = kCombinationRows - 1;
constexpr int kFutureLastRow = 1000;

// A money figure of one position beyond this is held at it, so that sums of thousands
// of positions stay finite. Only a bond with a coupon thousands of times its redemption,
// reinvested over decades, gets there.
constexpr double kValueLimit = 1e300;

double limitValue(double v) {
  if (std::isnan(v)) return 0.0;
  return std::clamp(v, -kValueLimit, kValueLimit);
}

bool isActual(const CombinationContext& ctx) { return ctx.finalOrActual == Valuation::actual; }

// x x 10^n rounded halves to even, the comparison key of ROUND(x, n).
double roundKey(double x, double scale) { return std::nearbyint(x * scale); }

double underlying(const CombinationContext& ctx) { return ctx.optionSlots[0].underlyingPrice; }

double expensesOf(double price, std::int32_t count, double percent, double fixed,
                  double minimum) {
  return tradeExpenses(price * std::abs(static_cast<double>(count)), percent, fixed, minimum);
}

// An option's what-if rate from its rate and the change, both in per cent, to the
// engine's fraction: on the 0.1 % grid, at least 0.1 % (a what-if change can take it to
// 0 or below).
double optionWhatIfRate(double ratePercent, double changePercent) {
  const std::int32_t tenths = saturateRound<std::int32_t>((ratePercent + changePercent) * 10);
  return (tenths < 2 ? 1 : tenths) / 1000.0;
}

// The value table of an option as the combination reads it: the slot's, or the one a
// valuation of this run gave it.
struct OptionTableView {
  const std::int32_t* rows;
  int rowCount;
  int priceStep;
};

OptionTableView optionTable(const OptionRecord& o, const OptionSlotUpdate& u) {
  if (u.valued)
    return {u.valuation.valueTable.data(), u.valuation.rowCount, u.valuation.priceStep};
  return {o.valueTable.data(), o.rowCount, o.priceStep};
}

// Option row (value x 10) at the underlying price x = row x step of the combination.
// A table on the combination's grid is read directly. A table on the other grid (the
// option's price and S on either side of 165) is interpolated between its rows. Beyond
// the option's own last row its value continues along the slope of the last two rows,
// never below 0, as far as the table of option slot 0 reaches (shownLimit, the prices
// the combination's table and graph show), and is 0 further up, as the engine leaves it.
double optionRowAt(const OptionTableView& o, int row, int step, double shownLimit) {
  const int n = o.rowCount;
  if (o.priceStep == step && row <= n) return o.rows[row];
  if (o.priceStep == 0 || n < 1) return 0.0;
  const double x = static_cast<double>(row) * step;
  const double p = x / o.priceStep;
  if (p <= n) {
    const int r = static_cast<int>(p);
    const double f = p - r;
    const double lo = o.rows[r];
    if (f == 0) return lo;
    return lo + (o.rows[r + 1] - lo) * f;
  }
  if (x > shownLimit) return 0.0;
  const double top = o.rows[n];
  const double v = top + (top - o.rows[n - 1]) * (p - n);
  return v > 0 ? v : 0.0;
}

// The value table of a future as the combination reads it.
struct FutureTableView {
  const std::int32_t* rows;
  int spotStep;
};

FutureTableView futureTable(const FutureRecord& f, const FutureSlotUpdate& u) {
  if (u.valued) return {u.valuation.valueTable.data(), u.valuation.spotStep};
  return {f.valueTable.data(), f.futureSpotStep};
}

// Future row (price x 10) at the spot price x = row x step of the combination. A table
// on the other grid is interpolated between its rows; beyond its last row the price
// grows in proportion to the spot price, as the carry rule makes it.
double futureRowAt(const FutureTableView& f, int row, int step) {
  if (f.spotStep == step || f.spotStep == 0) return f.rows[row];
  const double p = static_cast<double>(row) * step / f.spotStep;
  if (p <= kFutureLastRow) {
    const int r = static_cast<int>(p);
    const double fr = p - r;
    const double lo = r == 0 ? 0.0 : f.rows[r];
    if (fr == 0) return lo;
    return lo + (f.rows[r + 1] - lo) * fr;
  }
  return f.rows[kFutureLastRow] * (p / kFutureLastRow);
}

// The value table: shares, options, and under Actual the futures, the bonds
// at bondValue per unit and the account at accountValue, for rows 0 ... 1000. The
// option and future tables are the slots' as the updates leave them.
void fillValueTable(CombinationTable& t, const CombinationInputs& in, const PositionsInUse& inUse,
                    const CombinationContext& ctx, const SlotUpdates& u,
                    const std::array<double, 2>& bondValue, double accountValue) {
  const int step = gridStepFor(underlying(ctx));
  t.priceStep = static_cast<std::uint8_t>(step);
  std::array<OptionTableView, 3> options{};
  for (int j = 0; j < 3; ++j) options[j] = optionTable(ctx.optionSlots[j], u.options[j]);
  std::array<FutureTableView, 2> futures{};
  for (int k = 0; k < 2; ++k) futures[k] = futureTable(ctx.futureSlots[k], u.futures[k]);
  const double shownLimit = static_cast<double>(options[0].rowCount) * options[0].priceStep;
  const bool actual = isActual(ctx);
  const double bond0 = limitValue(bondValue[0]), bond1 = limitValue(bondValue[1]);
  const double account = limitValue(accountValue);

  double maxAbs = 0;
  for (int i = 0; i <= kLastRow; ++i) {
    double v = static_cast<double>(in.shareCount) * i * step;
    for (int j = 0; j < 3; ++j)
      if (inUse[j] && in.optionCount[j] != 0)
        v += in.optionCount[j] * optionRowAt(options[j], i, step, shownLimit) / 10;
    if (actual) {
      for (int k = 0; k < 2; ++k)
        if (inUse[3 + k] && in.futureCount[k] != 0)
          v += in.futureCount[k] * futureRowAt(futures[k], i, step) / 10;
      if (inUse[5]) v += in.bondAmount[0] * bond0;
      if (inUse[6]) v += in.bondAmount[1] * bond1;
      v += account;
    }
    v = limitValue(v);
    t.combinationValues[static_cast<std::size_t>(i)] = v;
    maxAbs = std::max(maxAbs, std::abs(v));
  }
  t.maxAbsValue = maxAbs;
}

bool shortenedLifeOf(const FutureRecord& f, const FutureSlotUpdate& u) {
  return u.lifeSet ? u.shortenedLife : f.shortenedLife;
}
double lifeUsedOf(const FutureRecord& f, const FutureSlotUpdate& u) {
  return u.lifeSet ? u.lifeUsed : f.lifeUsed;
}

void setFutureLife(FutureSlotUpdate& u, bool shortened, double lifeUsed) {
  u.lifeSet = true;
  u.shortenedLife = shortened;
  u.lifeUsed = lifeUsed;
}

// Gives future slot k its full life back; marks the slot when that changed anything.
void resetFutureLife(const FutureRecord& f, FutureSlotUpdate& u) {
  if (shortenedLifeOf(f, u) || lifeUsedOf(f, u) != f.remainingLife) u.changed = true;
  setFutureLife(u, false, f.remainingLife);
}

void valueFutureFullLife(const FutureRecord& f, FutureSlotUpdate& u) {
  setFutureLife(u, false, f.remainingLife);
  FutureInputs in = futureInputs(f, f.interestRate);
  in.life = f.remainingLife;
  in.tableOnly = false;
  u.valuation = valueFuture(in);
  u.valued = true;
  u.changed = true;
}

void valueOptionSlot(const OptionInputs& in, const CombinationContext& ctx, SlotUpdates& u,
                     int j, bool note) {
  OptionSlotUpdate& o = u.options[j];
  o.valuation = valueOption(in, ctx.normal, ctx.today);
  o.valued = true;
  o.volatilityGiven = in.volatilityGiven;
  if (!note) return;
  noteOptionValuation(u.lastOption, in, o.valuation);
  u.optionValued = true;
}

// The slot's own rate converted at the call, as every option valuation takes it.
void valueOptionImplied(const CombinationContext& ctx, SlotUpdates& u, int j) {
  const OptionRecord& o = ctx.optionSlots[j];
  valueOptionSlot(optionInputs(o, false, optionRateFromPercent(o.interestRate)), ctx, u, j,
                  true);
}

// Value of one unit of bond b at the end of the what-if period, with the rate moved by
// whatIfRateChange and the coupon income of the period.
double bondEndValueOf(const BondRecord& bond, const CombinationInputs& in) {
  const double L = bond.remainingLife - in.whatIfWeeks / 52.0;
  const double base = bond.bondComputeMode == BondCompute::fairValue ? bond.marketRate : bond.bondYield;
  double y = base + in.whatIfRateChange;
  if (!(y > 0.001)) y = 0.001;
  const double R = bond.redemption;
  const double cr = bond.couponPerYear / R;
  const AnnuityFactors f = annuityFactors(y, L);
  const double P = cr * f.annuity * 100 + 100 / f.growth;
  double V = P / 100 * R;
  if (bond.couponPerYear > 0) {
    const double t = in.whatIfWeeks / 52.0;
    if (in.whatIfWeeks <= 52) {
      V = V + t * bond.couponPerYear;
    } else {
      const double s = t * bond.couponPerYear;
      const double k = R * std::pow(1 + cr, t) - R;
      V = V + s + (k - s) * ((y + base) * 0.5) / cr;
    }
  }
  return limitValue(V);
}

// The checks with the futures' lives as given (the slots' or those a valuation set).
PositionCheck checkWithLives(const CombinationContext& ctx,
                             const std::array<double, 2>& futureLifeUsed) {
  PositionCheck check;
  const OptionRecord& first = ctx.optionSlots[0];
  const double sKey = roundKey(first.underlyingPrice, 10);
  const double divKey = roundKey(first.dividend, 100);

  for (int j = 0; j < 3; ++j) {
    const OptionRecord& o = ctx.optionSlots[j];
    PositionFault& f = check.faults[j];
    f.wrongUnderlyingPrice = roundKey(o.underlyingPrice, 10) != sKey;
    f.wrongDividend = roundKey(o.dividend, 100) != divKey;
    f.noRemainingLife = !(o.remainingLife > 0);
    check.inUse[j] = !f.any();
  }

  if (!isActual(ctx)) return check;

  for (int k = 0; k < 2; ++k) {
    const FutureRecord& fu = ctx.futureSlots[k];
    PositionFault& f = check.faults[3 + k];
    f.wrongUnderlyingPrice = roundKey(fu.spotPrice, 10) != sKey;
    f.noRemainingLife = !(futureLifeUsed[k] > 0);
    check.inUse[3 + k] = !f.any();
  }
  for (int b = 0; b < 2; ++b) {
    PositionFault& f = check.faults[5 + b];
    f.noRemainingLife = !(ctx.bondSlots[b].lifeUsed > 0);
    check.inUse[5 + b] = !f.any();
  }
  return check;
}

// GO on top of the slot updates already made (RESTORE's lives).
void valueInto(CombinationValuation& v, const CombinationInputs& in,
               const CombinationContext& ctx) {
  SlotUpdates& u = v.slotUpdates;
  if (isActual(ctx)) {
    const double sKey = roundKey(underlying(ctx), 10);
    for (int k = 0; k < 2; ++k)
      if (roundKey(ctx.futureSlots[k].spotPrice, 10) == sKey)
        resetFutureLife(ctx.futureSlots[k], u.futures[k]);
  }
  std::array<double, 2> lives{};
  for (int k = 0; k < 2; ++k) lives[k] = lifeUsedOf(ctx.futureSlots[k], u.futures[k]);
  v.inUse = checkWithLives(ctx, lives).inUse;

  if (!isActual(ctx)) {
    for (int j = 0; j < 3; ++j) {
      if (!v.inUse[j]) continue;
      OptionInputs oi = optionInputs(ctx.optionSlots[j], true, ctx.lastOption.rate);
      oi.volatilityPercent = ctx.lastOption.volatilityPercent;
      oi.shorteningWeeks = 10000;  // no life left: intrinsic values
      valueOptionSlot(oi, ctx, u, j, false);
    }
  } else {
    for (int j = 0; j < 3; ++j)
      if (v.inUse[j] && in.optionCount[j] != 0) valueOptionImplied(ctx, u, j);
    for (int k = 0; k < 2; ++k)
      if (v.inUse[3 + k] && in.futureCount[k] != 0)
        valueFutureFullLife(ctx.futureSlots[k], u.futures[k]);
  }

  std::array<double, 2> bondValue{};
  for (int b = 0; b < 2; ++b) bondValue[b] = ctx.bondSlots[b].bondPrice;
  fillValueTable(v.table, in, v.inUse, ctx, u, bondValue, in.accountAmount);
}

}  // namespace

CombinationInputs combinationInputs(const CombinationEntries& e,
                                    const std::array<OptionRecord, 3>& optionSlots) {
  CombinationInputs in;
  in.shareCount = e.shareCount;
  in.optionCount = e.optionCount;
  in.futureCount = e.futureCount;
  in.bondAmount = e.bondAmount;
  in.accountAmount = e.accountAmount;
  in.shareExpensesPercent = e.shareExpensesPercent;
  in.bondExpensesPercent = e.bondExpensesPercent;
  in.futureMarginPercent = e.futureMarginPercent;
  in.whatIfVolatilityChange = e.whatIfVolatilityChange;
  in.whatIfWeeks = e.whatIfWeeks;
  // The per-cent entries become fractions here, each by the operations the valuation
  // has always used on them: (2 p + c) / 200 and the option rates rounded from the per-cent
  // sum give other bits than the same sums of fractions would, so they are formed from the
  // per-cent figures before the division.
  in.whatIfRateChange = e.whatIfRateChange / 100;
  in.accountWhatIfRate = e.accountRateFixed
                             ? e.accountRatePercent / 100
                             : (2 * e.accountRatePercent + e.whatIfRateChange) / 200;
  for (int j = 0; j < 3; ++j)
    in.optionWhatIfRate[j] = optionWhatIfRate(optionSlots[j].interestRate, e.whatIfRateChange);
  return in;
}

PositionCheck checkPositions(const CombinationContext& ctx) {
  return checkWithLives(ctx, {ctx.futureSlots[0].lifeUsed, ctx.futureSlots[1].lifeUsed});
}

CashRefresh refreshCombinationCash(const CombinationInputs& in, const PositionsInUse& inUse,
                                   const CombinationCash& last, const CombinationContext& ctx) {
  CashRefresh r{last, in.whatIfWeeks};
  CombinationCash& c = r.cash;
  const double S = underlying(ctx);
  const bool actual = isActual(ctx);

  c.shareCash = limitValue(-static_cast<double>(in.shareCount) * S *
                           (in.shareExpensesPercent / 100 + 1));
  double total = c.shareCash;

  for (int j = 0; j < 3; ++j) {
    if (!inUse[j]) continue;
    const OptionRecord& o = ctx.optionSlots[j];
    const std::int32_t n = in.optionCount[j];
    const double W = o.warrantPrice;
    c.optionExpenses[j] = limitValue(
        expensesOf(W, n, o.expensesPercent, o.expensesFixed, o.expensesMinimum));
    c.optionCash[j] = n == 0 ? 0.0 : limitValue(-(n * W + c.optionExpenses[j]));
    total += c.optionCash[j];
  }

  if (actual) {
    for (int k = 0; k < 2; ++k) {
      if (!inUse[3 + k]) continue;
      const FutureRecord& f = ctx.futureSlots[k];
      const std::int32_t n = in.futureCount[k];
      const double F = f.futurePrice;
      c.futureExpenses[k] = limitValue(
          expensesOf(F, n, f.expensesPercent, f.expensesFixed, f.expensesMinimum));
      if (n == 0) {
        c.futureCost[k] = 0;
        c.futureCash[k] = 0;
      } else {
        c.futureCost[k] = limitValue(-(n * F + c.futureExpenses[k]));
        c.futureCash[k] = limitValue(
            -(std::abs(static_cast<double>(n)) * F * in.futureMarginPercent[k] / 100 +
              c.futureExpenses[k]));
      }
      total += c.futureCash[k];
    }
    for (int b = 0; b < 2; ++b) {
      if (!inUse[5 + b]) continue;
      c.bondCash[b] = limitValue(-static_cast<double>(in.bondAmount[b]) *
                                 ctx.bondSlots[b].bondPrice *
                                 (in.bondExpensesPercent[b] / 100 + 1));
      total += c.bondCash[b];
    }
    total -= in.accountAmount;
  }
  c.totalCashInvestment = total;
  c.costBasis = total;
  if (!actual) return r;
  // The futures count at their full contract value instead of their margin.
  for (int k = 0; k < 2; ++k)
    if (inUse[3 + k]) c.costBasis += c.futureCost[k] - c.futureCash[k];

  double m = 100;
  for (int j = 0; j < 3; ++j)
    if (inUse[j] && in.optionCount[j] != 0) m = std::min(m, ctx.optionSlots[j].remainingLife);
  for (int k = 0; k < 2; ++k)
    if (inUse[3 + k] && in.futureCount[k] != 0) m = std::min(m, ctx.futureSlots[k].remainingLife);
  for (int b = 0; b < 2; ++b)
    if (inUse[5 + b] && in.bondAmount[b] >= 1) m = std::min(m, ctx.bondSlots[b].lifeUsed);
  if (!(m > 0)) m = 0;
  c.maxWhatIfWeeks = saturateCast<std::int16_t>(std::floor(m * 52));
  r.whatIfWeeks = std::clamp<std::int16_t>(in.whatIfWeeks, 0, c.maxWhatIfWeeks);
  return r;
}

CombinationValuation valueCombination(const CombinationInputs& in, const CombinationContext& ctx) {
  CombinationValuation v;
  valueInto(v, in, ctx);
  return v;
}

std::optional<WhatIfValuation> valueCombinationWhatIf(const CombinationInputs& in,
                                                      const PositionsInUse& inUse,
                                                      const CombinationContext& ctx) {
  if (!isActual(ctx)) return std::nullopt;
  std::optional<WhatIfValuation> result(std::in_place);
  WhatIfValuation& w = *result;
  SlotUpdates& u = w.slotUpdates;
  const double weeks = in.whatIfWeeks;

  for (int j = 0; j < 3; ++j) {
    if (!inUse[j] || in.optionCount[j] == 0) continue;
    const OptionRecord& o = ctx.optionSlots[j];
    OptionInputs oi = optionInputs(o, true, in.optionWhatIfRate[j]);
    oi.shorteningWeeks = in.whatIfWeeks;
    const std::int32_t vol = o.impliedVolatility + in.whatIfVolatilityChange;
    oi.volatilityPercent = vol < 1 ? 0 : vol;
    valueOptionSlot(oi, ctx, u, j, true);
  }

  for (int k = 0; k < 2; ++k) {
    if (!inUse[3 + k] || in.futureCount[k] == 0) continue;
    const FutureRecord& f = ctx.futureSlots[k];
    FutureSlotUpdate& fu = u.futures[k];
    const double life = f.remainingLife - weeks / 52;
    setFutureLife(fu, true, life > 0 ? life : 0.0);
    FutureInputs fi = futureInputs(f, f.interestRate + in.whatIfRateChange);
    fi.life = fu.lifeUsed;
    fi.tableOnly = true;
    fu.valuation = valueFuture(fi);
    fu.valued = true;
    fu.changed = true;
  }

  CombinationEndValues& e = w.endValues;
  if (in.whatIfWeeks > 0 && in.accountAmount != 0) {
    e.accountEndValue =
        limitValue(in.accountAmount * std::pow(1 + in.accountWhatIfRate, weeks / 52));
  } else {
    e.accountEndValue = in.accountAmount;
  }

  for (int b = 0; b < 2; ++b) {
    e.bondEndValue[b] = 0;
    if (in.bondAmount[b] >= 1) e.bondEndValue[b] = bondEndValueOf(ctx.bondSlots[b], in);
  }

  fillValueTable(w.table, in, inUse, ctx, u, e.bondEndValue, e.accountEndValue);
  return result;
}

CombinationValuation restoreWhatIf(const CombinationInputs& in, const CombinationContext& ctx) {
  CombinationValuation v;
  for (int k = 0; k < 2; ++k) resetFutureLife(ctx.futureSlots[k], v.slotUpdates.futures[k]);
  valueInto(v, in, ctx);
  return v;
}

SlotUpdates restoreSlotValuations(const PositionsInUse& inUse,
                                  const std::array<bool, 2>& futureSlotChanged,
                                  const CombinationContext& ctx) {
  SlotUpdates u;
  for (int j = 0; j < 3; ++j)
    if (inUse[j]) valueOptionImplied(ctx, u, j);
  for (int k = 0; k < 2; ++k)
    if (futureSlotChanged[k]) valueFutureFullLife(ctx.futureSlots[k], u.futures[k]);
  return u;
}

void storeSlotUpdates(const SlotUpdates& u, std::array<OptionRecord, 3>& optionSlots,
                      LastOptionValuation& lastOption, std::array<FutureRecord, 3>& futureSlots,
                      std::array<bool, 2>& futureSlotChanged) {
  for (int j = 0; j < 3; ++j) {
    const OptionSlotUpdate& o = u.options[j];
    if (!o.valued) continue;
    optionSlots[j].volatilityGiven = o.volatilityGiven;
    storeOptionTable(optionSlots[j], o.valuation);
  }
  if (u.optionValued) lastOption = u.lastOption;
  for (int k = 0; k < 2; ++k) {
    const FutureSlotUpdate& f = u.futures[k];
    FutureRecord& slot = futureSlots[k];
    if (f.lifeSet) {
      slot.shortenedLife = f.shortenedLife;
      slot.lifeUsed = f.lifeUsed;
    }
    if (f.valued) storeFutureValuation(slot, f.valuation);
    if (f.changed) futureSlotChanged[k] = true;
  }
}

void storeCombinationValuation(CombinationRecord& c, const CombinationValuation& v) {
  c.positionInUse = v.inUse;
  static_cast<CombinationTable&>(c) = v.table;
  c.valued = true;
  c.whatIfComputed = false;
  c.recalcPending = false;
}

void storeWhatIfValuation(CombinationRecord& c, const WhatIfValuation& v) {
  static_cast<CombinationTable&>(c) = v.table;
  static_cast<CombinationEndValues&>(c) = v.endValues;
  c.valued = true;
  c.whatIfComputed = true;
}

void storeRestoredValuation(CombinationRecord& c, const CombinationValuation& v) {
  c.whatIfVolatilityChange = 0;
  c.whatIfRateChange = 0;
  c.whatIfWeeks = 0;
  storeCombinationValuation(c, v);
}

void storeCombinationCash(CombinationRecord& c, const CashRefresh& r) {
  static_cast<CombinationCash&>(c) = r.cash;
  c.whatIfWeeks = r.whatIfWeeks;
}

}  // namespace qv
