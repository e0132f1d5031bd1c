// The Combination analysis screen.
#pragma once

#include "app/state.h"

namespace qv {

// Draws the screen and runs its loop; returns where to go next: the menu, or the module
// picked with a tab.
Module runCombinationScreen(AppState& s);

}  // namespace qv
