// The Future analysis screen.
#pragma once

#include "app/state.h"

namespace qv {

// Draws the screen and runs its loop; on return activeModule tells the main menu where
// to go (the menu, or the module picked with a tab).
void runFutureScreen(AppState& s);

}  // namespace qv
