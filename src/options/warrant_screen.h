// The Warrant analysis screen.
#pragma once

#include "app/state.h"

namespace qv {

// Draws the screen and runs its loop; returns where to go next: the menu, or the module
// picked with a tab.
Module runWarrantScreen(AppState& s);

}  // namespace qv
