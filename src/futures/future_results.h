// The variable part of the future screen: the compute tabs and the mode's labels, the
// inputs, the what-if inputs with the weeks warning, the results bar and today's date
// in the title bar.
#pragma once

#include "app/results_view.h"
#include "engines/future_record.h"

namespace qv {

// Draws every value of the future record at its place (the compute tabs and the labels
// of the rate or price field only when the view asks for its labels). Figures that can
// outgrow their column keep all their digits and their sign and stay inside the column.
void drawFutureResults(const ResultsView& v, const FutureRecord& r);

}  // namespace qv
