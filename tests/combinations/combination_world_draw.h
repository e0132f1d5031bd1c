// Random combination worlds: three option, future and bond slots valued as their screens
// value them (now and then left as no valuation leaves them), the combination's entries
// within the fields' limits or beyond them, and the results an earlier run left in the
// record. Used by the engine's comparison test and by the identity check in tools/.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "combination_fixture.h"

namespace qv::test {

class Draw {
 public:
  explicit Draw(std::uint64_t seed) : gen_(seed) {}
  double real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(gen_); }
  int whole(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen_); }
  bool chance(double p) { return real(0, 1) < p; }
  // On the grid of a field with `decimals` places, as the screens enter figures.
  double grid(double lo, double hi, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(real(lo, hi) * scale) / scale;
  }

 private:
  std::mt19937_64 gen_;
};

inline void randomMaturity(Draw& d, std::int16_t& day, std::int16_t& month, std::int16_t& year,
                    std::int16_t todayYear) {
  day = static_cast<std::int16_t>(d.whole(1, 31));
  month = static_cast<std::int16_t>(d.whole(1, 12));
  // Now and then in the past: no life left.
  year = static_cast<std::int16_t>(todayYear + d.whole(d.chance(0.1) ? -3 : 0, d.chance(0.1) ? 150 : 3));
}

// Mostly S to the tenth, so that the positions pass the checks; now and then a price that
// rounds away from it, or any price at all.
inline double nearS(Draw& d, double S) {
  if (d.chance(0.1)) return d.chance(0.2) ? 0.0 : d.grid(1, 9999, 1);
  if (d.chance(0.1)) return S + (d.chance(0.5) ? 0.06 : -0.06);
  return std::round(S * 10) / 10 + d.real(-0.049, 0.049);
}

// A table as no valuation leaves it: random rows on a random grid.
template <std::size_t N>
inline void scrambleTable(Draw& d, std::array<std::int32_t, N>& table) {
  for (auto& row : table) row = d.whole(-100, 2000000);
}

inline void randomSlots(Draw& d, CombinationWorld& w) {
  const double S = d.chance(0.3) ? d.grid(150, 180, 1) : d.chance(0.05) ? 0.0 : d.grid(1, 10000, 2);
  const double dividend = d.chance(0.5) ? 0 : d.grid(0, 99, 2);
  for (int j = 0; j < 3; ++j) {
    OptionRecord& o = w.options[j];
    o = OptionRecord{};
    o.optionType = static_cast<OptionType>(d.whole(0, 3));
    o.underlyingPrice = j == 0 ? S : nearS(d, S);
    o.dividend = j == 0 || d.chance(0.9) ? dividend : d.grid(0, 99, 2);
    o.warrantPrice = d.chance(0.05) ? 0.0 : d.grid(0.1, d.chance(0.7) ? 100 : 1e6, 2);
    o.strikePrice = d.chance(0.05) ? 0.0 : d.grid(1, 2 * std::max(S, 1.0), 1);
    o.assetsPerWarrant = d.chance(0.7) ? 1 : d.grid(0.01, 100, 2);
    o.interestRate = d.chance(0.1) ? d.real(-40, 99) : d.grid(0, 20, 1);
    randomMaturity(d, o.maturityDay, o.maturityMonth, o.maturityYear, w.today.year);
    o.expensesPercent = d.grid(0, 5, 1);
    o.expensesFixed = static_cast<std::int16_t>(d.whole(0, 50));
    o.expensesMinimum = static_cast<std::int16_t>(d.whole(0, 50));
    const double how = d.real(0, 1);
    if (how < 0.85) {
      w.valueActual(j);
    } else if (how < 0.9) {
      o.rowCount = static_cast<std::int16_t>(d.whole(0, 1000));
      o.priceStep = static_cast<std::uint8_t>(d.chance(0.2) ? 0 : d.chance(0.5) ? 1 : 10);
      o.remainingLife = d.real(-1, 3);
      scrambleTable(d, o.valueTable);
    }  // else never valued: no life, no table
    o.impliedVolatility = d.whole(-5, 200);
    o.volatilityGiven = d.chance(0.5);
  }
  w.lastOption.rate = d.grid(-0.1, 0.3, 3);
  w.lastOption.volatilityPercent = d.whole(-5, 200);
  for (int k = 0; k < 3; ++k) {
    FutureRecord& f = w.futures[k];
    f = FutureRecord{};
    f.spotPrice = nearS(d, S);
    f.futurePrice = d.chance(0.5) ? f.spotPrice : d.grid(0, 20000, 1);
    f.discountPercent = static_cast<std::int16_t>(d.whole(0, 100));
    f.futureComputeMode = d.chance(0.5) ? FutureCompute::fairValue : FutureCompute::interest;
    f.interestRate = d.chance(0.1) ? d.real(-1.5, 1) : d.grid(-0.1, 0.2, 3);
    randomMaturity(d, f.maturityDay, f.maturityMonth, f.maturityYear, w.today.year);
    f.expensesPercent = d.grid(0, 5, 1);
    f.expensesFixed = static_cast<std::int16_t>(d.whole(0, 50));
    f.expensesMinimum = static_cast<std::int16_t>(d.whole(0, 50));
    computeFutureFull(f, w.today);
    if (d.chance(0.2)) {  // a what-if of an earlier visit left it shortened
      f.shortenedLife = true;
      f.lifeUsed = d.chance(0.3) ? 0.0 : d.real(0, f.remainingLife > 0 ? f.remainingLife : 1);
    }
    if (d.chance(0.05)) f.lifeUsed = std::numeric_limits<double>::quiet_NaN();
    if (d.chance(0.1)) {
      f.futureSpotStep = static_cast<std::uint8_t>(d.chance(0.2) ? 0 : d.chance(0.5) ? 1 : 10);
      scrambleTable(d, f.valueTable);
    }
  }
  for (int b = 0; b < 3; ++b) {
    BondRecord& bond = w.bonds[b];
    bond = BondRecord{};
    bond.redemption = d.chance(0.05) ? 0.0 : d.grid(1, 10000, 0);
    bond.couponPerYear = d.chance(0.2) ? 0 : d.grid(0, 20, 2);
    bond.bondComputeMode = d.chance(0.5) ? BondCompute::fairValue : BondCompute::yield;
    bond.marketRate = d.chance(0.1) ? d.real(-0.5, 0.5) : d.grid(0.001, 0.3, 3);
    bond.bondPrice = d.chance(0.05) ? 0.0 : d.grid(1, 1e4, 2);
    randomMaturity(d, bond.maturityDay, bond.maturityMonth, bond.maturityYear, w.today.year);
    computeBondFull(bond, w.today);
    if (d.chance(0.2)) {
      bond.shorteningMonths = static_cast<std::int16_t>(d.whole(0, 2400));
      computeBondShortened(bond, w.today);
    }
  }
}

// Entries within the fields' limits most of the time, sometimes beyond them.
inline void randomEntries(Draw& d, CombinationRecord& c) {
  const bool wild = d.chance(0.1);
  const int big = wild ? 2000000 : 10000;
  c.shareCount = d.chance(0.3) ? 0 : d.whole(wild ? -big : 0, wild ? big : 100000);
  for (auto& n : c.optionCount) n = d.chance(0.3) ? 0 : d.whole(-big, big);
  for (auto& n : c.futureCount) n = d.chance(0.3) ? 0 : d.whole(-big, big);
  for (auto& n : c.bondAmount) n = d.chance(0.3) ? 0 : d.whole(wild ? -big : 0, big);
  c.accountAmount = d.chance(0.2) ? 0 : d.whole(-10000000, 10000000);
  c.shareExpensesPercent = d.grid(wild ? -50 : 0, wild ? 500 : 90, 1);
  for (auto& p : c.bondExpensesPercent) p = d.grid(wild ? -50 : 0, wild ? 500 : 90, 1);
  for (auto& m : c.futureMarginPercent) m = static_cast<std::int16_t>(d.whole(wild ? -100 : 0, wild ? 1000 : 100));
  c.accountRatePercent = wild ? d.real(-150, 300) : d.grid(0, 90, 1);
  c.accountRateFixed = d.chance(0.5);
  c.whatIfVolatilityChange = static_cast<std::int16_t>(d.whole(wild ? -300 : -50, wild ? 300 : 50));
  c.whatIfRateChange = wild ? d.real(-200, 200) : d.grid(-30, 30, 1);
  c.whatIfWeeks = static_cast<std::int16_t>(
      wild ? d.whole(-100, 30000) : d.whole(0, std::max<int>(c.maxWhatIfWeeks, 0)));
}

// The results the record carries from earlier runs, random here.
inline void randomResults(Draw& d, CombinationRecord& c) {
  for (auto& u : c.positionInUse) u = d.chance(0.7);
  c.maxWhatIfWeeks = static_cast<std::int16_t>(d.whole(0, 5200));
  for (auto& v : c.optionExpenses) v = d.real(-1e4, 1e4);
  for (auto& v : c.optionCash) v = d.real(-1e6, 1e6);
  for (int k = 0; k < 2; ++k) {
    c.futureExpenses[k] = d.real(-1e4, 1e4);
    c.futureCash[k] = d.real(-1e6, 1e6);
    c.futureCost[k] = d.real(-1e6, 1e6);
    c.bondCash[k] = d.real(-1e6, 1e6);
    c.bondEndValue[k] = d.real(0, 1e4);
    c.futureSlotChanged[k] = d.chance(0.3);
  }
  c.shareCash = d.real(-1e6, 0);
  c.accountEndValue = d.real(-1e6, 1e6);
  c.whatIfComputed = d.chance(0.3);
  c.recalcPending = d.chance(0.3);
}

}  // namespace qv::test
