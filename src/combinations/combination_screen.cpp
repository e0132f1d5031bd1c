#include "combinations/combination_screen.h"

#include "app/analysis_frame.h"
#include "app/control_column.h"
#include "app/read_click.h"
#include "combinations/combination_actions.h"
#include "combinations/combination_fields.h"
#include "combinations/combination_layout.h"
#include "combinations/combination_printout.h"
#include "combinations/combination_view.h"

namespace qv {

namespace {

constexpr int screenBottom = 419;

// The lower left and what-if panels for the mode, the figures, the view and a fresh
// saved image.
void drawModePanels(AppState& s, PositionsDrawn& drawn) {
  drawn = drawCombinationPositions(s);
  refreshCombinationFields(s);
  drawCombinationView(s);
  saveScreen(s, s.moduleScreen, screenBottom);
}

void switchMode(AppState& s, PositionsDrawn& drawn) {
  keepWindowOnScreen(s);
  restoreScreen(s, s.moduleScreen);
  drawControlColumn(s, Module::combination);
  s.combinationView.combinationViewDrawn.reset();
  s.moduleScreen.reset();
  s.combination.recalcPending = true;
  drawModePanels(s, drawn);
  runCombinationGo(s);
}

// What the screen keeps between its hooks.
struct ScreenState {
  PositionsDrawn drawn{};      // positionInUse as the panels show it
  bool figuresFresh = false;   // the click just handled drew every figure already
};

// Before every wait: after a repaint the view is drawn anew; a valuation that took a
// position in or out of the combination redraws the panels; a pending valuation runs;
// then every figure, unless the click handled last drew them and nothing came since.
void showFigures(AppState& s, ScreenState& st) {
  const bool fresh = st.figuresFresh;
  st.figuresFresh = false;
  if (s.redrawLabels) {
    s.redrawLabels = false;
    s.combinationView.combinationViewDrawn.reset();
  } else if (fresh && st.drawn == s.combination.positionInUse && !s.combination.recalcPending) {
    return;
  }
  if (st.drawn != s.combination.positionInUse) drawModePanels(s, st.drawn);
  if (s.combination.recalcPending) runCombinationGo(s);
  refreshCombinationFields(s);
}

// The clicks the frame hands on: GO, RESTORE and the what-if GO, the view, the fields;
// then every figure and the click pause.
void onClick(AppState& s, ScreenState& st, const Click& click) {
  const int x = click.x, y = click.y;
  const auto hit = [&](const ButtonRect& b) { return b.face.containsStrict(x, y); };
  if (hit(comboGoButton)) runCombinationGo(s);
  if (s.finalOrActual == Valuation::actual) {
    if (hit(calcButton(CalcButton::restore))) runCombinationRestore(s);
    if (hit(calcButton(CalcButton::whatIfGo))) runCombinationWhatIfGo(s);
  }
  if (x > 410) handleCombinationViewClick(s, click);
  const double basisBefore = s.combination.costBasis;
  applyCombinationClick(s, click);
  refreshCombinationFields(s);
  // A count or expense changed without GO moves the cost basis: the net column and the
  // graph show the values against the new one, as the printout and clipboard do.
  if (s.combination.valued && !(s.combination.costBasis == basisBefore)) drawCombinationView(s);
  st.figuresFresh = true;
  s.platform.pause(s.clickPause);
}

}  // namespace

Module runCombinationScreen(AppState& s) {
  ScreenState st;
  PositionsDrawn& drawn = st.drawn;
  AnalysisScreen screen;
  screen.print = combinationPrint;
  screen.module = Module::combination;
  screen.backdrop = colour::yellow;
  screen.currentSlot = nullptr;
  screen.drawLayout = [&] {
    s.combinationView.combinationViewDrawn.reset();
    drawCombinationFrame(s);
    drawn = drawCombinationPositions(s);
    refreshCombinationFields(s);
    drawCombinationView(s);
  };
  screen.showResults = [&] { showFigures(s, st); };
  screen.onClick = [&](const Click& click) {
    onClick(s, st, click);
    return stay;
  };
  screen.input = [&s](InputTargets& t) { addCombinationFieldTargets(s, t); };
  screen.modeSwitched = [&] {
    st.figuresFresh = false;
    switchMode(s, drawn);
  };
  screen.leave = [&] { leaveCombination(s); };
  return runAnalysisFrame(s, screen);
}

}  // namespace qv
