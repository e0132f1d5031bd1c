/*
 * Paints the fixed parts of the combination screen in two stages that share the canvas and the
 * records in AppState. The frame stage lays down the table area and the raised left panel, then
 * the shares block on top of it. The position stage runs the position check, clears the areas
 * below the shares and redraws them for the current valuation mode, so it can be repeated without
 * the frame stage. The frame stage has to come first, because its panel covers the area the
 * positions are drawn in. Text goes through small helpers that pick a font by measured width, and
 * the white input fields come from the combination field table.
 */
#include "combinations/combination_layout.h"

#include <string>

#include "app/analysis_frame.h"
#include "app/screen_layout.h"
#include "combinations/combination_actions.h"
#include "combinations/combination_fields.h"
#include "engines/option_engine.h"
#include "options/option_type_text.h"
#include "ui/draw.h"
#include "ui/figures.h"
#include "ui/format.h"

namespace qv {

namespace {

// Label style and detail style of the left panel, ending before x `limit` (the next
// text or field): a text too wide for its font there takes the next smaller one.
void fitted(Canvas& c, int x, int y, const std::string& t, int limit, std::initializer_list<FontId> fonts) {
  // The loop below changes the canvas font just to measure with it; the saver puts the caller's
  // style back on return.
  const CanvasStyleSaver saved(c);
  // Starts from the last font of the list, so text too wide for all of them is still drawn in that
  // one and may then run past the limit. The list must not be empty.
  FontId chosen = *(fonts.end() - 1);
  for (FontId f : fonts) {
    c.setFont(f);
    // The width is that of the font just set, so the order of the list is the order of preference.
    // With x 5 and limit 199, a text 200 wide in font13 would end at 205 and is refused; 190 wide
    // in font11 ends at 195 and is taken.
    if (x + c.textWidth(t) <= limit) {
      chosen = f;
      break;
    }
  }
  drawText(c, x, y, t, chosen, colour::darkRed, colour::lightGrey);
}
void label(Canvas& c, int x, int y, const std::string& t, int limit = 327) {
  fitted(c, x, y, t, limit, {FontId::font13, FontId::font11, FontId::font10});
}
void detail(Canvas& c, int x, int y, const std::string& t, int limit = 327) {
  fitted(c, x, y, t, limit, {FontId::font11, FontId::font10});
}
void heading(Canvas& c, int x, int y, const std::string& t) {
  drawText(c, x, y, t, FontId::font10, colour::black, colour::white);
}
void percentSign(Canvas& c, int x, int y) {
  drawText(c, x, y, "%", FontId::font13, colour::black, colour::white);
}

void line(Canvas& c, int x1, int y1, int x2, int y2) {
  const CanvasStyleSaver saved(c);
  c.setPenWidth(1);
  c.setPen(colour::black);
  c.line(x1, y1, x2, y2);
}

void fill(Canvas& c, Rgb colour, int x1, int y1, int x2, int y2) {
  const CanvasStyleSaver saved(c);
  c.setPenWidth(1);
  c.setFillStyle(FillStyle::solid);
  c.setPen(colour);
  c.filledBox(x1, y1, x2, y2);
}

// A number inside a label: never cut, its sign always kept.
std::string num(double value, int width, int decimals) { return fittedNumber(value, width, decimals); }

// A month outside 0 to 12 takes entry 0 of the month names, so a bad date in a record cannot index
// outside that range.
std::string maturity(AppState& s, int day, int month, int year) {
  const std::string& m = s.monthNames[static_cast<std::size_t>(month >= 0 && month <= 12 ? month : 0)];
  return s.text(Combination::maturity) + num(day, 3, 0) + ". " + m + fittedFixed(year, 4, 0);
}

void drawShares(AppState& s) {
  Canvas& c = s.canvas;
  // The shares have no record of their own here: name, price and dividend are read from the first
  // option slot.
  const OptionRecord& o = s.optionSlots[0];
  drawCombinationFieldFrames(c, ComboBlock::shares);
  line(c, 4, 33, 328, 33);
  // The limit 199 keeps the text left of the field column, which starts around x 200. The price
  // below stops at 133 for the same reason, because the dividend begins at 138.
  label(c, 5, 4, s.text(Combination::shares) + " " + o.securityName, 199);
  label(c, 5, 17, s.text(Warrant::underlying) + num(o.underlyingPrice, 6, 1), 133);
  label(c, 138, 17, "Div:" + num(o.dividend, 5, 2), 199);
  percentSign(c, 243, 17);
  heading(c, 210, 7, s.text(Combination::expensesCaption));
}

// Draws option block j, 50 pixels high: j = 1 starts at y 84 and ends with its rule at 133. A
// fault replaces the whole block with its reasons, each on a line of its own, so several can show
// together.
void drawOption(AppState& s, int j, const PositionFault& fault) {
  Canvas& c = s.canvas;
  const OptionRecord& o = s.optionSlots[static_cast<std::size_t>(j)];
  const int y0 = 34 + 50 * j;
  if (fault.any()) {
    label(c, 5, y0 + 1, "Option " + std::to_string(j + 1) + " :");
    if (fault.wrongUnderlyingPrice) label(c, 80, y0 + 1, s.text(Combination::wrongUnderlyingPrice));
    if (fault.wrongDividend) label(c, 80, y0 + 16, s.text(Combination::wrongDividend));
    if (fault.noRemainingLife) label(c, 80, y0 + 31, s.text(Combination::noRemainingLife));
  }
  // Drawn before the early return, so the rule separates the blocks whether or not the option is
  // usable.
  line(c, 4, y0 + 49, 328, y0 + 49);
  if (fault.any()) return;
  // The frames come after the fault check, so a faulty option shows no input fields. For options
  // the position number equals j; futures follow from 3 and bonds from 5.
  drawCombinationFieldFrames(c, ComboBlock::position, j);
  label(c, 5, y0, s.text(optionTypeText(o.optionType)) + ": " + o.securityName, 199);
  label(c, 200, y0, num(o.warrantPrice, 7, 1), 262);
  detail(c, 5, y0 + 15, maturity(s, o.maturityDay, o.maturityMonth, o.maturityYear), 112);
  detail(c, 113, y0 + 15, "= " + num(o.remainingLife, 6, 3) + s.text(General::years), 262);
  detail(c, 5, y0 + 26, s.text(Combination::strike) + num(o.strikePrice, 7, 1), 112);
  detail(c, 113, y0 + 26, s.text(Combination::number) + num(o.assetsPerWarrant, 8, 2), 262);
  detail(c, 5, y0 + 37, s.text(General::option) + num(o.impliedVolatility, 4, 0), 112);
  // The yield is held as a fraction and shown in per cent: 0.125 becomes 12.50. The limits 224 and
  // 279 on this line each end one pixel before the next text starts.
  detail(c, 113, y0 + 37, s.text(General::yield) + num(o.yearlyYield * 100, 6, 2) + " %", 224);
  detail(c, 225, y0 + 37, s.text(Warrant::gearing), 279);
  detail(c, 280, y0 + 37, num(optionGearing(o), 6, 2));
}

// Whether the block is drawn in full depends on inUse alone; the fault just selects the reasons
// printed in its place. Blocks are 33 pixels apart, so k = 1 starts at y 217, right below the rule
// at 216 that the caller draws.
void drawFuture(AppState& s, int k, const PositionFault& fault, bool inUse) {
  Canvas& c = s.canvas;
  const int y = 184 + 33 * k;
  const FutureRecord& f = s.futureSlots[static_cast<std::size_t>(k)];
  if (!inUse) {
    label(c, 5, y + 1, "Future " + std::to_string(k + 1) + " :");
    if (fault.wrongUnderlyingPrice) label(c, 80, y + 1, s.text(Combination::wrongUnderlyingPrice));
    if (fault.noRemainingLife) label(c, 80, y + 17, s.text(Combination::noRemainingLife));
    return;
  }
  drawCombinationFieldFrames(c, ComboBlock::position, 3 + k);
  label(c, 5, y, "Future: " + f.securityName + num(f.futurePrice, 7, 1), 199);
  detail(c, 5, y + 16, maturity(s, f.maturityDay, f.maturityMonth, f.maturityYear), 107);
  detail(c, 108, y + 16,
         "=" + num(f.lifeUsed, 6, 3) + s.text(General::years) + " " + num(f.interestRate * 100, 4, 1) + " %", 199);
  heading(c, 202, y + 4, s.text(Combination::marginCaption));
  percentSign(c, 243, y + 13);
}

// Takes no fault record: a bond not in use is always reported as having no remaining life. Blocks
// are 44 pixels apart, at y 250 and 294, between rules drawn by the caller.
void drawBond(AppState& s, int b, bool inUse) {
  Canvas& c = s.canvas;
  const int y = 250 + 44 * b;
  const BondRecord& r = s.bondSlots[static_cast<std::size_t>(b)];
  const std::string& word = s.text(Bond::bond);
  if (!inUse) {
    label(c, 5, y + 18, word + " " + std::to_string(b + 1) + " :  " + s.text(Combination::noRemainingLife));
    return;
  }
  drawCombinationFieldFrames(c, ComboBlock::position, 5 + b);
  label(c, 5, y, word + ": " + r.securityName, 179);
  label(c, 180, y, num(r.bondPrice, 10, 2));
  detail(c, 5, y + 15, maturity(s, r.maturityDay, r.maturityMonth, r.maturityYear), 109);
  detail(c, 110, y + 15, "= " + num(r.lifeUsed, 6, 3) + s.text(General::years), 199);
  // The rate shown follows the bond's compute mode: its own yield when that mode is yield,
  // otherwise the market rate. Both are fractions, hence the factor 100 below.
  const double rate = r.bondComputeMode == BondCompute::yield ? r.bondYield : r.marketRate;
  detail(c, 5, y + 27,
         num(r.redemption, 8, 1) + num(r.couponPerYear, 8, 2) + "                =" + num(rate * 100, 6, 2) + " %", 152);
  detail(c, 153, y + 27, "Vola:" + num(r.vola, 6, 2), 199);
  heading(c, 210, y + 17, s.text(Combination::expensesCaption));
  percentSign(c, 243, y + 27);
}

void drawAccount(AppState& s) {
  Canvas& c = s.canvas;
  drawCombinationFieldFrames(c, ComboBlock::account);
  line(c, 4, 364, 328, 364);
  label(c, 5, 343, s.text(Combination::account), 147);
  percentSign(c, 243, 348);
  heading(c, 202, 338, s.text(Combination::interestCaption));
  label(c, 5, 368, s.text(Combination::totalCashInvestment));
}

void drawWhatIfPanel(AppState& s) {
  const CanvasStyleSaver saved(s.canvas);
  Canvas& c = s.canvas;
  // The white ground must go down before the outlines, field frames and labels, or it would cover
  // them.
  fill(c, colour::white, 410, 254, 636, 399);
  c.setPenWidth(1);
  c.setPen(colour::black);
  // Two outlines shifted against each other by a pixel thicken the border at the left, top and
  // bottom, while both share the right edge at x 637.
  c.outlineBox(410, 254, 637, 399);
  c.outlineBox(411, 253, 637, 400);
  drawCombinationFieldFrames(c, ComboBlock::whatIf);
  constexpr Label labels[] = {{415, 257, General::whatIfCalculations}, {415, 280, General::option},
                              {415, 310, General::interestRate}, {415, 340, General::lifePanel}};
  drawLabels(s.canvas, s.texts, labels, FontId::font13);
  // The per cent signs stand on the label rows of the option and the interest rate; the row at 340
  // is counted in weeks and gets none.
  for (int y : {280, 310}) drawText(c, 605, y, "%", FontId::font13, colour::darkRed, colour::white);
  constexpr Label captions[] = {{416, 298, Combination::expectedRelativeChange},
                                {416, 328, Combination::expectedRelativeChange},
                                {416, 358, General::shorteningInWeeks}};
  drawLabels(s.canvas, s.texts, captions, FontId::font10);
  for (CalcButton b : {CalcButton::restore, CalcButton::whatIfGo}) {
    const ButtonRect r = calcButton(b);
    raisedButton(c, r.face, s.text(r.caption));
  }
}

}  // namespace

// Needed once before the positions are drawn. It leaves the option blocks and everything below
// them to the position stage.
void drawCombinationFrame(AppState& s) {
  const CanvasStyleSaver saved(s.canvas);
  Canvas& c = s.canvas;
  fill(c, colour::lightGrey, 410, 1, 636, 19);
  drawText(c, 415, 2, s.text(Combination::tableHeader), FontId::font13, colour::black, colour::lightGrey);
  fill(c, colour::white, 410, 20, 636, 243);
  c.setPenWidth(1);
  c.setPen(colour::black);
  c.outlineBox(410, 0, 636, 243);
  c.outlineBox(411, 0, 636, 244);
  // Two cells side by side at the foot of the table area, meeting at x 525.
  c.outlineBox(410, 226, 525, 243);
  c.outlineBox(525, 226, 639, 243);
  // The panel is a raised button with an empty caption. It goes down before the shares block,
  // which lies inside it.
  raisedButton(c, Rect{1, 1, 330, 419}, "");
  raisedButton(c, comboGoButton.face, s.text(comboGoButton.caption));
  drawShares(s);
}

PositionsDrawn drawCombinationPositions(AppState& s) {
  const CanvasStyleSaver saved(s.canvas);
  Canvas& c = s.canvas;
  // The check runs before anything is drawn, since its faults and positionInUse decide between a
  // full block and a message. Faults are indexed 0 to 2 for options and 3 to 4 for futures.
  const PositionFaults faults = checkCombinationPositions(s);
  const auto& inUse = s.combination.positionInUse;
  // The clearing starts at y 35, below the rule at 33, so the shares block survives a redraw.
  for (int j = 0; j < 3; ++j) {
    // Each block starts from the panel's face, so a block drawn again leaves nothing
    // of the one before.
    fill(c, colour::lightGrey, 4, 35 + 50 * j, 327, 82 + 50 * j);
    drawOption(s, j, faults[static_cast<std::size_t>(j)]);
  }
  // Clears futures, bonds and account in one go in either mode, so nothing of them stays behind
  // after a change from Actual. It starts just below the last option's rule at y 183.
  fill(c, colour::lightGrey, 4, 184, 327, 388);
  if (s.finalOrActual == Valuation::actual) {
    for (int k = 0; k < 2; ++k) drawFuture(s, k, faults[static_cast<std::size_t>(3 + k)], inUse[3 + k]);
    line(c, 4, 216, 328, 216);
    line(c, 4, 249, 328, 249);
    for (int b = 0; b < 2; ++b) drawBond(s, b, inUse[5 + b]);
    line(c, 4, 293, 328, 293);
    line(c, 4, 337, 328, 337);
    drawAccount(s);
    drawWhatIfPanel(s);
  } else {
    c.setPenWidth(1);
    c.setPen(colour::yellow);
    c.setPaper(colour::white);
    c.setFillStyle(FillStyle::checker);
    // The box's own outline falls outside the clip, so the pattern runs to the edges.
    c.clip(Rect{410, 253, 636, 400});
    c.filledBox(409, 252, 637, 401);
  }
  // The result is returned by value, so it keeps the state that was drawn even if the record
  // changes later.
  return inUse;
}

}  // namespace qv
