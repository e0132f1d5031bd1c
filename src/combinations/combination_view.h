// The upper right area of the combination screen: the last valuation as a table of 14
// scrolling rows (underlying price, the combination's value, net profit) or as a graph
// of the net profit, with the toggle below that chooses between them.
#pragma once

#include "app/state.h"
#include "ui/number_field.h"

namespace qv {

// Draws the table or the graph for s.combinationView (places the table around today's
// price the first time). Called after every valuation, after a scroll or view change,
// on entry and after a repaint.
void drawCombinationView(AppState& s);

// After every valuation: the break-evens and the largest profit and loss over the rows
// the table and the graph show, kept in the view state for the graph and the printout.
void noteCombinationBreakevens(AppState& s);

// A click with x > 410 on the combination screen: scrolls the table (5 < y < 220, table
// shown) or chooses the table or the graph (223 < y < 244); other clicks do nothing.
void handleCombinationViewClick(AppState& s, const Click& click);

// Run first by every refresh of the combination's figures: when the chosen view is not
// the one drawn, draws the toggle, clears the area and draws the view.
void refreshCombinationToggle(AppState& s);

}  // namespace qv
