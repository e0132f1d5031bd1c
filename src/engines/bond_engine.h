// Bond valuation: the value table over 300 interest rates (0.1 % to 30 %) and the fair
// value, yield, "Vola" and duration read off it. Plain functions over one BondRecord; the
// bond screen presses and raises its buttons and sets the cursor around them.
#pragma once

#include "common/dates.h"
#include "engines/bond_record.h"

namespace qv {

// Growth and annuity factor at the yearly rate `rate` (a fraction, > 0) over `life` years
// (a negative life gives a growth below 1 and a negative annuity). growth = (1 + rate)^life, 1 + rate rounded first, then the power; it may be
// +infinity. annuity = (growth - 1) / (rate x growth), today's value of 1 paid at the end
// of each year; when growth overflows it is the perpetual annuity 1 / rate, so it is
// never NaN for a positive rate (rate x growth cannot overflow first for a rate up to 1;
// the callers' rates stay below 0.61). 1 / growth, the discount of the redemption, is
// then 0 as it should be.
struct AnnuityFactors {
  double growth;
  double annuity;
};
AnnuityFactors annuityFactors(double rate, double life);

// "Vola" and duration at row k of the bond's value table (the rate k / 10 %), read off the
// rows 0.5 % on either side. Both neighbours exist only for 5 < k < 295 (hasVola); there
// vola = (row k-5 - row k+5) / row k x 100, the % change of the value for one percentage
// point (a row k of 0 counts as 1). The duration in years is vola x (1 + k / 1000) for a
// bond with a positive coupon and 0 where there is no vola; for any other bond it is
// zeroBondLife, the life the table describes, at every k.
struct BondSensitivity {
  bool hasVola = false;
  double vola = 0;
  double duration = 0;
};
BondSensitivity bondSensitivity(const BondRecord& bond, int k, double zeroBondLife);

// Rebuilds valueTable for bond.lifeUsed: row i = value x 100 at the rate i / 1000, rows
// truncated and saturated to 32 bits; row 0 = (redemption + couponPerYear x life) x 100,
// the value at 0 %. Unless shortenedLife is 1 it then computes the fair value into
// bondPrice (mode 1, from marketRate) or bondYield (mode 2, from bondPrice), and vola and
// duration. A yield is clamped to the table: 0 for a price below the value at 30 % or at
// or above the value at 0 %.
void valueBond(BondRecord& bond);

// GO of the input panel: refreshes remainingLife from the maturity date, values the bond
// over its full life, sets shorteningMonths and shortenedLife to 0 and clears both stale
// flags.
void computeBondFull(BondRecord& bond, const Today& today);

// GO of the what-if panel: performs computeBondFull first when an input is pending, then
// rebuilds only the table for the life shortened by shorteningMonths (never below 0; a
// negative shortening counts as 0). Fair value or yield, vola and duration keep their
// full-life values. Clears whatIfStale. Returns true when the full valuation ran first,
// so the screen redraws its results.
bool computeBondShortened(BondRecord& bond, const Today& today);

}  // namespace qv
