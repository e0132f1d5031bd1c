/*
 * Assembles the future screen from a fixed layout, a results step and a set of callbacks, and
 * hands them all to runAnalysisFrame. drawLayout paints what does not depend on the record, while
 * showResults first brings the remaining life up to date and then passes the record on for
 * drawing. The callbacks share nothing but the AppState, and those that need the record look it up
 * when they run, so a change of slot takes effect at the next call.
 */
#include "futures/future_screen.h"

#include "app/analysis_frame.h"
#include "app/field_targets.h"
#include "app/screen_layout.h"
#include "futures/future_inputs.h"
#include "futures/future_printout.h"
#include "futures/future_results.h"
#include "futures/future_whatif.h"
#include "ui/draw.h"

namespace qv {

namespace {

constexpr Panel panels[] = {titleBarPanel, resultsBarPanel, inputPanel, whatIfPanel};

// In font13; the first lies on the grey title bar.
constexpr Label labels[] = {
    {2, 2, Future::resultsHeader}, {2, 62, Future::inputHeading}, {415, 257, General::whatIfCalculations},
    {1, 95, General::todaysDate}, {168, 95, General::name}, {2, 130, General::spotPrice},
    {3, 165, Future::premiumDiscount}, {3, 199, General::compute}, {2, 265, General::maturityDateFields},
    {2, 317, General::expensesFields}, {415, 280, General::lifePanel}, {415, 310, General::interest},
    {591, 310, General::percent},
};
// In font10. The caption under the rate or price field goes with the compute mode and
// is drawn with the mode's labels.
constexpr Label hints[] = {
    {3, 78, General::clickHint}, {3, 148, Future::underlyingPriceHint},
    {3, 183, Future::carryingCostsDifference}, {3, 283, Future::forFuture}, {3, 292, Future::forFutureLine2},
    {166, 113, General::optionalInput}, {3, 335, General::inputCaption}, {3, 344, General::optionalCaption},
    {416, 298, General::shorteningInWeeks}, {416, 328, General::expectedValue},
};
// " Years" after the two lives on the results bar.
constexpr int yearsX[] = {292, 420};

void drawLayout(AppState& s) {
  const CanvasStyleSaver saved(s.canvas);
  Canvas& c = s.canvas;
  // The panels come first because the labels, units and frames that follow lie on top of them and
  // would otherwise be painted over.
  drawPanels(c, panels);
  for (int x : yearsX)
    drawText(c, x, 21, s.text(General::years), FontId::font13, colour::yellow, colour::black);
  drawLabels(s.canvas, s.texts, labels, FontId::font13);
  drawLabels(s.canvas, s.texts, hints, FontId::font10);
  drawExpenseUnits(s.canvas, s.texts);
  c.setFont(FontId::font13);
  outlineFrames(c, futureFieldTable());
  outlineFrames(c, futureZoneTable());
}

// Each event starts from the settlement date: the life shown and used is today's.
void showResults(AppState& s) {
  FutureRecord& r = currentFuture(s);
  r.remainingLife = remainingLifeYears(r.maturityDay, r.maturityMonth, r.maturityYear, s.today());
  // Set before the drawing, so drawFutureResults finds the full remaining life here, whatever an
  // earlier calculation left in the field.
  r.lifeUsed = r.remainingLife;
  drawFutureResults(takeResultsView(s), r);
}

}  // namespace

Module runFutureScreen(AppState& s) {
  AnalysisScreen screen;
  screen.print = futurePrint;
  screen.file = SecurityKind::future;
  screen.module = Module::future;
  screen.backdrop = colour::blue;
  // The frame gets the address of the slot number, not a copy, so it works with the number the
  // state holds at that moment.
  screen.currentSlot = &s.currentFutureSlot;
  screen.lastSlot = &s.lastFutureScreenSlot;
  screen.drawLayout = [&s] { drawLayout(s); };
  screen.showResults = [&s] { showResults(s); };
  screen.onClick = [&s](const Click& click) {
    applyFutureClick(s, click);
    // The answer is the same for each click, so leaving the screen is not decided here.
    return stay;
  };
  screen.input = [&s](InputTargets& t) {
    // Built from the same table whose frames drawLayout outlines, so a row added there gets both
    // its frame and its input target.
    addFieldRowTargets<FutureRecord, FutureCompute>(t, futureFieldTable(), currentFuture(s), s.todayYear);
  };
  screen.actualGo = [&s] { futureGo(s); };
  screen.restore = [&s] { futureRestore(s); };
  screen.whatIfGo = [&s] { futureWhatIfGo(s); };
  screen.settle = [&s] { settleFuture(s); };
  screen.openWhatIf = [&s] { runFutureWhatIf(s); };
  return runAnalysisFrame(s, screen);
}

}  // namespace qv
