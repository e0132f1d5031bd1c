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

// The screen runs the engine and stores what it returns: the positions in use, cash
// figures, value table and what-if end values into s.combination (the what-if settings
// cleared by RESTORE, whatIfWeeks lowered by the cash figures), the option tables and
// flags and the last option valuation, the future slots' tables, lives and flags, and
// futureSlotChanged for every future slot changed (cleared when leaving).

// The checks: positionInUse stored, the faults of the positions left out returned.
PositionFaults checkCombinationPositions(AppState& s);
// The cash figures of the positions in use and the total, stored.
void refreshCombinationCashFigures(AppState& s);
// The engine's GO, what-if GO (Actual only) and RESTORE with their results stored,
// without the buttons and the view.
void valueCombinationNow(AppState& s);
void valueCombinationWhatIfNow(AppState& s);
void restoreCombinationWhatIf(AppState& s);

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
