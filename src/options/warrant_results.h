// The variable part of the warrant screen: the type buttons, the results line, the
// actual values, the input values, the what-if inputs with the weeks warning, and today's
// date in the title bar.
#pragma once

#include <string>

#include "app/state.h"
#include "ui/figures.h"

namespace qv {

// Draws every value of the current option slot at its place (the type buttons only when
// redrawLabels is set, which it then clears).
void showWarrantResults(AppState& s);

}  // namespace qv
