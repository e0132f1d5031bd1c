#include "combinations/combination_screen.h"

#include "combinations/combination_actions.h"
#include "combinations/combination_fields.h"
#include "combinations/combination_layout.h"
#include "combinations/combination_view.h"
#include "controls/analysis_frame.h"
#include "controls/click.h"
#include "controls/control_column.h"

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
  drawControlColumn(s);
  s.combinationView.combinationViewDrawn = 99;
  s.moduleScreen.reset();
  s.combination.recalcPending = 1;
  drawModePanels(s, drawn);
  runCombinationGo(s);
}

// Before every wait: after a repaint the view is drawn anew; a valuation that took a
// position in or out of the combination redraws the panels; a pending valuation runs;
// then every figure.
void showFigures(AppState& s, PositionsDrawn& drawn) {
  if (s.redrawLabels) {
    s.redrawLabels = 0;
    s.combinationView.combinationViewDrawn = 99;
  }
  if (drawn != s.combination.positionInUse) drawModePanels(s, drawn);
  if (s.combination.recalcPending) runCombinationGo(s);
  refreshCombinationFields(s);
}

void onClick(AppState& s) {
  const int x = s.mouseX, y = s.mouseY;
  if (inside(y, combinationButtonTop, combinationButtonBottom) && inside(x, comboGoLeft, comboGoRight))
    runCombinationGo(s);
  if (s.finalOrActual == 1 && inside(y, buttonTop, buttonBottom)) {
    if (inside(x, calcButton(CalcButton::restore).left, calcButton(CalcButton::restore).right))
      runCombinationRestore(s);
    if (inside(x, calcButton(CalcButton::whatIfGo).left, calcButton(CalcButton::whatIfGo).right))
      runCombinationWhatIfGo(s);
  }
  if (x > 410) handleCombinationViewClick(s);
  applyCombinationClick(s);
  refreshCombinationFields(s);
  s.platform.pause(s.clickPause);
}

}  // namespace

void runCombinationScreen(AppState& s) {
  PositionsDrawn drawn{};
  AnalysisScreen screen;
  screen.module = 4;
  screen.backdrop = colour::yellow;
  screen.currentSlot = nullptr;
  screen.drawLayout = [&] {
    s.combinationView.combinationViewDrawn = 99;
    drawCombinationFrame(s);
    drawn = drawCombinationPositions(s);
    refreshCombinationFields(s);
    drawCombinationView(s);
  };
  screen.showResults = [&] { showFigures(s, drawn); };
  screen.onClick = [&] { onClick(s); };
  screen.modeSwitched = [&] { switchMode(s, drawn); };
  screen.leave = [&] { leaveCombination(s); };
  runAnalysisFrame(s, screen);
}

}  // namespace qv
