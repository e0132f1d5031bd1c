/*
 * Shows the current bond's value table as scrolling rows beside a graph of the same figures.
 * runBondWhatIf sets the first row from the rate or yield and gives the shared view two callbacks:
 * one paints the basis, axes and curve, the other moves tableScroll and redraws the rows.
 * tableScroll in the record is the shared state; drawBondRows brings it into range before it
 * indexes the table. The table must already be computed, since nothing here fills it.
 */
#include "bonds/bond_whatif.h"

#include "bonds/bond_printout.h"

#include <algorithm>
#include <string>

#include "app/whatif_view.h"
#include "bonds/bond_inputs.h"
#include "bonds/bond_results.h"
#include "common/saturate.h"
#include "engines/bond_engine.h"
#include "ui/draw.h"
#include "ui/figures.h"
#include "ui/format.h"

namespace qv {

namespace {

constexpr int textRight = viewTextRight;

// Graph: 16 pixels per per cent of interest, 1.3 per per cent of value.
constexpr int originX = graphOriginX, originY = graphOriginY;

// Table: 21 lines from y 321 upwards, 14 pixels apart.
constexpr int tableLines = whatIfTableLines, lowestLineY = whatIfLowestLineY, linePitch = whatIfLinePitch;
// The gaps between these columns are also the widths the figures are fitted to, so moving one
// column changes the room of its left neighbour.
constexpr int rateX = 2, valueX = 68, volaX = 165, durationX = 228;
// A line's band is cleared up to just before the value axis's labels at x 270.
constexpr int bandLeft = 1, bandRight = 269;
// With 20 more lines above it, row 280 puts row 300, the last table entry, on the top line.
constexpr int topScroll = 280;

// "Basis:" and the life the table describes: black after a full GO, red after a what-if GO.
void drawBasis(AppState& s, const BondRecord& r) {
  const CanvasStyleSaver saved(s.canvas);
  Canvas& c = s.canvas;
  const bool shortened = r.shortenedLife;
  const Rgb pen = shortened ? colour::red : colour::black;
  c.setFont(FontId::font13);
  if (shortened) drawText(c, 340, 337, s.text(General::whatIfCalculations), FontId::font13, pen, colour::white);
  const std::string& basis = s.text(General::basis);
  drawText(c, 340, 352, basis, FontId::font13, pen, colour::white);
  const std::string life = s.text(General::life) + fittedNumber(bondTableLife(r), 7, 3) + s.text(General::years);
  // The life starts at x 385 or 4 pixels after the caption, whichever is further right, so a long
  // translated caption is not overwritten.
  const int x = fitLeft(c, std::max(385, 340 + c.textWidth(basis) + 4), textRight, life, 330);
  drawText(c, x, 352, life, FontId::font13, pen, colour::white);
}

void drawAxes(AppState& s) {
  const CanvasStyleSaver saved(s.canvas);
  Canvas& c = s.canvas;
  drawGraphAxes(c, 52);
  const auto caption = [&](int x, int y, int right, const std::string& text) {
    drawGraphCaption(c, x, y, right, text);
  };
  caption(438, 327, textRight, s.text(Bond::yieldToMaturity));
  caption(317, 47, textRight, s.text(Bond::valueAsPercentOfNominal));
  caption(20, 338, 329, s.text(General::scrollHint));
  // Each step is 2 % of interest (32 pixels) across and 20 % of value (26 pixels) up, matching the
  // scale drawCurve uses; change them together.
  for (int i = 1; i <= 10; ++i) {
    caption(292 + 32 * i, 317, textRight, formatNumber(2 * i, 5, 0));
    caption(270, 307 - 26 * i, originX - 3, formatNumber(20 * i, 5, 0));
    // The ticks after their labels, so no label's cell cuts into a tick.
    c.setPenWidth(1);
    c.setPen(colour::black);
    c.line(originX + 32 * i, 312, originX + 32 * i, 316);
    c.line(303, originY - 26 * i, originX, originY - 26 * i);
  }
}

// The value in % of the redemption over 0.1 % ... 20 %, red, clipped to the graph.
void drawCurve(AppState& s, const BondRecord& r) {
  Canvas& c = s.canvas;
  // A redemption below 1 counts as 1, which rules out a division by zero.
  const double redemption = r.redemption >= 1 ? r.redemption : 1;
  // Entries are hundredths, so dividing by the redemption gives per cent directly: 95000 / 1000 =
  // 95 %, drawn 123.5 pixels above the origin. Index i is tenths of a per cent, hence 1.6 pixels
  // each.
  drawGraphCurve(c, 1, 200, [&](int i) {
    return std::pair{originX + 1.6 * i, originY - r.valueTable[i] / redemption * 1.3};
  });
}

}  // namespace

std::int16_t bondStartRow(const BondRecord& r) {
  const auto rowBelow = [](double rate) { return saturateCast<std::int16_t>(rate * 1000 - 10); };
  const std::int16_t row = rowBelow(r.bondComputeMode == BondCompute::yield ? r.bondYield : r.marketRate);
  // A yield of 0.01 gives 10 - 10 = 0 and falls back to the market rate. In fair value mode both
  // calls use the same rate, so 0 stays 0 and drawBondRows raises it to 1.
  return row == 0 ? rowBelow(r.marketRate) : row;
}

void drawBondRows(AppState& s) {
  const CanvasStyleSaver saved(s.canvas);
  BondRecord& r = currentBond(s);
  Canvas& c = s.canvas;
  // Written back to the record, so scrolling past an end does not pile up steps that would have to
  // be undone.
  r.tableScroll = std::clamp<std::int16_t>(r.tableScroll, 1, topScroll);
  c.setFont(FontId::font13);
  for (int line = 0; line < tableLines; ++line) {
    const int k = r.tableScroll + line;
    const int y = lowestLineY - linePitch * line;
    c.setPenWidth(1);
    c.setPen(colour::white);
    c.setFillStyle(FillStyle::solid);
    // Clears the old line first, since a shorter new figure would leave parts of the longer one
    // standing.
    c.filledBox(bandLeft, y, bandRight, y + linePitch - 1);
    const auto put = [&](int x, const std::string& text) {
      drawText(c, x, y, text, FontId::font13, colour::black, colour::white);
    };
    put(rateX, formatNumber(k / 10.0, 6, 1));
    put(valueX, shownFigure(c, r.valueTable[k] / 100.0, 10, 2, volaX - valueX));
    const BondSensitivity row = bondSensitivity(r, k, bondTableLife(r));
    if (row.hasVola) {
      put(volaX, shownFigure(c, row.vola, 6, 2, durationX - volaX));
      put(durationX, shownFigure(c, row.duration, 6, 2, 48));
    } else {
      // Rows up to 5 and from 295 have no volatility or duration; blanks cover both columns.
      put(volaX, std::string(28, ' '));
    }
  }
}

void runBondWhatIf(AppState& s) {
  BondRecord& r = currentBond(s);
  r.tableScroll = bondStartRow(r);
  WhatIfView view;
  view.print = bondPrint;
  view.pauseTicks = 0;
  view.buttonEdgesCount = true;
  view.wheelArea = whatIfRowsArea(bandRight);
  // The callbacks hold references to locals of this function, which is sound because runWhatIfView
  // uses them before it returns. The rows are left to scrollRows.
  view.drawContent = [&] {
    drawBasis(s, r);
    drawAxes(s);
    drawCurve(s, r);
  };
  view.scrollRows = [&](int direction) {
    // Added as a double and then saturated, so a large step cannot wrap the 16-bit row.
    r.tableScroll = saturateCast<std::int16_t>(static_cast<double>(r.tableScroll) + direction);
    drawBondRows(s);
  };
  runWhatIfView(s, view);
}

}  // namespace qv
