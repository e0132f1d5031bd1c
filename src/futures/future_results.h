// The variable part of the future screen: the compute tabs and the mode's labels, the
// inputs, the what-if inputs with the weeks warning, the results bar and today's date
// in the title bar.
#pragma once

#include "app/state.h"

namespace qv {

// Draws every value of the current future slot at its place (the compute tabs and the
// labels of the rate or price field only when redrawLabels is set, which it then clears).
// Figures that can outgrow their column keep all their digits and their sign and stay
// inside the column.
void drawFutureResults(AppState& s);

}  // namespace qv
