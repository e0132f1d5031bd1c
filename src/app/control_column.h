// The control column at the right of every analysis screen: STEP selector, function
// tabs, SAVE and LOAD with the slot selector, or the Final/Actual switch on the
// combination screen.
#pragma once

#include <optional>

#include "app/security_format.h"
#include "app/state.h"

namespace qv {

inline constexpr int columnX = 330;
inline constexpr int columnY = 58;

// The column of the screen `shown`: the Final/Actual switch on the combination screen,
// SAVE, LOAD and the slot selector on the others; the tab of `shown` is lit.
void drawControlColumn(AppState& s, Module shown);
void drawStepSelector(Canvas& c, double stepSize);
void drawSlotSelector(Canvas& c, std::uint8_t slot);
void drawTabs(Canvas& c, Module shown);
void drawFinalActual(Canvas& c, Valuation mode);

// A click with columnX + 11 < mouseX < columnX + 68 on the screen `shown`: changes
// stepSize, finalOrActual or selectedSlot and redraws what changed, or runs SAVE or LOAD
// for the screen's kind of security file; the screen then compares selectedSlot with its
// own. Returns the module of a tab other than `shown` that was clicked, lit now; nullopt
// when no such tab was.
std::optional<Module> handleControlColumn(AppState& s, Module shown, std::optional<SecurityKind> file);

}  // namespace qv
