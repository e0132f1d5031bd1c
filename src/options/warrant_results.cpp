/*
 * Paints the figures of one option record over a layout that is already on the screen.
 * showWarrantResults draws the type buttons on request, then the output box, the results line, the
 * inputs, the weeks box and the date. Nothing is calculated into the record here; ratios such as
 * gearing and premium are worked out as they are drawn. Texts are written with their own paper
 * colour, and trailing blanks cover what a longer earlier figure left behind.
 */
#include "options/warrant_results.h"

#include <algorithm>

#include "app/screen_layout.h"
#include "engines/option_engine.h"
#include "options/warrant_inputs.h"
#include "ui/draw.h"
#include "ui/format.h"

namespace qv {

namespace {

struct TypeButton {
  OptionType type;
  int left, top, right, bottom;
  int captionX;
  const char* caption;  // the same in every language
};
constexpr TypeButton typeButtons[] = {
    {OptionType::call, 11, 198, 109, 216, 47, "Call"},
    {OptionType::americanPut, 121, 198, 219, 216, 142, "Amer.Put"},
    {OptionType::europeanPut, 231, 198, 328, 216, 251, "Euro.Put"},
};

// Repaints all three buttons, so the one selected before loses its black face without anyone
// remembering which it was. Pen and fill share the face colour, which leaves no visible border.
void drawTypeButtons(Canvas& c, OptionType selected) {
  const CanvasStyleSaver saved(c);
  c.setFillStyle(FillStyle::solid);
  c.setPenWidth(1);
  for (const TypeButton& b : typeButtons) {
    const bool on = b.type == selected;
    const Rgb face = on ? colour::black : colour::white;
    c.setPen(face);
    c.filledBox(b.left, b.top, b.right, b.bottom);
    drawText(c, b.captionX, 199, b.caption, FontId::font13, on ? colour::yellow : colour::black, face);
  }
}

// The columns of the results line at y 21: x and the room up to the next column.
constexpr int lineY = 21;
// Named because each serves twice: as the start of one column and as the right limit of the one
// before.
constexpr int premiumX = 408, yearlyX = 468, nameX = 540;

void resultsLine(Canvas& c, const OptionRecord& r) {
  const CanvasStyleSaver saved(c);
  c.setFont(FontId::font13);
  c.setPen(colour::yellow);
  c.setPaper(colour::black);
  // The room for a figure is the distance to the next column, for example 68 - 4 = 64 pixels for
  // the underlying price.
  const auto put = [&](int x, int nextX, double v, int w, int d) {
    drawFigure(c, x, lineY, nextX - x, v, w, d, FontId::font13, colour::yellow, colour::black);
  };
  const double S = r.underlyingPrice, W = r.warrantPrice;
  const bool call = r.optionType == OptionType::call;
  put(4, 68, S, 7, 1);
  put(68, 140, W, 7, 1);
  // Expenses are shown with the sign reversed, as a cost: 12.5 appears as -12.5.
  put(140, 218, -r.expenses, 7, 1);
  put(218, 263, r.delta, 5, 2);
  put(263, 308, r.vega, 5, 2);
  put(308, 353, r.theta, 6, 2);
  put(353, premiumX, optionGearing(r), call ? 6 : 7, 1);
  if (call) {
    // The sign's width is taken off the room first: the premium has 468 - 408 = 60 pixels for
    // figure and sign together.
    const int percentWidth = c.textWidth(" %");
    c.text(premiumX, lineY,
           shownFigure(c, optionPremiumPercent(r), 6, 1, yearlyX - premiumX - percentWidth) + " %  ");
    c.text(yearlyX, lineY,
           shownFigure(c, optionPremiumPerYearPercent(r), 6, 1, nameX - yearlyX - percentWidth) + " %  ");
  } else {
    // For puts, blanks wipe the percentages a call may have left here.
    c.text(premiumX, lineY, std::string(18, ' '));
    c.text(yearlyX, lineY, std::string(18, ' '));
  }
  // Drawn last, so blanks from the yearly column that reach past x 540 cannot wipe the start of
  // the name.
  drawBarName(c, nameX, lineY, r.securityName);
}

// The output box: values at x 520 in the black boxes 520 ... 590.
void actualValues(Canvas& c, const OptionRecord& r) {
  const CanvasStyleSaver saved(c);
  c.setFont(FontId::font13);
  c.setPen(colour::yellow);
  c.setPaper(colour::black);
  constexpr int x = 520, room = 70;
  c.text(x, 87, shownFigure(c, r.remainingLife, 9, 3, room));
  c.text(x, 117, shownFigure(c, r.impliedVolatility, 5, 0, room));
  c.text(x, 147, shownFigure(c, r.yearlyYield * 100, 8, 2, room));
  c.text(x, 177, shownFigure(c, optionInterestPerYear(r), 8, 2, room));
  c.text(x, 207, shownFigure(c, r.lossPerYear, 8, 2, room) + " ");
}

// The inputs, black on white; their limits keep every figure inside its width.
void inputValues(const ResultsView& v, const OptionRecord& r) {
  Canvas& c = v.canvas;
  const CanvasStyleSaver saved(c);
  drawText(c, 92, 95, todayText(v), FontId::font13, colour::black, colour::white);
  drawFieldFigures<OptionRecord>(c, warrantFieldTable(), r, v.monthNames);
  c.setFont(FontId::font13);
  c.setPen(colour::black);
  c.setPaper(colour::white);
  c.text(216, 165, std::string(28, ' '));
  c.text(215, 165, r.securityName);
}

}  // namespace

// Runs after each change of the record. The weeks are compared with the life in years: 30 weeks
// are 30 / 52 = 0.577 years, so a remaining life of 0.5 turns the box black.
void showWarrantResults(const ResultsView& v, const OptionRecord& r) {
  Canvas& c = v.canvas;
  if (v.withLabels) drawTypeButtons(c, r.optionType);
  actualValues(c, r);
  resultsLine(c, r);
  inputValues(v, r);
  // The weeks box turns black with a white figure while the shortening exceeds the life.
  drawShorteningBox(c, {521, 338, 589, 356}, 522, 340, r.whatIfWeeks, r.whatIfWeeks / 52.0 > r.remainingLife);
  drawTitleDate(v);
}

}  // namespace qv
