#include "futures/future_results.h"

#include <algorithm>
#include <string>

#include "app/screen_layout.h"
#include "futures/future_inputs.h"
#include "ui/draw.h"
#include "ui/figures.h"
#include "ui/format.h"

namespace qv {

namespace {

constexpr ComputeTab fairValueTab{{121, 198, 219, 216}, 130, 199, General::fairValueMode};
constexpr ComputeTab interestTab{{231, 198, 328, 216}, 236, 199, General::interestMode};

// The results bar at y 21: each column's x and the room up to the next text.
constexpr int barY = 21;
struct BarColumn {
  int x, room;
};
constexpr BarColumn spotColumn{4, 76}, futureColumn{80, 80}, netColumn{160, 65};
constexpr BarColumn lifeColumn{225, 67}, shortenedColumn{350, 70};  // " Years" at 292 and 420
constexpr int nameX = 540;

// Clears a column of one text line before a text of varying width is drawn into it.
void clearColumn(Canvas& c, int x, int y, int room, Rgb paper) {
  const CanvasStyleSaver saved(c);
  c.setFont(FontId::font13);
  c.setPenWidth(1);
  c.setFillStyle(FillStyle::solid);
  c.setPen(paper);
  c.filledBox(x, y, x + room - 1, y + c.textHeight() - 1);
}

// The compute tabs and the caption of the rate or price field.
void modeLabels(Canvas& c, const Catalogue& texts, const FutureRecord& r) {
  const bool fairValue = r.futureComputeMode != FutureCompute::interest;
  drawComputeTabs(c, texts, fairValueTab, interestTab, fairValue);
  const auto label = [&](int x, int y, const std::string& text, FontId font) {
    drawText(c, x, y, text, font, colour::darkRed, colour::white);
  };
  if (fairValue) {
    label(50, 235, std::string(13, ' '), FontId::font13);
    label(3, 235, texts.text(General::interestRate), FontId::font13);
    label(2, 252, texts.text(Future::forCarryingCosts), FontId::font10);
  } else {
    label(50, 235, std::string(22, ' '), FontId::font13);
    label(3, 235, texts.text(Future::futurePrice), FontId::font13);
    label(2, 252, std::string(80, ' '), FontId::font10);
  }
}

void inputValues(const ResultsView& v, const FutureRecord& r) {
  Canvas& c = v.canvas;
  const CanvasStyleSaver saved(c);
  drawFieldFigures<FutureRecord, FutureCompute>(c, futureFieldTable(), r, v.monthNames);
  c.setFont(FontId::font13);
  c.setPen(colour::black);
  c.setPaper(colour::white);
  c.text(92, 95, todayText(v));
  c.text(215, 95, std::string(28, ' '));
  c.text(215, 95, r.securityName);
}

// Yellow on black; every figure stays in its column whatever its size.
void resultsBar(Canvas& c, const FutureRecord& r) {
  const CanvasStyleSaver saved(c);
  c.setFont(FontId::font13);
  const auto put = [&](BarColumn col, double v, int w, int d) {
    drawFigure(c, col.x, barY, col.room, v, w, d, FontId::font13, colour::yellow, colour::black);
  };
  put(spotColumn, r.spotPrice, 7, 1);
  put(futureColumn, r.futurePrice, 7, 1);
  // The result of buying one future at its price, before any change of price.
  put(netColumn, -r.expenses, 7, 1);
  put(lifeColumn, r.remainingLife, 8, 3);
  const double shortened = r.remainingLife - r.whatIfWeeks / 52.0;
  if (r.whatIfWeeks / 52.0 < r.remainingLife) {
    put(shortenedColumn, shortened, 8, 3);
  } else {
    clearColumn(c, shortenedColumn.x, barY, shortenedColumn.room, colour::black);
    drawText(c, shortenedColumn.x, barY, "    00.000", FontId::font13, colour::yellow, colour::black);
  }
  c.setPen(colour::yellow);
  c.setPaper(colour::black);
  drawBarName(c, nameX, barY, r.securityName);
}

}  // namespace

void drawFutureResults(const ResultsView& v, const FutureRecord& r) {
  Canvas& c = v.canvas;
  if (v.withLabels) modeLabels(c, v.texts, r);
  // The weeks box turns black with a white figure while the shortening exceeds the life.
  drawShorteningBox(c, {511, 278, 579, 296}, 512, 280, r.whatIfWeeks, r.whatIfWeeks / 52.0 > r.remainingLife);
  inputValues(v, r);
  resultsBar(c, r);
  drawTitleDate(v);
}

}  // namespace qv
