// What the combination screen's buttons and switch do: the engine's valuations run
// under the pressed button and the hourglass, and the view shows their result.
#pragma once

#include "app/analysis_frame.h"
#include "app/state.h"
#include "engines/combination_engine.h"

namespace qv {

// The engine's view of the program's slots and today's date, for the current
// finalOrActual.
CombinationContext combinationContext(AppState& s);

// The bottom GO button: 220 ... 320 on the button row y 390 ... 415.
inline constexpr ButtonRect comboGoButton{{220, combinationButtonTop, 320, combinationButtonBottom}, General::go};

// GO: the Final or Actual valuation, then the view.
void runCombinationGo(AppState& s);
// The what-if panel's GO (Actual only): the what-if valuation, then the view.
void runCombinationWhatIfGo(AppState& s);
// RESTORE (Actual only): the what-if settings cleared and the Actual valuation.
void runCombinationRestore(AppState& s);
// Leaving the screen: GO shown pressed, the slots valued again with their own settings
// and the current slot of each kind set back to the one its analysis screen used last.
void leaveCombination(AppState& s);

}  // namespace qv
