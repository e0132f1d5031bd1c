// The main menu: about panel, the analysis buttons, Exit, the language selector, and
// the dispatcher that starts the analysis screens.
#pragma once

#include <optional>

#include "app/state.h"

namespace qv {

// Runs until the program ends.
[[noreturn]] void showMainMenu(AppState& s);

// Draws the three language boxes with the current language highlighted.
void drawLanguageSelector(Canvas& c, Language language);

}  // namespace qv
