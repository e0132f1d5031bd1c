// Random bonds for the identity check: the valuation from its inputs (both modes, table
// only, lives from a day to a century, zero coupons), the bond screen's two GOs on a slot,
// and the annuity factors on their own; now and then figures no field lets through.
#include "cases.h"
#include "engines/bond_engine.h"
#include "engines/bond_slot.h"
#include "record.h"

namespace qv {

namespace {

// The order of the draws is part of a case: each one advances d, so adding, removing or moving one
// changes what a given seed and index produce from there on. Both builds compile this same source
// and so stay in step.
BondInputs drawInputs(identity::Draw& d) {
  BondInputs in;
  in.redemption = d.chance(0.5) ? (d.chance(0.5) ? 100.0 : 1000.0) : d.grid(1, 250000, 1);
  // The coupon is bounded by the redemption drawn just above: at most 200 a year on a redemption
  // of 1000, and none at all in a fifth of the cases.
  in.couponPerYear = d.chance(0.2) ? 0.0 : d.grid(0, in.redemption * 0.2, 2);
  in.mode = d.chance(0.5) ? BondCompute::fairValue : BondCompute::yield;
  in.marketRate = d.grid(0.001, 0.3, 4);
  in.bondPrice = d.chance(0.7) ? d.grid(in.redemption * 0.2, in.redemption * 2, 2) : d.grid(1, 9999999.99, 2);
  // Three in ten lives are whole years, 7 % (a tenth of the rest) lie below 0.1 year, and the
  // other 63 % are spread over 0 to 60 years.
  in.life = d.chance(0.3) ? d.whole(0, 50) : d.chance(0.1) ? d.real(0, 0.1) : d.real(0, 60);
  in.zeroBondLife = d.chance(0.5) ? in.life : d.real(0, 60);
  in.tableOnly = d.chance(0.2);
  // One case in ten has a single field overwritten. This comes after the ordinary draws because
  // the coupon and price ranges are computed from the redemption, which must still be an ordinary
  // figure there.
  if (d.chance(0.1)) {
    switch (d.whole(0, 5)) {
      case 0: in.redemption = d.wild(); break;
      case 1: in.couponPerYear = d.wild(); break;
      case 2: in.marketRate = d.wild(); break;
      case 3: in.bondPrice = d.wild(); break;
      case 4: in.life = d.chance(0.5) ? d.wild() : d.real(100, 1e5); break;
      default: in.zeroBondLife = d.wild(); break;
    }
  }
  return in;
}

void addBond(identity::Record& r, const BondRecord& b) {
  r.add("slot.remainingLife", b.remainingLife);
  r.add("slot.lifeUsed", b.lifeUsed);
  r.add("slot.shorteningMonths", b.shorteningMonths);
  r.add("slot.bondPrice", b.bondPrice);
  r.add("slot.bondYield", b.bondYield);
  r.add("slot.vola", b.vola);
  r.add("slot.duration", b.duration);
  r.add("slot.shortenedLife", b.shortenedLife);
  // Both flags share one figure: 2 for actualStale alone, 1 for whatIfStale alone, 3 for both.
  r.add("slot.stale", b.actualStale * 2 + b.whatIfStale);
  r.add("slot.valueTable", b.valueTable);
}

}  // namespace

std::uint64_t bondCase(std::uint64_t seed, std::uint64_t index, std::string* text) {
  identity::Draw d(seed, index);
  identity::Record r(text);
  const BondInputs in = drawInputs(d);
  r.add("in.redemption", in.redemption);
  r.add("in.coupon", in.couponPerYear);
  r.add("in.mode", in.mode);
  r.add("in.marketRate", in.marketRate);
  r.add("in.bondPrice", in.bondPrice);
  r.add("in.life", in.life);
  r.add("in.zeroBondLife", in.zeroBondLife);
  r.add("in.tableOnly", in.tableOnly);
  const BondValuation v = valueBond(in);
  r.add("priced", v.priced);
  r.add("mode", v.mode);
  r.add("bondPrice", v.bondPrice);
  r.add("bondYield", v.bondYield);
  r.add("vola", v.vola);
  r.add("duration", v.duration);
  r.add("valueTable", v.valueTable);

  // The screen's GO and what-if GO on a slot, with the life from the maturity date.
  const Today today{dayNumber(d.whole(1, 28), d.whole(1, 12)), static_cast<std::int16_t>(d.whole(2024, 2030))};
  // The slot takes over the drawn redemption, coupon, mode, rate and price, including an
  // overwritten one. The drawn life, zeroBondLife and tableOnly stay behind, since a slot has a
  // maturity date instead.
  BondRecord b;
  b.redemption = in.redemption;
  b.couponPerYear = in.couponPerYear;
  b.bondComputeMode = in.mode;
  b.marketRate = in.marketRate;
  b.bondPrice = in.bondPrice;
  // The day is drawn without regard to the month, so dates such as 31 February reach the engine
  // too.
  b.maturityDay = static_cast<std::int16_t>(d.whole(1, 31));
  b.maturityMonth = static_cast<std::int16_t>(d.whole(1, 12));
  b.maturityYear = static_cast<std::int16_t>(today.year + d.whole(d.chance(0.05) ? -2 : 0, 40));
  b.actualStale = d.chance(0.3);
  computeBondFull(b, today);
  addBond(r, b);
  // The what-if runs on the slot as the full GO left it, so the two calls must keep this order. Up
  // to 480 months are cut, the 40 years of the longest maturity, so the cut often exceeds the
  // life.
  b.shorteningMonths = static_cast<std::int16_t>(d.whole(d.chance(0.05) ? -12 : 0, 480));
  b.actualStale = d.chance(0.2);
  computeBondShortened(b, today);
  addBond(r, b);

  for (int i = 0; i < 4; ++i) {
    // Rate and life go wild independently: about 64 % of the pairs are ordinary in both, 4 % wild
    // in both.
    const double rate = d.chance(0.8) ? d.whole(1, 300) / 1000.0 : d.wild();
    const double life = d.chance(0.8) ? d.real(0, 60) : d.wild();
    const AnnuityFactors f = annuityFactors(rate, life);
    r.add("growth", f.growth);
    r.add("annuity", f.annuity);
  }
  return r.hash();
}

}  // namespace qv
