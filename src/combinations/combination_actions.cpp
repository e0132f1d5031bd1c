/*
 * Connects the combination screen's buttons to the valuation engine. Each operation gathers the
 * inputs and a context from AppState, lets the engine compute a result, and then stores it:
 * changes to the option and future slots through storeSlots, the rest into s.combination. The run
 * functions wrap an operation in the pressed button and a redraw. positionInUse, set by
 * checkCombinationPositions, is read by several later operations, so the check has to come before
 * them.
 */
#include "combinations/combination_actions.h"

#include <optional>

#include "combinations/combination_view.h"

namespace qv {

namespace {

CombinationInputs inputs(const AppState& s) {
  return combinationInputs(s.combination, s.optionSlots);
}

// The one way slot changes reach the program state. It also records the changed future slots in
// futureSlotChanged, which leaveCombination needs.
void storeSlots(AppState& s, const SlotUpdates& updates) {
  storeSlotUpdates(updates, s.optionSlots, s.lastOption, s.futureSlots,
                   s.combination.futureSlotChanged);
}

// Runs an engine operation under its pressed button, then shows the result in the view.
void underButton(AppState& s, const ButtonRect& button, void (*operation)(AppState&)) {
  // The button stays down during both the calculation and the redraw, and comes up once the new
  // figures are visible.
  pressButton(s, button);
  operation(s);
  drawCombinationView(s);
  raiseButton(s, button);
}

}  // namespace

CombinationContext combinationContext(AppState& s) {
  return CombinationContext{s.optionSlots, s.lastOption, s.normal,
                            s.futureSlots, s.bondSlots,    s.finalOrActual, s.today()};
}

PositionFaults checkCombinationPositions(AppState& s) {
  const PositionCheck check = checkPositions(combinationContext(s));
  // Stored even when there are faults; the caller gets those to report.
  s.combination.positionInUse = check.inUse;
  return check.faults;
}

void refreshCombinationCashFigures(AppState& s) {
  // Works from the positions found by the last check and does not repeat it.
  storeCombinationCash(s.combination, refreshCombinationCash(inputs(s), s.combination.positionInUse,
                                                             s.combination, combinationContext(s)));
}

void valueCombinationNow(AppState& s) {
  const CombinationValuation v = valueCombination(inputs(s), combinationContext(s));
  storeSlots(s, v.slotUpdates);
  storeCombinationValuation(s.combination, v);
}

void valueCombinationWhatIfNow(AppState& s) {
  const std::optional<WhatIfValuation> v =
      valueCombinationWhatIf(inputs(s), s.combination.positionInUse, combinationContext(s));
  // Without a result nothing is stored, so the previous valuation stays; underButton still redraws
  // the view.
  if (!v) return;
  storeSlots(s, v->slotUpdates);
  storeWhatIfValuation(s.combination, *v);
}

void restoreCombinationWhatIf(AppState& s) {
  const CombinationValuation v = restoreWhatIf(inputs(s), combinationContext(s));
  storeSlots(s, v.slotUpdates);
  storeRestoredValuation(s.combination, v);
}

void runCombinationGo(AppState& s) { underButton(s, comboGoButton, valueCombinationNow); }

void runCombinationWhatIfGo(AppState& s) {
  underButton(s, calcButton(CalcButton::whatIfGo), valueCombinationWhatIfNow);
}

void runCombinationRestore(AppState& s) {
  underButton(s, calcButton(CalcButton::restore), restoreCombinationWhatIf);
}

void leaveCombination(AppState& s) {
  pressButton(s, comboGoButton);
  // Must run before the flags are cleared below, because they tell the engine which future slots
  // were changed.
  storeSlots(s, restoreSlotValuations(s.combination.positionInUse, s.combination.futureSlotChanged,
                                      combinationContext(s)));
  s.combination.futureSlotChanged = {};
  // The combination uses the same slots as the analysis screens, so each kind's current slot is
  // set back to the one its own screen last showed.
  s.currentOptionSlot = s.lastWarrantSlot;
  s.currentBondSlot = s.lastBondScreenSlot;
  s.currentFutureSlot = s.lastFutureScreenSlot;
}

}  // namespace qv
