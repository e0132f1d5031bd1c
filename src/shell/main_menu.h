// The main menu: about panel, the analysis buttons, Exit, the language selector; the
// dispatcher that starts the analysis screens; and the quit question.
#pragma once

#include <optional>

#include "shell/state.h"

namespace qv {

// Runs until the program ends.
[[noreturn]] void showMainMenu(AppState& s);

// Asks "Quit program ?". On yes restores the caller's own screen image (when it still
// exists), shuts down and ends the program; on no returns.
void confirmQuit(AppState& s, const std::optional<SavedImage>& callerImage);

// Draws the three language boxes with the current language highlighted.
void drawLanguageSelector(AppState& s);

}  // namespace qv
