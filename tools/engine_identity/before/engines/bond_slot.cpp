/*
 * Both functions first set the life fields and shortenedLife in the record, then pass it through
 * bondInputs, valueBond and storeBondValuation; bondInputs copies those fields, so they must be
 * final by then.
 */
#include "engines/bond_slot.h"

#include <algorithm>

#include "engines/bond_engine.h"

namespace qv {

void computeBondFull(BondRecord& bond, const Today& today) {
  bond.remainingLife =
      remainingLifeYears(bond.maturityDay, bond.maturityMonth, bond.maturityYear, today);
  bond.lifeUsed = bond.remainingLife;
  bond.shorteningMonths = 0;
  bond.shortenedLife = false;
  storeBondValuation(bond, valueBond(bondInputs(bond)));
  bond.actualStale = false;
  bond.whatIfStale = false;
}

bool computeBondShortened(BondRecord& bond, const Today& today) {
  bool ranFull = false;
  if (bond.actualStale != 0) {
    // The full valuation clears the shortening; the what-if keeps the user's.
    const std::int16_t months = bond.shorteningMonths;
    computeBondFull(bond, today);
    bond.shorteningMonths = months;
    ranFull = true;
  } else {
    bond.remainingLife =
        remainingLifeYears(bond.maturityDay, bond.maturityMonth, bond.maturityYear, today);
  }
  // Reaches valueBond as tableOnly, so the store below replaces the table and leaves price, yield,
  // vola and duration alone.
  bond.shortenedLife = true;
  const int months = std::max<int>(bond.shorteningMonths, 0);
  bond.lifeUsed = bond.remainingLife - months / 12.0;
  // 24 months off a remaining 1.5 years gives -0.5, held at 0.
  if (bond.lifeUsed < 0) bond.lifeUsed = 0;
  storeBondValuation(bond, valueBond(bondInputs(bond)));
  bond.whatIfStale = false;
  return ranFull;
}

}  // namespace qv
