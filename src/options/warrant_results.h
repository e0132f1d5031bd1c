// The variable part of the warrant screen: the type buttons, the results line, the
// actual values, the input values, the what-if inputs with the weeks warning, and today's
// date in the title bar.
#pragma once

#include <string>

#include "shell/state.h"

namespace qv {

// Draws every value of the current option slot at its place (the type buttons only when
// redrawLabels is 1, which it then clears).
void showWarrantResults(AppState& s);

// A result as formatNumber shows it in `width` characters with `decimals` decimals. A
// figure that needs more characters is never cut: it loses decimals while that keeps it
// in the width, then it is shown whole without decimals and leading blanks when that
// fits `room` pixels in the current font, and as a row of "#" that fits the room
// otherwise.
std::string shownFigure(const Canvas& c, double value, int width, int decimals, int room);

}  // namespace qv
