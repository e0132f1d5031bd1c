/*
 * Describes the warrant screen to the shared analysis frame, which runs the loop. drawLayout
 * paints the fixed part from the tables below; the figures come from showWarrantResults.
 * runWarrantScreen fills an AnalysisScreen with slot pointers and callbacks that link clicks,
 * typed input and the buttons to the calculations, then hands it over. All of them work on the one
 * AppState, so a change made by one callback is seen by the next.
 */
#include "options/warrant_screen.h"

#include "options/warrant_printout.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/analysis_frame.h"
#include "app/field_targets.h"
#include "app/read_click.h"
#include "app/screen_layout.h"
#include "options/warrant_inputs.h"
#include "options/warrant_results.h"
#include "options/warrant_whatif.h"
#include "ui/draw.h"

namespace qv {

namespace {

// Beside the shared panels, the output box at the upper right.
constexpr Panel panels[] = {
    titleBarPanel, resultsBarPanel, inputPanel,
    {{410, 59, 637, 234}, colour::white, 2, {411, 60, 637, 233}}, whatIfPanel,
};

// In font13; the first lies on the grey title bar.
constexpr Label labels[] = {
    {2, 2, Warrant::resultsHeader}, {2, 62, Warrant::inputHeading}, {415, 62, Warrant::actualValues},
    {415, 257, General::whatIfCalculations}, {1, 95, General::todaysDate}, {170, 95, General::marketRate},
    {2, 130, Warrant::underlyingAndDividend}, {3, 165, Warrant::warrantField}, {170, 165, General::name},
    {2, 235, Warrant::strikeAndAssets}, {2, 265, General::maturityDateFields},
    {2, 317, General::expensesFields}, {415, 87, General::lifePanel}, {415, 117, General::option},
    {415, 147, General::yield}, {415, 177, Warrant::interest}, {415, 207, Warrant::lossInValue},
    {415, 280, General::option}, {415, 310, General::interestRate}, {415, 340, General::lifePanel},
};
// Positions right of the output and what-if boxes; the figures drawn there carry no sign of their
// own.
constexpr int percentSigns[][2] = {{605, 117}, {605, 147}, {605, 280}, {605, 310}};
// In font10.
constexpr Label captions[] = {
    {3, 78, General::clickHint}, {3, 148, Warrant::underlyingPriceHint}, {3, 183, Warrant::warrantPriceHint},
    {166, 183, General::optionalInput}, {220, 253, Warrant::perWarrant}, {3, 335, General::inputCaption},
    {3, 344, General::optionalCaption}, {416, 103, General::remainingLifeInYears},
    {416, 133, General::impliedVolatility}, {416, 163, Warrant::interestOrLoss},
    {416, 193, General::yearlyAmount}, {416, 223, General::yearlyAmount}, {416, 298, General::expectedValue},
    {416, 328, General::expectedValue}, {416, 358, General::shorteningInWeeks},
};
// The output box's figures are drawn separately at y 87, 117, 147, 177 and 207, three or four
// pixels below these tops; move both together.
constexpr Rect resultBoxes[] = {
    {520, 83, 590, 103}, {520, 113, 590, 133}, {520, 143, 590, 163}, {520, 174, 590, 194},
    {520, 204, 590, 224},
};

// Panels go first because they fill the areas that labels, frames and boxes are then drawn on.
void drawLayout(AppState& s) {
  const CanvasStyleSaver saved(s.canvas);
  Canvas& c = s.canvas;
  drawPanels(c, panels);
  drawLabels(s.canvas, s.texts, labels, FontId::font13);
  for (const auto& p : percentSigns) drawText(c, p[0], p[1], "%", FontId::font13, colour::darkRed, colour::white);
  drawLabels(s.canvas, s.texts, captions, FontId::font10);
  drawExpenseUnits(s.canvas, s.texts);
  c.setFont(FontId::font13);

  // Frames come from the same tables that clicks are tested against, so a field moved in its table
  // moves on the screen and under the mouse at once.
  outlineFrames(c, warrantFieldTable());
  outlineFrames(c, warrantZoneTable());
  drawBlackBoxes(c, resultBoxes);
}

}  // namespace

// The callbacks capture s by reference and the frame gets pointers into it, so s must outlive the
// call; screen itself lives until the frame returns.
Module runWarrantScreen(AppState& s) {
  AnalysisScreen screen;
  screen.print = warrantPrint;
  screen.file = SecurityKind::option;
  screen.module = Module::warrant;
  screen.backdrop = colour::red;
  screen.currentSlot = &s.currentOptionSlot;
  screen.lastSlot = &s.lastWarrantSlot;
  screen.drawLayout = [&s] { drawLayout(s); };
  // The slot is looked up at each call, not once at the start, so the figures follow a change of
  // currentOptionSlot.
  screen.showResults = [&s] { showWarrantResults(takeResultsView(s), currentOption(s)); };
  // Whether or not a zone was hit, the click keeps the user on this screen.
  screen.onClick = [&s](const Click& click) {
    applyWarrantClick(s, click);
    return stay;
  };
  screen.input = [&s](InputTargets& t) {
    addFieldRowTargets<OptionRecord>(t, warrantFieldTable(), currentOption(s), s.todayYear);
  };
  screen.actualGo = [&s] { computeActualValues(s); };
  screen.restore = [&s] { restoreWhatIfInputs(s); };
  screen.whatIfGo = [&s] { computeWhatIfValues(s); };
  // Repeats whichever calculation was last asked for, and only if an input has changed since; the
  // printout and the what-if view rely on results being current.
  screen.settle = [&s] { refreshStaleResults(s); };
  screen.openWhatIf = [&s] { runWarrantWhatIfTable(s); };
  return runAnalysisFrame(s, screen);
}

}  // namespace qv
