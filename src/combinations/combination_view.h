// The upper right area of the combination screen: the last valuation as a table of 14
// scrolling rows (underlying price, the combination's value, net profit) or as a graph
// of the net profit, with the toggle below that chooses between them.
#pragma once

#include "app/input_targets.h"
#include "app/state.h"
#include "engines/combination_breakevens.h"
#include "ui/number_field.h"

namespace qv {

// Draws the table or the graph for s.combinationView (places the table around today's
// price the first time). Called after every valuation, after a scroll or view change,
// on entry and after a repaint.
void drawCombinationView(AppState& s);

// Underlying price between the rows of the combination's table: the last valuation's,
// or the grid of today's price S (option slot 0) while the combination was never valued.
int combinationPriceStep(const CombinationRecord& c, const OptionRecord& first);

// The last row the table and the graph show: option slot 0's last row, or twice today's
// price in rows while that slot was never valued; 1 ... 1000.
int lastShownCombinationRow(const CombinationRecord& c, const OptionRecord& first);

// The break-evens and the largest profit and loss over the rows the table and the graph
// show, of the net column as the table shows it: each row's value plus the cost basis of
// the positions as they stand now, which a count changed since the valuation has moved.
// The graph's ticks, the printout and the clipboard text take them from here whenever
// they are drawn, so they always agree with the net column. computed is false while the
// combination was never valued.
CombinationBreakevens shownCombinationBreakevens(const CombinationRecord& c, const OptionRecord& first);

// A click with x > 410 on the combination screen: scrolls the table (5 < y < 220, table
// shown) or chooses the table or the graph (223 < y < 244); other clicks do nothing.
void handleCombinationViewClick(AppState& s, const Click& click);

// The wheel over the table while it is shown: a notch scrolls it by a row as a click
// there does, up bringing the higher rows in at the top. Never over the toggle.
void addCombinationViewWheel(const AppState& s, InputTargets& t);

// Run first by every refresh of the combination's figures: when the chosen view is not
// the one drawn, draws the toggle, clears the area and draws the view.
void refreshCombinationToggle(AppState& s);

}  // namespace qv
