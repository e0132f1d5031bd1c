// The combination engine that takes inputs and returns results against the earlier one
// that read and wrote one in-out record and revalued the slots in place (kept in
// support/combination_engine_before.h as the oracle). Random worlds, entries and runs of
// the screen's operations, degenerate and out-of-range ones included, must leave the
// record, the option and future slots and the last option valuation with the same bits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>

#include "combination_fixture.h"
#include "combination_world_draw.h"
#include "support/combination_engine_before.h"
#include "support/same_bits.h"

namespace qv::test {
namespace {

// Field by field, since the two records are separate types. The assignments down to whatIfWeeks
// are the entries, the rest results. A new field has to be added here and in compareRecords, and a
// new entry also in the list the test copies between operations.
before::CombinationRecord toBefore(const CombinationRecord& c) {
  before::CombinationRecord b;
  b.shareCount = c.shareCount;
  b.optionCount = c.optionCount;
  b.futureCount = c.futureCount;
  b.bondAmount = c.bondAmount;
  b.accountAmount = c.accountAmount;
  b.shareExpensesPercent = c.shareExpensesPercent;
  b.bondExpensesPercent = c.bondExpensesPercent;
  b.futureMarginPercent = c.futureMarginPercent;
  b.accountRatePercent = c.accountRatePercent;
  b.accountRateFixed = c.accountRateFixed;
  b.whatIfVolatilityChange = c.whatIfVolatilityChange;
  b.whatIfRateChange = c.whatIfRateChange;
  b.whatIfWeeks = c.whatIfWeeks;
  b.positionInUse = c.positionInUse;
  b.maxWhatIfWeeks = c.maxWhatIfWeeks;
  b.optionExpenses = c.optionExpenses;
  b.futureExpenses = c.futureExpenses;
  b.shareCash = c.shareCash;
  b.optionCash = c.optionCash;
  b.futureCash = c.futureCash;
  b.bondCash = c.bondCash;
  b.futureCost = c.futureCost;
  b.totalCashInvestment = c.totalCashInvestment;
  b.costBasis = c.costBasis;
  b.accountEndValue = c.accountEndValue;
  b.bondEndValue = c.bondEndValue;
  b.combinationValues = c.combinationValues;
  b.maxAbsValue = c.maxAbsValue;
  b.whatIfComputed = c.whatIfComputed;
  b.recalcPending = c.recalcPending;
  b.priceStep = c.priceStep;
  b.futureSlotChanged = c.futureSlotChanged;
  return b;
}

// Collects the names of the figures whose bits differ.
class Differences {
 public:
  // sameBits instead of ==, under which a NaN would not match itself and 0.0 would pass for -0.0.
  // The stream prints six significant digits, so a difference in the last bit can read as two
  // equal numbers in the message.
  void bits(const std::string& name, double a, double b) {
    if (!sameBits(a, b)) out_ << name << " " << a << " != " << b << "; ";
  }
  // Names each differing element by its index, so the message shows which row of a table went
  // wrong. Floating elements go through the overload for double above.
  template <typename T, std::size_t N>
  void bits(const std::string& name, const std::array<T, N>& a, const std::array<T, N>& b) {
    for (std::size_t i = 0; i < N; ++i) {
      if constexpr (std::is_floating_point_v<T>) {
        bits(name + "[" + std::to_string(i) + "]", a[i], b[i]);
      } else if (a[i] != b[i]) {
        // The unary plus promotes small integers to int; without it a std::uint8_t flag would be
        // printed as a character.
        out_ << name << "[" << i << "] " << +a[i] << " != " << +b[i] << "; ";
      }
    }
  }
  template <typename T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
  void bits(const std::string& name, T a, T b) {
    // Only the name is reported, because this overload also takes scoped enums, which have no
    // stream output of their own.
    if (a != b) out_ << name << " differs; ";
  }
  std::string text() const { return out_.str(); }

 private:
  std::ostringstream out_;
};

// The entries are compared along with the results, because an operation may write them too:
// restoring the what-if, for one, sets the weeks to 0. The earlier engine's figure comes first in
// each message.
void compareRecords(Differences& d, const before::CombinationRecord& a, const CombinationRecord& b) {
  d.bits("shareCount", a.shareCount, b.shareCount);
  d.bits("optionCount", a.optionCount, b.optionCount);
  d.bits("futureCount", a.futureCount, b.futureCount);
  d.bits("bondAmount", a.bondAmount, b.bondAmount);
  d.bits("accountAmount", a.accountAmount, b.accountAmount);
  d.bits("shareExpensesPercent", a.shareExpensesPercent, b.shareExpensesPercent);
  d.bits("bondExpensesPercent", a.bondExpensesPercent, b.bondExpensesPercent);
  d.bits("futureMarginPercent", a.futureMarginPercent, b.futureMarginPercent);
  d.bits("accountRatePercent", a.accountRatePercent, b.accountRatePercent);
  d.bits("accountRateFixed", a.accountRateFixed, b.accountRateFixed);
  d.bits("whatIfVolatilityChange", a.whatIfVolatilityChange, b.whatIfVolatilityChange);
  d.bits("whatIfRateChange", a.whatIfRateChange, b.whatIfRateChange);
  d.bits("whatIfWeeks", a.whatIfWeeks, b.whatIfWeeks);
  d.bits("positionInUse", a.positionInUse, b.positionInUse);
  d.bits("maxWhatIfWeeks", a.maxWhatIfWeeks, b.maxWhatIfWeeks);
  d.bits("optionExpenses", a.optionExpenses, b.optionExpenses);
  d.bits("futureExpenses", a.futureExpenses, b.futureExpenses);
  d.bits("shareCash", a.shareCash, b.shareCash);
  d.bits("optionCash", a.optionCash, b.optionCash);
  d.bits("futureCash", a.futureCash, b.futureCash);
  d.bits("bondCash", a.bondCash, b.bondCash);
  d.bits("futureCost", a.futureCost, b.futureCost);
  d.bits("totalCashInvestment", a.totalCashInvestment, b.totalCashInvestment);
  d.bits("costBasis", a.costBasis, b.costBasis);
  d.bits("accountEndValue", a.accountEndValue, b.accountEndValue);
  d.bits("bondEndValue", a.bondEndValue, b.bondEndValue);
  d.bits("combinationValues", a.combinationValues, b.combinationValues);
  d.bits("maxAbsValue", a.maxAbsValue, b.maxAbsValue);
  d.bits("whatIfComputed", a.whatIfComputed, b.whatIfComputed);
  d.bits("recalcPending", a.recalcPending, b.recalcPending);
  d.bits("priceStep", a.priceStep, b.priceStep);
  d.bits("futureSlotChanged", a.futureSlotChanged, b.futureSlotChanged);
}

// Everything of the slots a valuation writes.
void compareSlots(Differences& d, const CombinationWorld& a, const CombinationWorld& b) {
  for (int j = 0; j < 3; ++j) {
    const OptionRecord &x = a.options[j], &y = b.options[j];
    const std::string n = "option" + std::to_string(j) + ".";
    d.bits(n + "volatilityGiven", x.volatilityGiven, y.volatilityGiven);
    d.bits(n + "remainingLife", x.remainingLife, y.remainingLife);
    d.bits(n + "rowCount", x.rowCount, y.rowCount);
    d.bits(n + "priceStep", x.priceStep, y.priceStep);
    // The whole array is compared, whatever rowCount says, so a stray write beyond the rows in use
    // shows up too.
    d.bits(n + "valueTable", x.valueTable, y.valueTable);
  }
  // The last option valuation is kept outside the slots and shared by them, so it also reveals a
  // change in which option was valued last.
  d.bits("lastOption.rate", a.lastOption.rate, b.lastOption.rate);
  d.bits("lastOption.volatilityPercent", a.lastOption.volatilityPercent,
         b.lastOption.volatilityPercent);
  // A combination holds two futures, but the third slot is compared as well: a valuation that
  // touched it on one side only would be found here.
  for (int k = 0; k < 3; ++k) {
    const FutureRecord &x = a.futures[k], &y = b.futures[k];
    const std::string n = "future" + std::to_string(k) + ".";
    d.bits(n + "shortenedLife", x.shortenedLife, y.shortenedLife);
    d.bits(n + "lifeUsed", x.lifeUsed, y.lifeUsed);
    d.bits(n + "futurePrice", x.futurePrice, y.futurePrice);
    d.bits(n + "expenses", x.expenses, y.expenses);
    d.bits(n + "futureSpotStep", x.futureSpotStep, y.futureSpotStep);
    d.bits(n + "valueTable", x.valueTable, y.valueTable);
  }
}

// Only the check returns faults. After the other operations both sides are default values and this
// finds nothing.
void compareFaults(Differences& d, const PositionFaults& a, const PositionFaults& b) {
  for (int p = 0; p < kCombinationPositions; ++p) {
    const std::string n = "fault" + std::to_string(p) + ".";
    d.bits(n + "price", a[p].wrongUnderlyingPrice, b[p].wrongUnderlyingPrice);
    d.bits(n + "dividend", a[p].wrongDividend, b[p].wrongDividend);
    d.bits(n + "life", a[p].noRemainingLife, b[p].noRemainingLife);
  }
}

// The order is tied to kOpNames, and the number of values to the draw from 0 to 5 and the six
// counters in the test; a new operation needs all of them changed.
enum class Op { check, cash, go, whatIf, restore, leave };
const char* const kOpNames[] = {"check", "cash", "go", "what-if", "restore", "leave"};

// The earlier engine on its record and a copy of the world's slots.
struct Oracle {
  // A copy of its own, because the earlier engine revalues the slots in place. If both engines
  // worked on one world, each would see the other's writes and the comparison would mean nothing.
  CombinationWorld world;
  before::CombinationRecord record;

  // Built for each run, since the mode can differ from one operation to the next. The values are
  // matched by position, so their order must follow the earlier context's members.
  before::CombinationContext context(Valuation mode) {
    return before::CombinationContext{world.options, world.lastOption, sharedNormalTable(),
                                      world.futures, world.bonds,      mode,
                                      world.today};
  }
  PositionFaults run(Op op, Valuation mode) {
    before::CombinationContext ctx = context(mode);
    switch (op) {
      case Op::check: return before::checkPositions(record, ctx);
      case Op::cash: before::refreshCombinationCash(record, ctx); break;
      case Op::go: before::valueCombination(record, ctx); break;
      case Op::whatIf: before::valueCombinationWhatIf(record, ctx); break;
      case Op::restore: before::restoreWhatIf(record, ctx); break;
      case Op::leave: before::restoreSlotValuations(record, ctx); break;
    }
    return {};
  }
};

// The counterpart of Oracle::run for the current engine. The two switches must pair the same
// operations, or the test compares unlike results.
PositionFaults runNow(CombinationWorld& w, Op op, Valuation mode) {
  const CombinationContext ctx = w.context(mode);
  switch (op) {
    case Op::check: return w.check(ctx);
    case Op::cash: w.cash(ctx); break;
    case Op::go: w.go(ctx); break;
    case Op::whatIf: w.whatIf(ctx); break;
    case Op::restore: w.restore(ctx); break;
    case Op::leave: w.leave(ctx); break;
  }
  return {};
}

// Random runs of the screen's operations in any order and mode, the entries changed now
// and then in between.
TEST(CombinationSameResults, RandomRunsGiveTheSameBits) {
  // 3000 worlds of 12 operations make 36000 runs, about 6000 for each of the six operations. The
  // closing check asks for more than 3000 of each, which leaves ample room for chance.
  constexpr int kWorlds = 3000;
  constexpr int kOpsPerWorld = 12;
  Draw d(0xc0b1'5a3e);
  // Five mismatches end both loops. A run cut short in this way can also miss the counts asked for
  // at the end, so those failures may be mere consequences of the mismatches.
  int mismatches = 0;
  int runs[6] = {};
  for (int n = 0; n < kWorlds && mismatches < 5; ++n) {
    CombinationWorld now;
    // Days stop at 28 so that the date exists in any month. The date is set before the slots are
    // drawn and before the world is copied, so that both engines reckon from the same day.
    if (d.chance(0.2)) now.today = Today{dayNumber(d.whole(1, 28), d.whole(1, 12)), 2030};
    randomSlots(d, now);
    randomEntries(d, now.combination);
    randomResults(d, now.combination);
    // Copied only once slots, entries and results are all drawn, so both engines start from the
    // same bits, including results that no valuation produced.
    Oracle old{now, toBefore(now.combination)};

    for (int i = 0; i < kOpsPerWorld && mismatches < 5; ++i) {
      if (d.chance(0.3)) {
        randomEntries(d, now.combination);
        // The new entries are drawn once and converted. A second draw for the oracle would take
        // other numbers from the generator and the two sides would part.
        const before::CombinationRecord entries = toBefore(now.combination);
        // Only the entries change; the earlier results stay the oracle's own.
        before::CombinationRecord& r = old.record;
        // These are the same thirteen fields that open toBefore. One left out here would keep its
        // old value in the oracle and be reported by compareRecords after the next operation.
        r.shareCount = entries.shareCount;
        r.optionCount = entries.optionCount;
        r.futureCount = entries.futureCount;
        r.bondAmount = entries.bondAmount;
        r.accountAmount = entries.accountAmount;
        r.shareExpensesPercent = entries.shareExpensesPercent;
        r.bondExpensesPercent = entries.bondExpensesPercent;
        r.futureMarginPercent = entries.futureMarginPercent;
        r.accountRatePercent = entries.accountRatePercent;
        r.accountRateFixed = entries.accountRateFixed;
        r.whatIfVolatilityChange = entries.whatIfVolatilityChange;
        r.whatIfRateChange = entries.whatIfRateChange;
        r.whatIfWeeks = entries.whatIfWeeks;
      }
      if (d.chance(0.1)) {
        // A what-if change that takes an option's rate to the floor of 0.1 % or past it.
        const double rate = now.options[d.whole(0, 2)].interestRate;
        // The option's rate plus this change comes to between -0.1 and 0.3 in steps of a tenth.
        // With a rate of 5 and a draw of -1 the change is -0.1 + 0.1 - 5 = -5, which takes the
        // rate to 0, below the floor; a draw of 0 lands on 0.1, give or take rounding.
        now.combination.whatIfRateChange = d.whole(-2, 2) / 10.0 + 0.1 - rate;
        old.record.whatIfRateChange = now.combination.whatIfRateChange;
      }
      // The mode is drawn independently of the operation, so what-if and restore also run under
      // Final, a pairing the property test leaves out.
      const Valuation mode = d.chance(0.75) ? Valuation::actual : Valuation::final;
      const Op op = static_cast<Op>(d.whole(0, 5));
      ++runs[static_cast<int>(op)];

      const PositionFaults oldFaults = old.run(op, mode);
      const PositionFaults newFaults = runNow(now, op, mode);

      // Compared after each operation and not just at the end of the run, so the message names the
      // step where the two first part.
      Differences diff;
      compareRecords(diff, old.record, now.combination);
      compareSlots(diff, old.world, now);
      compareFaults(diff, oldFaults, newFaults);
      if (!diff.text().empty()) {
        // The world goes on after a mismatch with the two sides already apart, so one cause can
        // use up several of the five.
        ++mismatches;
        // The text is cut at 600 characters, because a wrong value table could list its rows by
        // the hundred.
        ADD_FAILURE() << "world " << n << " op " << i << " (" << kOpNames[static_cast<int>(op)]
                      << (mode == Valuation::actual ? ", Actual" : ", Final")
                      << "): " << diff.text().substr(0, 600);
      }
    }
  }
  // Every operation ran often enough to matter.
  for (int count : runs) EXPECT_GT(count, kWorlds);
}

}  // namespace
}  // namespace qv::test
