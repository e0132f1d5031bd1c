#include "bonds/bond_results.h"

#include <algorithm>
#include <string>

#include "app/screen_layout.h"
#include "bonds/bond_inputs.h"
#include "ui/draw.h"
#include "ui/figures.h"
#include "ui/format.h"

namespace qv {

namespace {

constexpr ComputeTab fairValueTab{{121, 198, 219, 216}, 135, 199, General::fairValueMode};
constexpr ComputeTab yieldTab{{231, 198, 328, 216}, 250, 199, General::yieldMode};

// Results bar at y 21: each figure's x and the first pixel of what follows it.
constexpr int barY = 21;
constexpr int rateX = 2, rateEnd = 57;          // "%" at 57
constexpr int priceX = 68, priceEnd = 162;      // the vola column's blanks start at 162
constexpr int volaX = 165, volaBlankX = 162, volaEnd = 213;  // "%" at 213
constexpr int durationX = 228, durationEnd = 290;
constexpr int lifeX = 290, lifeEnd = 350;       // " Years" at 350
constexpr int bracketX = 405, shortenedX = 412;
constexpr int nameX = 540;

// The line of the rate or price field, whose label changes with the compute mode.
constexpr int inputY = 235;
// The label left of it, cleared up to the box.
constexpr int labelX = 3, labelBandEnd = 209;

void fill(Canvas& c, int x1, int y1, int x2, int y2, Rgb colourOf) {
  const CanvasStyleSaver saved(c);
  c.setPenWidth(1);
  c.setFillStyle(FillStyle::solid);
  c.setPen(colourOf);
  c.filledBox(x1, y1, x2, y2);
}

void drawLabelsOfMode(Canvas& c, const Catalogue& texts, const BondRecord& r) {
  const CanvasStyleSaver saved(c);
  drawComputeTabs(c, texts, fairValueTab, yieldTab, r.bondComputeMode != BondCompute::yield);
  // The other mode's label may be longer in any language: clear up to the box.
  c.setFont(FontId::font13);
  fill(c, labelX, inputY, labelBandEnd, inputY + c.textHeight() - 1, colour::white);
  drawText(c, labelX, inputY, texts.text(r.bondComputeMode == BondCompute::yield ? General::bondPrice : General::interestRate), FontId::font13, colour::darkRed,
           colour::white);
}

void inputValues(const ResultsView& v, const BondRecord& r) {
  Canvas& c = v.canvas;
  const CanvasStyleSaver saved(c);
  drawFieldFigures<BondRecord, BondCompute>(c, bondFieldTable(), r, v.monthNames);
  c.setFont(FontId::font13);
  c.setPen(colour::black);
  c.setPaper(colour::white);
  c.text(92, 95, todayText(v));
  c.text(215, 95, std::string(28, ' '));
  c.text(215, 95, r.securityName);
}

// A column of the results bar left empty: cleared, with the blanks the column is
// written over with.
void blankColumn(Canvas& c, int x, int end) {
  const CanvasStyleSaver saved(c);
  c.setFont(FontId::font13);
  fill(c, x, barY, end - 1, barY + c.textHeight() - 1, colour::black);
  c.setPen(colour::yellow);
  c.setPaper(colour::black);
  c.text(x, barY, std::string(12, ' '));
}

void resultsBar(const ResultsView& v, const BondRecord& r) {
  Canvas& c = v.canvas;
  const CanvasStyleSaver saved(c);
  c.setFont(FontId::font13);
  const auto put = [&](int x, int end, double v, int w, int d) {
    drawFigure(c, x, barY, end - x, v, w, d, FontId::font13, colour::yellow, colour::black);
  };
  put(lifeX, lifeEnd, r.remainingLife, 7, 3);
  const int bracketEnd = bracketX + c.textWidth("(              ");
  const double months = r.shorteningMonths / 12.0;
  put(shortenedX, bracketEnd, months < r.remainingLife ? r.remainingLife - months : 0.0, 7, 3);
  drawBarName(c, nameX, barY, r.securityName);

  const bool yield = r.bondComputeMode == BondCompute::yield;
  drawText(c, 2, 2, v.texts.text(yield ? Bond::yieldBondPriceHeader : Bond::interestFairValueHeader), FontId::font13, colour::darkRed, colour::lightGrey);
  put(rateX, rateEnd, (yield ? r.bondYield : r.marketRate) * 100, 7, 2);
  put(priceX, priceEnd, r.bondPrice, 10, 2);
  if (r.vola > 0) put(volaX, volaEnd, r.vola, 6, 2);
  else blankColumn(c, volaBlankX, volaEnd);
  if (r.duration > 0) put(durationX, durationEnd, r.duration, 6, 2);
  else blankColumn(c, durationX, durationEnd);
}

}  // namespace

double bondTableLife(const BondRecord& r) {
  if (!r.shortenedLife) return r.remainingLife;
  return std::max(r.remainingLife - r.shorteningMonths / 12.0, 0.0);
}

void drawBondResults(const ResultsView& v, const BondRecord& r) {
  if (v.withLabels) drawLabelsOfMode(v.canvas, v.texts, r);
  inputValues(v, r);
  resultsBar(v, r);
  drawShorteningBox(v.canvas, {511, 278, 579, 296}, 512, 280, r.shorteningMonths,
                    r.shorteningMonths / 12.0 > r.remainingLife);
  drawTitleDate(v);
}

void showBondScreen(AppState& s) {
  BondRecord& r = currentBond(s);
  r.remainingLife = remainingLifeYears(r.maturityDay, r.maturityMonth, r.maturityYear, s.today());
  r.lifeUsed = r.remainingLife;
  drawBondResults(takeResultsView(s), r);
}

}  // namespace qv
