// The variable part of the bond screen: the compute tabs and the rate or price label,
// the input values, the results bar, the shortening box and today's date.
#pragma once

#include "app/results_view.h"
#include "app/state.h"
#include "engines/bond_record.h"

namespace qv {

// Draws every value of the bond record at its place (the compute tabs and the rate or
// price label only when the view asks for its labels). Figures that could outgrow their
// column keep their sign and leading digits and stay in the column.
void drawBondResults(const ResultsView& v, const BondRecord& r);

// The remaining life of the current slot from the maturity date (also the life used),
// then drawBondResults with the view taken from the state: the screen's work before it
// waits for the next event.
void showBondScreen(AppState& s);

// The life the value table describes: the remaining life, or after a what-if GO the
// remaining life less the shortening, never below 0.
double bondTableLife(const BondRecord& r);

}  // namespace qv
