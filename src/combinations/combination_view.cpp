#include "combinations/combination_view.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "app/whatif_view.h"
#include "common/saturate.h"
#include "engines/combination_breakevens.h"
#include "engines/combination_engine.h"
#include "ui/draw.h"
#include "ui/figures.h"
#include "ui/format.h"

namespace qv {

namespace {

// The area inside the white panel's frame; the frame's right column is x 636.
constexpr int areaLeft = 412, areaTop = 20, areaRight = 635, areaBottom = 225;

// Table: 14 lines from y 202 upwards, 14 pixels apart, the lowest price at the bottom.
constexpr int tableLines = 14;
constexpr int lowestLineY = 202, linePitch = 14;
// Columns and the pixels each figure may cover: a figure too wide for its column gives
// up its leading blanks, then its decimals, and never runs into the next column.
constexpr int priceX = 413, valueX = 470, netX = 553;
constexpr int priceRoom = valueX - priceX, valueRoom = netX - valueX, netRoom = areaRight + 1 - netX;
constexpr int scrollHintX = 430, scrollHintY = 216;

// Graph: the zero line at y 120, the largest absolute row value 100 pixels from it, the
// rows across 230 pixels from x 410.
constexpr int graphLeft = 410, zeroY = 120;
constexpr double graphHeight = 100, graphWidth = 230;
constexpr int tickTop = 220, tickBottom = 226;
constexpr int tickX[4] = {456, 502, 548, 594};
constexpr int tickLabelX[4] = {441, 487, 533, 579};
constexpr int tickLabelY = 213;
constexpr int profitY = 100, lossY = 133;
// A break-even's mark: 5 pixels across the zero line.
constexpr int breakevenTickTop = zeroY - 2, breakevenTickBottom = zeroY + 2;

// Toggle cells below the area.
struct ToggleCell {
  Rect face;
  int captionX, captionY;
  Combination caption;
  CombinationDisplay display;
};
constexpr ToggleCell toggleCells[2] = {
    {{412, 227, 524, 242}, 445, 227, Combination::table, CombinationDisplay::table},
    {{526, 227, 636, 242}, 550, 227, Combination::graph, CombinationDisplay::graph},
};
constexpr int toggleSplitX = 525;

// Click bands (strict).
constexpr int scrollBandTop = 5, scrollBandBottom = 220;
constexpr int toggleBandTop = 223, toggleBandBottom = 244;
constexpr int viewLeft = 410, viewRight = 640;

int priceStepOf(const AppState& s) { return combinationPriceStep(s.combination, s.optionSlots[0]); }

int lastShownRow(const AppState& s) { return lastShownCombinationRow(s.combination, s.optionSlots[0]); }

// Places the table around today's price the first time (today's price on the eighth
// line, the lowest line at row 1 or above) and keeps it below the last shown row.
void placeTable(AppState& s, int lastRow) {
  std::int16_t& first = s.combinationView.firstTableRow;
  if (first == 0) {
    const int todayRow = saturateCast<std::int32_t>(s.optionSlots[0].underlyingPrice) / priceStepOf(s);
    first = static_cast<std::int16_t>(std::clamp(todayRow - 7, 1, kCombinationRows - 1));
  }
  if (first >= lastRow - (tableLines - 1)) first = static_cast<std::int16_t>(lastRow - (tableLines - 1));
}

void clearArea(Canvas& c) {
  const CanvasStyleSaver saved(c);
  c.setPenWidth(1);
  c.setFillStyle(FillStyle::solid);
  c.setPen(colour::white);
  c.filledBox(areaLeft, areaTop, areaRight, areaBottom);
}

// A figure in the column x ... x + room - 1 of a table line, as shownFigure fits it; one
// that font13 cannot hold at all is set in font11, two pixels lower.
void drawColumnFigure(Canvas& c, int x, int y, int room, double value, int width, int decimals) {
  const CanvasStyleSaver saved(c);
  c.setPenWidth(1);
  c.setFillStyle(FillStyle::solid);
  c.setPen(colour::white);
  c.filledBox(x, y, x + room - 1, y + linePitch - 1);
  c.setFont(FontId::font13);
  std::string text = shownFigure(c, value, width, decimals, room);
  int top = y;
  if (text.front() == '#') {
    c.setFont(FontId::font11);
    text = shownFigure(c, value, width, decimals, room);
    top = y + 2;
  }
  c.setPen(colour::black);
  c.setPaper(colour::white);
  c.text(x, top, text);
}

// The 14 lines, drawn from the top down so that no line's cleared band covers the
// corner of a line already drawn; the hint last, over the lowest line's empty foot.
void drawTable(AppState& s) {
  const CanvasStyleSaver saved(s.canvas);
  Canvas& c = s.canvas;
  const CombinationRecord& r = s.combination;
  const int step = priceStepOf(s);
  for (int line = tableLines - 1; line >= 0; --line) {
    const int k = std::clamp(s.combinationView.firstTableRow + line, 1, kCombinationRows - 1);
    const int y = lowestLineY - linePitch * line;
    const double value = r.combinationValues[static_cast<std::size_t>(k)];
    drawColumnFigure(c, priceX, y, priceRoom, static_cast<double>(k) * step, 6, 1);
    drawColumnFigure(c, valueX, y, valueRoom, value, 10, 1);
    drawColumnFigure(c, netX, y, netRoom, value + r.costBasis, 11, 1);
  }
  c.clip(Rect{areaLeft, areaTop, areaRight, areaBottom});
  drawText(c, scrollHintX, scrollHintY, s.text(General::scrollHint), FontId::font10, colour::black,
           colour::white);
}

// The net profit of rows 0 ... lastRow in red over the price axis, profit upwards.
// The largest absolute row value among the drawn rows lies 100 pixels from the zero line.
// Each break-even of the net as drawn gets a black tick across the zero line (a run of
// zero rows one at each end).
void drawGraph(AppState& s, int lastRow) {
  const CanvasStyleSaver saved(s.canvas);
  Canvas& c = s.canvas;
  const CombinationRecord& r = s.combination;
  clearArea(c);

  for (int m = 0; m < 4; ++m) {
    const double price = static_cast<double>(lastRow) * 0.2 * (m + 1) * priceStepOf(s);
    drawText(c, tickLabelX[m], tickLabelY, fittedNumber(price, 5, 0), FontId::font10, colour::black,
             colour::white);
  }
  c.setPen(colour::black);
  c.setPenWidth(1);
  for (int x : tickX) c.line(x, tickTop, x, tickBottom);
  drawText(c, areaLeft, profitY, s.text(Combination::profit), FontId::font10, colour::black,
           colour::white);
  drawText(c, areaLeft, lossY, s.text(Combination::loss), FontId::font10, colour::black,
           colour::white);

  double largest = 0;
  for (int i = 0; i <= lastRow; ++i)
    largest = std::max(largest, std::abs(r.combinationValues[static_cast<std::size_t>(i)]));
  if (!(largest > 0) || !std::isfinite(largest)) largest = 1;
  const double across = graphWidth / lastRow;
  const double up = graphHeight / largest;

  c.clip(Rect{areaLeft, areaTop, areaRight, areaBottom});
  c.setPen(colour::black);
  c.line(graphLeft, zeroY, areaRight + 2, zeroY);
  c.setPen(colour::red);
  int x0 = graphLeft, y0 = zeroY;
  for (int i = 0; i <= lastRow; ++i) {
    const double net = r.combinationValues[static_cast<std::size_t>(i)] + r.costBasis;
    const int x = graphPixel(graphLeft + i * across);
    const int y = graphPixel(zeroY - net * up);
    c.line(x0, y0, x, y);
    x0 = x;
    y0 = y;
  }
  c.setPen(colour::black);
  const CombinationBreakevens b = shownCombinationBreakevens(r, s.optionSlots[0]);
  const auto tick = [&](double price) {
    const int x = graphPixel(graphLeft + price / priceStepOf(s) * across);
    c.line(x, breakevenTickTop, x, breakevenTickBottom + 1);
  };
  for (const BreakevenSpan& span : std::span(b.spans).first(b.count)) {
    tick(span.from);
    if (span.to != span.from) tick(span.to);
  }
}

void drawToggle(AppState& s) {
  const CanvasStyleSaver saved(s.canvas);
  Canvas& c = s.canvas;
  c.setPenWidth(1);
  c.setFillStyle(FillStyle::solid);
  for (const ToggleCell& cell : toggleCells) {
    const bool chosen = s.combinationView.combinationView == cell.display;
    const Rgb face = chosen ? colour::black : colour::white;
    c.setPen(face);
    c.filledBox(cell.face);
    drawText(c, cell.captionX, cell.captionY, s.text(cell.caption),
             FontId::font13, chosen ? colour::yellow : colour::black, face);
  }
}

}  // namespace

void drawCombinationView(AppState& s) {
  const int lastRow = lastShownRow(s);
  placeTable(s, lastRow);
  if (s.combinationView.combinationView == CombinationDisplay::table)
    drawTable(s);
  else
    drawGraph(s, lastRow);
}

int combinationPriceStep(const CombinationRecord& c, const OptionRecord& first) {
  return std::max<int>(c.valued ? c.priceStep : gridStepFor(first.underlyingPrice), 1);
}

int lastShownCombinationRow(const CombinationRecord& c, const OptionRecord& first) {
  int n = first.rowCount;
  if (n <= 0) {
    const double rows = std::floor(first.underlyingPrice / combinationPriceStep(c, first));
    n = saturateCast<std::int32_t>(2 * rows);
  }
  return std::clamp(n, 1, kCombinationRows - 1);
}

CombinationBreakevens shownCombinationBreakevens(const CombinationRecord& c, const OptionRecord& first) {
  if (!c.valued) return {};
  const std::span<const double> shown(c.combinationValues.data(),
                                      static_cast<std::size_t>(lastShownCombinationRow(c, first)) + 1);
  return findBreakevens(shown, c.costBasis, combinationPriceStep(c, first));
}

void handleCombinationViewClick(AppState& s, const Click& click) {
  if (!(click.x > viewLeft)) return;
  if (click.y > scrollBandTop && click.y < scrollBandBottom &&
      s.combinationView.combinationView == CombinationDisplay::table) {
    std::int16_t& first = s.combinationView.firstTableRow;
    first = static_cast<std::int16_t>(std::clamp(first + click.direction, 1, kCombinationRows - 1));
    drawCombinationView(s);
  }
  if (click.y > toggleBandTop && click.y < toggleBandBottom)
    s.combinationView.combinationView =
        click.x < toggleSplitX ? CombinationDisplay::table : CombinationDisplay::graph;
}

void addCombinationViewWheel(const AppState& s, InputTargets& t) {
  if (s.combinationView.combinationView != CombinationDisplay::table) return;
  // The click band (x > 410, scrollBandTop < y < scrollBandBottom) as a strict rectangle
  // reaching past the window's right edge.
  t.wheel.push_back({Rect{viewLeft, scrollBandTop, viewRight, scrollBandBottom}, 1});
}

void refreshCombinationToggle(AppState& s) {
  CombinationViewState& v = s.combinationView;
  if (v.combinationView == v.combinationViewDrawn) return;
  drawToggle(s);
  clearArea(s.canvas);
  drawCombinationView(s);
  v.combinationViewDrawn = v.combinationView;
}

}  // namespace qv
