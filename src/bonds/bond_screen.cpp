/*
 * Describes the bond screen to the shared analysis frame and lets that frame run it. The tables
 * hold the fixed texts and panels that drawLayout paints; values that change are drawn over them
 * by showBondScreen. runBondScreen fills an AnalysisScreen with callbacks that all work on the
 * same AppState, and its result is the module the frame returns.
 */
#include "bonds/bond_screen.h"

#include "app/analysis_frame.h"
#include "app/field_targets.h"
#include "app/screen_layout.h"
#include "bonds/bond_inputs.h"
#include "bonds/bond_printout.h"
#include "bonds/bond_results.h"
#include "bonds/bond_whatif.h"
#include "ui/draw.h"

namespace qv {

namespace {

// Painted before any text, because the labels lie on top of these panels.
constexpr Panel panels[] = {titleBarPanel, resultsBarPanel, inputPanel, whatIfPanel};

// In font13; the first lies on the grey title bar.
constexpr Label labels[] = {
    {2, 2, Bond::resultsHeader}, {2, 62, Bond::inputHeading}, {415, 257, General::whatIfCalculations},
    {1, 95, General::todaysDate}, {168, 95, General::name}, {2, 130, Bond::redemption},
    {3, 165, Bond::couponPerYear}, {3, 199, General::compute}, {3, 235, General::interestRate},
    {2, 265, General::maturityDateFields}, {415, 280, General::lifePanel},
};
// In font10.
constexpr Label hints[] = {
    {3, 78, General::clickHint}, {3, 148, Bond::finalBackPayment}, {3, 183, Bond::amountNotPercent},
    {3, 283, Bond::redemptionHint}, {3, 293, Bond::redemptionHintLine2}, {168, 113, General::optionalInput},
    {416, 298, General::shorteningInMonths},
};
// The fixed texts of the results bar, yellow on black.
struct BarText {
  // These positions must agree with the column ends in the results drawing: the signs at 57 and
  // 213 and the years at 350 start where the figures' columns stop.
  int x;
  const char* text;  // nullptr: " Years" from the catalogue
};
// The blanks between the brackets leave room for the shortened life, which is drawn later at x
// 412.
constexpr BarText barTexts[] = {{57, "%"}, {213, "%"}, {405, "(              )"}, {350, nullptr}};

void drawLayout(AppState& s) {
  const CanvasStyleSaver saved(s.canvas);
  Canvas& c = s.canvas;
  drawPanels(c, panels);
  // The interest rate label is painted here in both modes; drawBondResults replaces it with the
  // price label in yield mode when its view asks for labels.
  drawLabels(s.canvas, s.texts, labels, FontId::font13);
  for (const BarText& t : barTexts)
    drawText(c, t.x, 21, t.text ? std::string(t.text) : s.text(General::years), FontId::font13, colour::yellow,
             colour::black);
  drawLabels(s.canvas, s.texts, hints, FontId::font10);
  c.setFont(FontId::font13);
  outlineFrames(c, bondFieldTable());
  outlineFrames(c, bondZoneTable());
}

}  // namespace

Module runBondScreen(AppState& s) {
  AnalysisScreen screen;
  screen.print = bondPrint;
  screen.file = SecurityKind::bond;
  screen.module = Module::bond;
  screen.backdrop = colour::darkGreen;
  // Pointers, so the frame works on the program's own slot numbers. leaveCombination later copies
  // lastBondScreenSlot back into the current slot.
  screen.currentSlot = &s.currentBondSlot;
  screen.lastSlot = &s.lastBondScreenSlot;
  screen.drawLayout = [&s] { drawLayout(s); };
  screen.showResults = [&s] { showBondScreen(s); };
  // A click changes the record but does not by itself leave the screen.
  screen.onClick = [&s](const Click& click) {
    applyBondClick(s, click);
    return stay;
  };
  // currentBond is looked up on each call, so the targets follow a change of slot.
  screen.input = [&s](InputTargets& t) {
    addFieldRowTargets<BondRecord, BondCompute>(t, bondFieldTable(), currentBond(s), s.todayYear);
  };
  screen.actualGo = [&s] { bondActualGo(s); };
  screen.restore = [&s] { bondRestore(s); };
  screen.whatIfGo = [&s] { bondWhatIfGo(s); };
  screen.settle = [&s] { settleBond(s); };
  screen.openWhatIf = [&s] { runBondWhatIf(s); };
  return runAnalysisFrame(s, screen);
}

}  // namespace qv
