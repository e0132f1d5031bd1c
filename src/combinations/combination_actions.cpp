#include "combinations/combination_actions.h"

#include "combinations/combination_view.h"
#include "controls/analysis_frame.h"
#include "controls/draw.h"

namespace qv {

namespace {

const std::string& goCaption(AppState& s) { return s.text(TextTable::general, 23); }

void pressGo(AppState& s) {
  pressedButton(s.canvas, comboGoLeft, comboGoRight, combinationButtonTop, combinationButtonBottom,
                goCaption(s));
  s.platform.setCursor(CursorShape::hourglass);
}

}  // namespace

CombinationContext combinationContext(AppState& s) {
  return CombinationContext{s.optionSlots, s.optionEngine, s.normal,        s.futureSlots,
                            s.futureEngine, s.bondSlots,   s.finalOrActual, s.today()};
}

void runCombinationGo(AppState& s) {
  pressGo(s);
  CombinationContext ctx = combinationContext(s);
  valueCombination(s.combination, ctx);
  drawCombinationView(s);
  raisedButton(s.canvas, comboGoLeft, comboGoRight, combinationButtonTop, combinationButtonBottom,
               goCaption(s));
  s.platform.setCursor(CursorShape::arrow);
}

void runCombinationWhatIfGo(AppState& s) {
  pressCalcButton(s, CalcButton::whatIfGo);
  CombinationContext ctx = combinationContext(s);
  valueCombinationWhatIf(s.combination, ctx);
  drawCombinationView(s);
  raiseCalcButton(s, CalcButton::whatIfGo);
}

void runCombinationRestore(AppState& s) {
  pressCalcButton(s, CalcButton::restore);
  CombinationContext ctx = combinationContext(s);
  restoreWhatIf(s.combination, ctx);
  drawCombinationView(s);
  raiseCalcButton(s, CalcButton::restore);
}

void leaveCombination(AppState& s) {
  pressGo(s);
  CombinationContext ctx = combinationContext(s);
  restoreSlotValuations(s.combination, ctx);
  s.currentOptionSlot = s.lastWarrantSlot;
  s.currentBondSlot = s.lastBondScreenSlot;
  s.currentFutureSlot = s.lastFutureScreenSlot;
}

}  // namespace qv
