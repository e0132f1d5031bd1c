// The information text, scrolled line by line inside the main menu's about panel.
#pragma once

#include "app/state.h"

namespace qv {

// Shows the text from line infoTop; returns when the user clicks outside the panel,
// on a repaint request, or after a close request the user declined.
void showInfoText(AppState& s);

}  // namespace qv
