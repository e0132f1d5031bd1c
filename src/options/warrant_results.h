// The variable part of the warrant screen: the type buttons, the results line, the
// actual values, the input values, the what-if inputs with the weeks warning, and today's
// date in the title bar.
#pragma once

#include <string>

#include "app/results_view.h"
#include "engines/option_record.h"
#include "ui/figures.h"

namespace qv {

// Draws every value of the option record at its place (the type buttons only when the
// view asks for its labels).
void showWarrantResults(const ResultsView& v, const OptionRecord& r);

}  // namespace qv
