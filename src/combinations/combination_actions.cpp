#include "combinations/combination_actions.h"

#include "combinations/combination_view.h"

namespace qv {

namespace {

// Runs an engine operation under its pressed button, then notes its break-evens and
// shows the result in the view.
template <typename Valuation>
void underButton(AppState& s, const ButtonRect& button, Valuation valuation) {
  pressButton(s, button);
  CombinationContext ctx = combinationContext(s);
  valuation(s.combination, ctx);
  noteCombinationBreakevens(s);
  drawCombinationView(s);
  raiseButton(s, button);
}

}  // namespace

CombinationContext combinationContext(AppState& s) {
  return CombinationContext{s.optionSlots, s.lastOption, s.normal,
                            s.futureSlots, s.bondSlots,    s.finalOrActual, s.today()};
}

void runCombinationGo(AppState& s) { underButton(s, comboGoButton, valueCombination); }

void runCombinationWhatIfGo(AppState& s) {
  underButton(s, calcButton(CalcButton::whatIfGo), valueCombinationWhatIf);
}

void runCombinationRestore(AppState& s) { underButton(s, calcButton(CalcButton::restore), restoreWhatIf); }

void leaveCombination(AppState& s) {
  pressButton(s, comboGoButton);
  CombinationContext ctx = combinationContext(s);
  restoreSlotValuations(s.combination, ctx);
  s.currentOptionSlot = s.lastWarrantSlot;
  s.currentBondSlot = s.lastBondScreenSlot;
  s.currentFutureSlot = s.lastFutureScreenSlot;
}

}  // namespace qv
