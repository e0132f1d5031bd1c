// Random combinations for the identity check: a world of three option, future and bond
// slots as tests/combinations draws them, then a run of the screen's operations (check,
// cash, GO, what-if, restore, leave) in either mode with the entries changed now and then,
// every figure of the record, the slots and the faults recorded after each operation.
#include <optional>

#include "cases.h"
#include "combinations/combination_world_draw.h"
#include "record.h"

namespace qv {

namespace {

using identity::Record;

// Runs once on the starting world and once after each operation. The slots of a kind share their
// labels, so only the order of the lines tells the first option from the third; keep the loops in
// slot order.
void addWorld(Record& r, const test::CombinationWorld& w) {
  const CombinationRecord& c = w.combination;
  r.add("shareCount", c.shareCount);
  r.add("optionCount", c.optionCount);
  r.add("futureCount", c.futureCount);
  r.add("bondAmount", c.bondAmount);
  r.add("accountAmount", c.accountAmount);
  r.add("whatIfWeeks", c.whatIfWeeks);
  r.add("maxWhatIfWeeks", c.maxWhatIfWeeks);
  r.add("optionExpenses", c.optionExpenses);
  r.add("futureExpenses", c.futureExpenses);
  r.add("shareCash", c.shareCash);
  r.add("optionCash", c.optionCash);
  r.add("futureCash", c.futureCash);
  r.add("bondCash", c.bondCash);
  r.add("futureCost", c.futureCost);
  r.add("totalCashInvestment", c.totalCashInvestment);
  r.add("costBasis", c.costBasis);
  r.add("combinationValues", c.combinationValues);
  r.add("maxAbsValue", c.maxAbsValue);
  r.add("priceStep", c.priceStep);
  r.add("accountEndValue", c.accountEndValue);
  r.add("bondEndValue", c.bondEndValue);
  r.add("positionInUse", c.positionInUse);
  r.add("valued", c.valued);
  r.add("whatIfComputed", c.whatIfComputed);
  r.add("recalcPending", c.recalcPending);
  r.add("futureSlotChanged", c.futureSlotChanged);
  for (const OptionRecord& o : w.options) {
    r.add("option.remainingLife", o.remainingLife);
    r.add("option.rowCount", o.rowCount);
    r.add("option.priceStep", o.priceStep);
    r.add("option.volatilityGiven", o.volatilityGiven);
    r.add("option.impliedVolatility", o.impliedVolatility);
    r.add("option.valueTable", o.valueTable);
  }
  // This pair belongs to the world, not to a slot, and carries over from one operation to the
  // next.
  r.add("lastOption.rate", w.lastOption.rate);
  r.add("lastOption.volatility", w.lastOption.volatilityPercent);
  for (const FutureRecord& f : w.futures) {
    r.add("future.futurePrice", f.futurePrice);
    r.add("future.interestRate", f.interestRate);
    r.add("future.lifeUsed", f.lifeUsed);
    r.add("future.shortenedLife", f.shortenedLife);
    r.add("future.expenses", f.expenses);
    r.add("future.step", f.futureSpotStep);
    r.add("future.valueTable", f.valueTable);
  }
  for (const BondRecord& b : w.bonds) {
    r.add("bond.lifeUsed", b.lifeUsed);
    r.add("bond.bondPrice", b.bondPrice);
    r.add("bond.valueTable", b.valueTable);
  }
}

void addFaults(Record& r, const PositionFaults& faults) {
  // Each fault becomes one number, 4 for the price, 2 for the dividend and 1 for the life: a wrong
  // price with no life left gives 5. An empty list adds no line.
  for (const PositionFault& f : faults)
    r.add("fault", f.wrongUnderlyingPrice * 4 + f.wrongDividend * 2 + f.noRemainingLife);
}

}  // namespace

std::uint64_t combinationCase(std::uint64_t seed, std::uint64_t index, std::string* text) {
  // This Draw takes a single seed, so the index is folded into it. Multiplying by an odd constant
  // modulo 2^64 maps different indices to different products, so under one seed no two cases share
  // a Draw seed; index 0 uses the seed unchanged.
  test::Draw d(seed ^ (index * 0x9e3779b97f4a7c15ULL));
  test::CombinationWorld w;
  if (d.chance(0.2)) w.today = Today{dayNumber(d.whole(1, 28), d.whole(1, 12)), 2030};
  test::randomSlots(d, w);
  test::randomEntries(d, w.combination);
  test::randomResults(d, w.combination);
  Record r(text);
  // Recording the world before any operation separates a difference in the drawn start from one an
  // operation causes.
  addWorld(r, w);
  // The eight operations act on one world in turn, each starting from what the last one left, so a
  // restore or leave can follow a what-if, a GO or nothing at all.
  for (int i = 0; i < 8; ++i) {
    // New entries are drawn without revaluing anything, so an operation can meet results that
    // belong to earlier entries.
    if (d.chance(0.3)) test::randomEntries(d, w.combination);
    const Valuation mode = d.chance(0.75) ? Valuation::actual : Valuation::final;
    // The context is taken anew at each step, after the entries may have changed, because the mode
    // is drawn per step: actual three times in four, otherwise final.
    const CombinationContext ctx = w.context(mode);
    // The figure is the step, 0 to 7, not the operation drawn below.
    r.add("op", i);
    switch (d.whole(0, 5)) {
      // The check's answer is its return value, so it is recorded here; the other operations show
      // only through the world recorded after the switch.
      case 0: addFaults(r, w.check(ctx)); break;
      case 1: w.cash(ctx); break;
      case 2: w.go(ctx); break;
      case 3: w.whatIf(ctx); break;
      case 4: w.restore(ctx); break;
      default: w.leave(ctx); break;
    }
    addWorld(r, w);
  }
  return r.hash();
}

}  // namespace qv
