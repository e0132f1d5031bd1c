// Random combinations within the screens' limits, valued in random order the way the
// combination screen can run them: no NaN, no infinity, no crash, and the results
// consistent with their own definitions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

#include "combination_fixture.h"

namespace qv::test {
namespace {

// A fixed seed repeats the whole run, because the generator is the one thing that lasts between
// calls: the distributions are built anew for each number. The results hang on the order of the
// calls, so a draw added or removed anywhere shifts all that follow it.
class Draw {
 public:
  explicit Draw(std::uint64_t seed) : gen_(seed) {}
  double real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(gen_); }
  int whole(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen_); }
  bool chance(double p) { return real(0, 1) < p; }
  // Mostly small values, sometimes anywhere up to hi: the screens step by 1 to 10000.
  double spread(double lo, double hi) { return chance(0.7) ? real(lo, std::min(hi, lo + 100)) : real(lo, hi); }

 private:
  std::mt19937_64 gen_;
};

// The day runs to 31 in whatever month is drawn, so dates such as 31 February occur. A maturity in
// today's own year can already have passed, which gives positions with no life left.
void randomMaturity(Draw& d, std::int16_t& day, std::int16_t& month, std::int16_t& year,
                    std::int16_t todayYear) {
  day = static_cast<std::int16_t>(d.whole(1, 31));
  month = static_cast<std::int16_t>(d.whole(1, 12));
  // One maturity in ten may lie anywhere up to the year 2200, the others at most three years
  // ahead. With today in 2026 the long span is 174 years.
  const int span = d.chance(0.1) ? 2200 - todayYear : d.whole(0, 3);
  year = static_cast<std::int16_t>(todayYear + d.whole(0, span));
}

// Prices near S so that most positions pass the checks; now and then one that fails.
double nearS(Draw& d, double S) {
  if (d.chance(0.1)) return d.real(1, 9999);
  // The offset stays under half a tenth, so the price still rounds to the same tenth as S: 150.26
  // becomes 150.3, then something from 150.251 to 150.349. The lower limit matters near 1, where
  // 1.0 - 0.03 would give 0.97.
  return std::max(1.0, std::round(S * 10) / 10 + d.real(-0.049, 0.049));
}

// Slot 0 of the options takes S and the dividend unchanged; the other option slots and the futures
// are drawn around them, so that positions can both agree and disagree with the underlying.
void randomSlots(Draw& d, CombinationWorld& w) {
  // The range 150 to 180 is drawn more often because the price grid changes its step from 1 to 10
  // at 165.
  const double S = d.chance(0.3) ? d.real(150, 180) : d.real(1, 10000);
  const double dividend = d.chance(0.5) ? 0 : d.spread(0, 9999);
  for (int j = 0; j < 3; ++j) {
    OptionRecord& o = w.options[j];
    o.optionType = static_cast<OptionType>(d.whole(1, 3));
    o.underlyingPrice = j == 0 ? S : nearS(d, S);
    o.dividend = j == 0 || d.chance(0.9) ? dividend : d.spread(0, 9999);
    o.warrantPrice = d.spread(0.1, 1e6);
    o.strikePrice = d.spread(1, 1e6);
    o.assetsPerWarrant = d.chance(0.5) ? 1 : d.spread(0.01, 99999);
    o.interestRate = d.real(0.1, 99);
    randomMaturity(d, o.maturityDay, o.maturityMonth, o.maturityYear, w.today.year);
    o.expensesPercent = d.real(0, 50);
    o.expensesFixed = static_cast<std::int16_t>(d.whole(0, 32000));
    o.expensesMinimum = static_cast<std::int16_t>(d.whole(0, 32000));
    // One slot in twenty is left unvalued after its inputs changed, so it still carries the
    // results of an earlier round.
    if (d.chance(0.95)) w.valueActual(j);
  }
  for (int k = 0; k < 3; ++k) {
    FutureRecord& f = w.futures[k];
    // nearS can go above the limit when S is close to 10000: 9999.97 rounds to 10000.0 and is cut
    // to 9999.
    f.spotPrice = std::min(9999.0, nearS(d, S));
    f.futurePrice = d.chance(0.5) ? f.spotPrice : d.spread(1, 20000);
    f.discountPercent = static_cast<std::int16_t>(d.whole(0, 90));
    // The mode decides whether the price or the rate is the input, so both are drawn whichever
    // mode comes up. The rate here is a fraction, 0.06 for 6 %, while the options above take
    // theirs in percent.
    f.futureComputeMode = static_cast<FutureCompute>(d.whole(1, 2));
    f.interestRate = d.real(-0.5, 0.5);
    randomMaturity(d, f.maturityDay, f.maturityMonth, f.maturityYear, w.today.year);
    f.expensesPercent = d.real(0, 50);
    f.expensesFixed = static_cast<std::int16_t>(d.whole(0, 32000));
    f.expensesMinimum = static_cast<std::int16_t>(d.whole(0, 32000));
    computeFutureFull(f, w.today);
  }
  for (int b = 0; b < 3; ++b) {
    BondRecord& bond = w.bonds[b];
    bond.redemption = d.spread(1, 250000);
    bond.couponPerYear = d.chance(0.2) ? 0 : d.spread(0, 9999);
    bond.bondComputeMode = static_cast<BondCompute>(d.whole(1, 2));
    bond.marketRate = d.real(0.001, 0.3);
    bond.bondPrice = d.spread(1, 1e6);
    randomMaturity(d, bond.maturityDay, bond.maturityMonth, bond.maturityYear, w.today.year);
    computeBondFull(bond, w.today);
    // Shortening comes after the full computation and may be as long as 200 years, well past the
    // life of an ordinary bond.
    if (d.chance(0.2)) {
      bond.shorteningMonths = static_cast<std::int16_t>(d.whole(0, 2400));
      computeBondShortened(bond, w.today);
    }
  }
}

// Writes the entries only. The results of the last valuation stay in the record, as they do when a
// user types new numbers and has not yet valued them.
void randomInputs(Draw& d, CombinationRecord& c) {
  c.shareCount = d.chance(0.3) ? 0 : d.whole(0, 100000);
  for (auto& n : c.optionCount) n = d.chance(0.3) ? 0 : d.whole(-10000, 10000);
  for (auto& n : c.futureCount) n = d.chance(0.3) ? 0 : d.whole(-10000, 10000);
  for (auto& n : c.bondAmount) n = d.chance(0.3) ? 0 : d.whole(0, 10000);
  c.accountAmount = d.whole(-10000000, 10000000);
  c.shareExpensesPercent = d.real(0, 90);
  for (auto& p : c.bondExpensesPercent) p = d.real(0, 90);
  for (auto& m : c.futureMarginPercent) m = static_cast<std::int16_t>(d.whole(0, 100));
  c.accountRatePercent = d.real(0, 90);
  c.accountRateFixed = d.chance(0.5);
  c.whatIfVolatilityChange = static_cast<std::int16_t>(d.whole(-50, 50));
  c.whatIfRateChange = std::round(d.real(-30, 30) * 10) / 10;
  // The limit comes from the earlier valuation. The inner maximum is needed because a distribution
  // whose upper bound lies below its lower one is undefined.
  c.whatIfWeeks = static_cast<std::int16_t>(d.whole(0, std::max<int>(c.maxWhatIfWeeks, 0)));
}

bool finite(double v) { return std::isfinite(v); }

// An ASSERT in here returns from this function alone, so callers wrap it in
// ASSERT_NO_FATAL_FAILURE to stop the test as well.
void expectSound(const CombinationRecord& c, Valuation mode) {
  ASSERT_TRUE(c.priceStep == 1 || c.priceStep == 10);
  // The largest absolute value bounds every row and is some row's.
  bool attained = false;
  for (double v : c.combinationValues) {
    ASSERT_TRUE(finite(v));
    ASSERT_LE(std::abs(v), c.maxAbsValue);
    // Exact equality is meant: the maximum must be a copy of some row's absolute value, not a
    // bound above it. With all rows 0 the maximum must be 0.
    attained = attained || std::abs(v) == c.maxAbsValue;
  }
  ASSERT_TRUE(attained) << c.maxAbsValue;
  for (double v : {c.shareCash, c.totalCashInvestment, c.costBasis, c.accountEndValue})
    ASSERT_TRUE(finite(v));
  for (int j = 0; j < 3; ++j) ASSERT_TRUE(finite(c.optionCash[j]) && finite(c.optionExpenses[j]));
  for (int k = 0; k < 2; ++k) {
    ASSERT_TRUE(finite(c.futureCash[k]) && finite(c.futureCost[k]) && finite(c.futureExpenses[k]));
    ASSERT_TRUE(finite(c.bondCash[k]) && finite(c.bondEndValue[k]));
  }
  for (std::uint8_t u : c.positionInUse) ASSERT_LE(u, 1);
  if (mode == Valuation::actual) {
    ASSERT_GE(c.maxWhatIfWeeks, 0);
    ASSERT_LE(c.maxWhatIfWeeks, 5200);
    ASSERT_GE(c.whatIfWeeks, 0);
    ASSERT_LE(c.whatIfWeeks, c.maxWhatIfWeeks);
  } else {
    // Positions 0 to 2 are the options; the futures and bonds that follow take no part in a
    // valuation at maturity.
    for (int p = 3; p < kCombinationPositions; ++p) ASSERT_EQ(c.positionInUse[p], 0);
  }
}

void expectSlotsSound(const CombinationWorld& w) {
  for (const FutureRecord& f : w.futures) {
    ASSERT_TRUE(finite(f.lifeUsed) && f.lifeUsed >= 0);
    ASSERT_TRUE(finite(f.futurePrice) && finite(f.expenses));
  }
  for (const OptionRecord& o : w.options) ASSERT_TRUE(finite(o.remainingLife));
}

TEST(CombinationProperty, RandomValuationsStaySound) {
  constexpr int kValuations = 100000;
  Draw d(20240615);
  CombinationWorld w;
  int valuations = 0;
  while (valuations < kValuations) {
    // The slots change every 25 valuations while the record lives on, so its older results meet
    // slots they were not computed from. The first pass has a count of 0 and fills them before
    // use.
    if (valuations % 25 == 0) randomSlots(d, w);
    CombinationRecord& c = w.combination;
    randomInputs(d, c);
    const Valuation mode = d.chance(0.7) ? Valuation::actual : Valuation::final;
    CombinationContext ctx = w.context(mode);
    w.check(ctx);
    w.cash(ctx);
    // Checked before the valuation too: the cash figures are fresh here, but the rows are still
    // those of the previous valuation.
    ASSERT_NO_FATAL_FAILURE(expectSound(c, mode));

    const int op = d.whole(0, 9);
    // Final is always valued plainly. Under Actual, four draws in ten value plainly, four run the
    // what-if and two restore it.
    if (op < 4 || mode == Valuation::final) {
      w.go(ctx);
    } else if (op < 8) {
      w.whatIf(ctx);
      ASSERT_EQ(c.whatIfComputed, 1);
    } else {
      w.restore(ctx);
      ASSERT_EQ(c.whatIfWeeks, 0);
    }
    ++valuations;
    w.cash(ctx);
    ASSERT_NO_FATAL_FAILURE(expectSound(c, mode)) << "valuation " << valuations;
    ASSERT_NO_FATAL_FAILURE(expectSlotsSound(w));

    if (d.chance(0.05)) {
      w.check(ctx);
      // A copy taken before leaving, because leaving clears these flags and the loop below needs
      // to know which futures had been changed.
      const auto changed = c.futureSlotChanged;
      w.leave(ctx);
      ASSERT_EQ(c.futureSlotChanged[0] + c.futureSlotChanged[1], 0);
      for (int j = 0; j < 3; ++j) {
        if (!c.positionInUse[j]) continue;
        ASSERT_EQ(w.options[j].volatilityGiven, 0);
      }
      for (int k = 0; k < 2; ++k) {
        if (!changed[k]) continue;
        // Only futures that had been flagged are held to this: the shortening is gone and the life
        // used is the full remaining life again.
        ASSERT_EQ(w.futures[k].shortenedLife, 0);
        ASSERT_EQ(w.futures[k].lifeUsed, w.futures[k].remainingLife);
      }
    }
  }
}

}  // namespace
}  // namespace qv::test
