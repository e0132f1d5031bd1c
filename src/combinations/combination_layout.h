// The combination screen's fixed layout: the table's frame and header, the left panel
// with the shares block, the option blocks, the lower left panel of futures, bonds and
// the account (under Actual) and the what-if panel (under Actual).
#pragma once

#include <array>
#include <cstdint>

#include "app/state.h"
#include "engines/combination_record.h"

namespace qv {

using PositionsDrawn = std::array<bool, kCombinationPositions>;

// Everything that does not change with the mode: the view's frame and header, the left
// panel, GO, and the shares block.
void drawCombinationFrame(AppState& s);

// The three option blocks, the lower left panel and the what-if panel for the current
// finalOrActual, after checkPositions. Returns positionInUse as drawn.
PositionsDrawn drawCombinationPositions(AppState& s);

}  // namespace qv
