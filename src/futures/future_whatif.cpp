#include "futures/future_whatif.h"

#include "futures/future_printout.h"

#include <algorithm>
#include <string>

#include "app/whatif_view.h"
#include "common/saturate.h"
#include "engines/future_engine.h"
#include "futures/future_inputs.h"
#include "ui/draw.h"
#include "ui/figures.h"
#include "ui/format.h"

namespace qv {

namespace {

// 21 lines from y 321 upwards, 14 pixels apart, in the results bar's columns.
constexpr int tableLines = whatIfTableLines, lowestLineY = whatIfLowestLineY, linePitch = whatIfLinePitch;
struct Column {
  int x, room;
};
constexpr Column spotColumn{4, 76}, valueColumn{80, 80}, netColumn{160, 65};
constexpr int tableLeft = 1, tableRight = netColumn.x + netColumn.room - 1;
// The first and last row the table starts from: its 21 lines stay inside rows 1 ... 1000.
constexpr int firstScroll = 1, lastScroll = 980;

int spotStep(const FutureRecord& r) { return std::max<int>(r.futureSpotStep, 1); }

// The basis of the table: black for the full life at the interest rate; red, under the
// what-if caption, for the shortened life at the what-if rate.
void drawBasis(AppState& s, const FutureRecord& r) {
  Canvas& c = s.canvas;
  const bool shortened = r.shortenedLife;
  const Rgb pen = shortened ? colour::red : colour::black;
  const auto put = [&](int x, int y, const std::string& text) {
    drawText(c, x, y, text, FontId::font13, pen, colour::white);
  };
  if (shortened) put(342, 84, s.text(General::whatIfCalculations));
  put(320, 100, s.text(General::basis));
  put(382, 100, s.text(General::yearsRemainingLife));
  put(585, 100, s.text(General::years));
  put(382, 116, s.text(General::interest));
  put(585, 116, " %");
  if (!shortened) {
    put(525, 100, formatNumber(r.remainingLife, 7, 3));
    put(525, 116, formatNumber(r.interestRate * 100, 5, 1));
    return;
  }
  put(525, 116, formatNumber(r.whatIfInterestRate * 100, 5, 1));
  if (r.whatIfWeeks / 52.0 < r.remainingLife)
    put(525, 100, formatNumber(r.remainingLife - r.whatIfWeeks / 52.0, 7, 3) + "  ");
  else
    put(525, 100, "    0.000");
}

void drawHint(AppState& s) {
  drawText(s.canvas, 20, 337, s.text(General::scrollHint), FontId::font10, colour::black, colour::white);
}

}  // namespace

void drawFutureRows(AppState& s) {
  const CanvasStyleSaver saved(s.canvas);
  FutureRecord& r = currentFuture(s);
  Canvas& c = s.canvas;
  r.tableScroll = static_cast<std::int16_t>(std::clamp<int>(r.tableScroll, firstScroll, lastScroll));
  const int step = spotStep(r);
  c.setFont(FontId::font13);
  for (int line = 0; line < tableLines; ++line) {
    const int k = r.tableScroll + line;
    const int y = lowestLineY - linePitch * line;
    const double value = r.valueTable[k] / 10.0;
    // The line's own band is cleared, so a shorter figure leaves nothing behind and the
    // line below keeps its top.
    c.setPenWidth(1);
    c.setFillStyle(FillStyle::solid);
    c.setPen(colour::white);
    c.filledBox(tableLeft, y, tableRight, y + linePitch - 1);
    const auto put = [&](Column col, double v) {
      drawText(c, col.x, y, shownFigure(c, v, 7, 1, col.room), FontId::font13, colour::black, colour::white);
    };
    put(spotColumn, static_cast<double>(k) * step);
    put(valueColumn, value);
    put(netColumn, futureNetResult(r, value));
  }
}

void runFutureWhatIf(AppState& s) {
  FutureRecord& r = currentFuture(s);
  // The current spot price on the eleventh line from the bottom.
  r.tableScroll = saturateCast<std::int16_t>(saturateCast<int>(r.spotPrice) / spotStep(r) - 10);
  WhatIfView view;
  view.print = futurePrint;
  view.drawContent = [&] {
    drawHint(s);
    drawBasis(s, r);
  };
  view.scrollRows = [&](int direction) {
    r.tableScroll = saturateCast<std::int16_t>(r.tableScroll + direction);
    drawFutureRows(s);
  };
  view.pauseTicks = 0;
  view.buttonEdgesCount = true;
  view.wheelArea = whatIfRowsArea(tableRight);
  runWhatIfView(s, view);
}

}  // namespace qv
