#include "options/warrant_whatif.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/read_click.h"
#include "app/whatif_view.h"
#include "engines/option_engine.h"
#include "options/warrant_printout.h"
#include "ui/draw.h"
#include "ui/format.h"

namespace qv {

namespace {

constexpr int textRight = viewTextRight;

// Graph: 320 pixels across and 265 up for the whole grid.
constexpr int originX = graphOriginX, originY = graphOriginY;
constexpr int graphWidth = 320, graphHeight = 265;
constexpr int priceMarkPitch = 64, valueMarkPitch = 53;

// Table: 21 lines from y 321 upwards, 14 pixels apart; the columns under the results
// line's heads.
constexpr int tableLines = whatIfTableLines, lowestLineY = whatIfLowestLineY, linePitch = whatIfLinePitch;
constexpr int priceX = 4, valueX = 68, netX = 140, deltaX = 218;
// The band a table line may cover: left of the value axis labels.
constexpr int tableBandLeft = 1, tableBandRight = 276;

// Caption block.
constexpr int captionValueX = 520;

// The slot shown, with a usable price step.
OptionRecord& shownRecord(AppState& s) { return s.optionSlots[s.currentOptionSlot % 3]; }
int stepOf(const OptionRecord& r) { return std::max<int>(r.priceStep, 1); }
// The last row the view reads, kept inside the table with a row above it.
int lastRow(const OptionRecord& r) {
  return std::clamp<int>(r.rowCount, 0, static_cast<int>(r.valueTable.size()) - 2);
}

// Which calculation the table comes from: labels and values in black after the actual
// values, in red after a what-if calculation. A label that would run into its value
// moves left; a value that would run out of the view moves left.
void drawCaption(AppState& s, const OptionRecord& r) {
  const CanvasStyleSaver saved(s.canvas);
  Canvas& c = s.canvas;
  const bool whatIf = r.volatilityGiven;
  const Rgb pen = whatIf ? colour::red : colour::black;
  c.setFont(FontId::font13);
  auto label = [&](int x, int y, General id, int left) {
    const std::string& text = s.text(id);
    drawText(c, fitLeft(c, x, captionValueX - 4, text, left), y, text, FontId::font13, pen, colour::white);
  };
  auto value = [&](int y, const std::string& text) {
    drawText(c, fitLeft(c, captionValueX, textRight, text, 0), y, text, FontId::font13, pen, colour::white);
  };
  const std::string& basis = s.text(General::basis);
  drawText(c, 330, 352, basis, FontId::font13, pen, colour::white);
  label(375, 352, General::interestRate, 330 + c.textWidth(basis) + 4);
  label(375, 367, General::option, 330);
  label(375, 382, General::life, 330);
  if (whatIf) drawText(c, 350, 337, s.text(General::whatIfCalculations), FontId::font13, pen, colour::white);
  const double rate = whatIf ? r.whatIfInterestRate : r.interestRate;
  const double volatility = whatIf ? r.whatIfVolatility : r.impliedVolatility;
  const double life = whatIf ? r.whatIfLife : r.remainingLife;
  value(352, fittedNumber(rate, 6, 1) + " %");
  value(367, fittedNumber(volatility, 4, 0) + "  %");
  value(382, fittedNumber(life, 8, 3) + s.text(General::years));
}

// Axes with their marks and captions. Both axes run from 0 to the top of the grid,
// rowCount x step, so the value is drawn on the scale of the underlying price.
void drawAxes(AppState& s, const OptionRecord& r) {
  const CanvasStyleSaver saved(s.canvas);
  Canvas& c = s.canvas;
  drawGraphAxes(c, 47);
  const auto caption = [&](int x, int y, int right, const std::string& text) {
    drawGraphCaption(c, x, y, right, text);
  };
  caption(438, 327, textRight, s.text(Warrant::underlyingEquityPrice));
  caption(320, 44, textRight, s.text(Warrant::theoreticalValue));
  caption(20, 338, 329, s.text(General::scrollHint));

  const double top = static_cast<double>(r.rowCount) * stepOf(r);
  for (int k = 1; k <= 5; ++k) {
    const std::string mark = formatNumber(top * 0.2 * k, 5, 0);
    const int px = originX + priceMarkPitch * k;
    const int vy = originY - valueMarkPitch * k;
    caption(292 + priceMarkPitch * k, 317, textRight, mark);
    caption(277, 307 - valueMarkPitch * k, originX - 3, mark);
    // The marks after their labels: a label's cell must not cut into its mark.
    c.setPenWidth(1);
    c.setPen(colour::black);
    c.line(px, 312, px, 316);
    c.line(303, vy, originX, vy);
  }
}

// The warrant's value over the whole grid in red, clipped to the graph's inside.
void drawCurve(AppState& s, const OptionRecord& r) {
  const CanvasStyleSaver saved(s.canvas);
  Canvas& c = s.canvas;
  c.setFont(FontId::font13);
  const int rows = std::max(lastRow(r), 1);
  const double across = static_cast<double>(graphWidth) / rows;
  const double up = static_cast<double>(graphHeight) / rows;
  const double valueUnit = stepOf(r) * 10.0;
  drawGraphCurve(c, 0, rows, [&](int i) {
    return std::pair{i * across + originX, originY - r.valueTable[i] / valueUnit * up};
  });
}

}  // namespace

int drawWarrantWhatIfRows(AppState& s, int tableTop) {
  const CanvasStyleSaver saved(s.canvas);
  const OptionRecord& r = shownRecord(s);
  Canvas& c = s.canvas;
  const int step = stepOf(r);
  const int rows = lastRow(r);
  tableTop = std::max(std::min(tableTop, rows - (tableLines - 1)), 0);
  for (int k = 0; k < tableLines; ++k) {
    const int y = lowestLineY - linePitch * k;
    int row = tableTop + k;
    if (row <= 0) row = 1;  // the two lowest lines both show row 1 at the bottom of the grid
    // Clear the line's band, so a shorter figure or a missing delta leaves nothing behind.
    c.setPenWidth(1);
    c.setPen(colour::white);
    c.setFillStyle(FillStyle::solid);
    c.filledBox(tableBandLeft, y, tableBandRight, y + linePitch - 1);
    const double value = r.valueTable[row] / 10.0;
    auto figure = [&](int x, const std::string& text) {
      drawText(c, x, y, text, FontId::font13, colour::black, colour::white);
    };
    figure(priceX, fittedNumber(static_cast<double>(row) * step, 7, 1));
    figure(valueX, fittedNumber(value, 7, 1));
    figure(netX, fittedNumber(optionNetResult(r, value), 7, 1));
    if (row < rows) figure(deltaX, fittedNumber(optionRowDelta(r, row), 5, 2));
  }
  return tableTop;
}

void runWarrantWhatIfTable(AppState& s) {
  OptionRecord& r = shownRecord(s);
  int tableTop = r.currentRow - 10;
  WhatIfView view;
  view.print = warrantPrint;
  view.drawContent = [&] {
    drawCaption(s, r);
    if (r.rowCount <= 0) r.rowCount = 100;  // never valued: the table and graph show zeros
    drawAxes(s, r);
    drawCurve(s, r);
  };
  view.scrollRows = [&](int direction) { tableTop = drawWarrantWhatIfRows(s, tableTop + direction); };
  view.wheelArea = whatIfRowsArea(tableBandRight);
  runWhatIfView(s, view);
}

}  // namespace qv
