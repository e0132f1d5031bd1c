// Random futures for the identity check: the valuation from its inputs in both modes
// (the implied rate's search included) and table only, the future screen's two GOs on a
// slot; now and then figures no field lets through.
#include "cases.h"
#include "engines/future_engine.h"
#include "engines/future_slot.h"
#include "record.h"

namespace qv {

namespace {

FutureInputs drawInputs(identity::Draw& d) {
  FutureInputs in;
  in.spotPrice = d.chance(0.3) ? d.grid(1, 165, 1) : d.grid(1, 9999, 1);
  in.discountPercent = static_cast<std::int16_t>(d.chance(0.5) ? 0 : d.whole(0, 90));
  in.mode = d.chance(0.5) ? FutureCompute::fairValue : FutureCompute::interest;
  in.rate = d.grid(-0.5, 0.5, 3);
  in.life = d.chance(0.1) ? 0.0 : d.chance(0.7) ? d.real(0, 3) : d.real(0, 50);
  // Near the spot most of the time, so that the implied rate lies inside the search.
  in.futurePrice = d.chance(0.1) ? in.spotPrice
                 : d.chance(0.7)  ? d.grid(in.spotPrice * 0.5, in.spotPrice * 1.6, 1)
                                  : d.grid(1, 99999999.9, 1);
  in.tableOnly = d.chance(0.2);
  in.expensesPercent = d.grid(0, 50, 1);
  in.expensesFixed = static_cast<std::int16_t>(d.whole(0, 32000));
  in.expensesMinimum = static_cast<std::int16_t>(d.whole(0, 32000));
  if (d.chance(0.1)) {
    switch (d.whole(0, 4)) {
      case 0: in.spotPrice = d.wild(); break;
      case 1: in.futurePrice = d.wild(); break;
      case 2: in.rate = d.wild(); break;
      case 3: in.life = d.wild(); break;
      default: in.discountPercent = static_cast<std::int16_t>(d.whole(-200, 300)); break;
    }
  }
  return in;
}

void addFuture(identity::Record& r, const FutureRecord& f) {
  r.add("slot.futurePrice", f.futurePrice);
  r.add("slot.interestRate", f.interestRate);
  r.add("slot.mode", f.futureComputeMode);
  r.add("slot.remainingLife", f.remainingLife);
  r.add("slot.lifeUsed", f.lifeUsed);
  r.add("slot.whatIfWeeks", f.whatIfWeeks);
  r.add("slot.expenses", f.expenses);
  r.add("slot.shortenedLife", f.shortenedLife);
  r.add("slot.stale", f.actualStale * 2 + f.whatIfStale);
  r.add("slot.step", f.futureSpotStep);
  r.add("slot.valueTable", f.valueTable);
}

}  // namespace

std::uint64_t futureCase(std::uint64_t seed, std::uint64_t index, std::string* text) {
  identity::Draw d(seed, index);
  identity::Record r(text);
  const FutureInputs in = drawInputs(d);
  r.add("in.spot", in.spotPrice);
  r.add("in.futurePrice", in.futurePrice);
  r.add("in.discount", in.discountPercent);
  r.add("in.mode", in.mode);
  r.add("in.rate", in.rate);
  r.add("in.life", in.life);
  r.add("in.tableOnly", in.tableOnly);
  r.add("in.expensesPercent", in.expensesPercent);
  r.add("in.expensesFixed", in.expensesFixed);
  r.add("in.expensesMinimum", in.expensesMinimum);
  const FutureValuation v = valueFuture(in);
  r.add("priced", v.priced);
  r.add("futurePrice", v.futurePrice);
  r.add("rate", v.rate);
  r.add("expenses", v.expenses);
  r.add("spotStep", v.spotStep);
  r.add("valueTable", v.valueTable);

  // The screen's GO and what-if GO on a slot, with the life from the settlement date.
  const Today today{dayNumber(d.whole(1, 28), d.whole(1, 12)), static_cast<std::int16_t>(d.whole(2024, 2030))};
  FutureRecord f;
  f.spotPrice = in.spotPrice;
  f.futurePrice = in.futurePrice;
  f.discountPercent = in.discountPercent;
  f.futureComputeMode = in.mode;
  f.interestRate = in.rate;
  f.whatIfInterestRate = d.chance(0.9) ? d.grid(-0.5, 0.5, 3) : d.wild();
  f.maturityDay = static_cast<std::int16_t>(d.whole(1, 31));
  f.maturityMonth = static_cast<std::int16_t>(d.whole(1, 12));
  f.maturityYear = static_cast<std::int16_t>(today.year + d.whole(d.chance(0.05) ? -2 : 0, d.chance(0.1) ? 40 : 3));
  f.expensesPercent = in.expensesPercent;
  f.expensesFixed = in.expensesFixed;
  f.expensesMinimum = in.expensesMinimum;
  f.actualStale = d.chance(0.3);
  computeFutureFull(f, today);
  addFuture(r, f);
  f.whatIfWeeks = static_cast<std::int16_t>(d.whole(d.chance(0.05) ? -10 : 0, 200));
  f.actualStale = d.chance(0.2);
  computeFutureShortened(f, today);
  addFuture(r, f);
  return r.hash();
}

}  // namespace qv
