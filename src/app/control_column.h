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

void drawControlColumn(AppState& s);
void drawStepSelector(AppState& s);
void drawSlotSelector(AppState& s);
void drawTabs(AppState& s);
void drawFinalActual(AppState& s);

// A click with columnX + 11 < mouseX < columnX + 68: changes stepSize, activeModule,
// finalOrActual or selectedSlot and redraws what changed, or runs SAVE or LOAD for the
// screen's kind of security file. The screen then compares selectedSlot and
// activeModule with its own.
void handleControlColumn(AppState& s, std::optional<SecurityKind> file);

}  // namespace qv
