// The what-if table of the future screen: the future's value and the net result of one
// future bought now, at 21 spot prices around the current one, below the screen's
// title bar and results bar, which serve as the table's head.
#pragma once

#include "app/state.h"

namespace qv {

// Draws the view over 0,38 - 637,399 and runs its loop until RETURN. The basis block
// says whether the table holds the full life at the interest rate (black) or the
// shortened life at the what-if rate (red). The rows start with the current spot price
// on the eleventh line from the bottom; a left click elsewhere scrolls one row towards
// higher prices, a right click towards lower ones, with no pause, so a held button goes
// on scrolling. PRINT runs the print-or-clipboard choice. The caller has brought stale
// results up to date.
void runFutureWhatIf(AppState& s);

// Clamps the slot's tableScroll to 1 ... 980 and draws the 21 rows from that row (at the
// bottom) upwards.
void drawFutureRows(AppState& s);

}  // namespace qv
