// The what-if view of the warrant screen: the current option slot's value table as a
// scrolling table of 21 rows and as a graph of the warrant's value against the
// underlying price, below the screen's title bar and results line.
#pragma once

#include "app/state.h"

namespace qv {

// Draws the view over 0,38 - 637,399 and runs its loop until RETURN. The caption says
// whether the table comes from the actual values (black) or a what-if calculation (red).
// PRINT runs the print-or-clipboard choice; a left click elsewhere scrolls one row
// towards higher prices, a right click towards lower ones. The caller has brought
// stale results up to date. The record changes only where it was never valued: its
// rowCount 0 becomes 100. tableScreen is taken after drawing and released on RETURN;
// mouseX and mouseY are 0 on return, so the screen below does not take the same click.
void runWarrantWhatIfTable(AppState& s);

// Draws the 21 table lines of the current slot with row tableTop on the lowest line,
// tableTop first clamped to 0 ... rowCount - 20. Returns the clamped tableTop.
int drawWarrantWhatIfRows(AppState& s, int tableTop);

}  // namespace qv
