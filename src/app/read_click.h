// The click protocol shared by every screen and dialog: waiting for a click, and the
// screen image put back on a repaint or kept for later.
#pragma once

#include <optional>

#include "app/input_targets.h"
#include "app/state.h"
#include "ui/click.h"

namespace qv {

// typed: a value was typed into a field of the loop's ScreenInput and stored; nothing was
// clicked, the screen shows the new value.
enum class WaitResult : std::uint8_t { click, close, repaint, typed };

// Waits for the next event. A mouse event with a button held becomes a click: the
// position and buttons go into mouseX, mouseY, mouseButtons, the pause of pauseTicks
// (clickPause by default) runs, and clickDirection becomes -1 for the right button
// alone, else +1. Close and repaint requests are returned for the caller to handle.
// With the loop's input, a notch of the wheel over one of its zones comes as a click
// there (no pause), a key over one of its fields opens the field's edit, and Tab the
// next field's; a stored value returns `typed`. Without one, wheel and keys are ignored.
WaitResult readClick(AppState& s, int pauseTicks = -1, ScreenInput* input = nullptr);

// Repaint answer of the screens: blocks input, restores the image at (0, 0), allows
// input again. Nothing happens when there is no image.
void restoreScreen(AppState& s, const std::optional<SavedImage>& image);
// Saves the drawing area (0, 0)-(637, bottom) into slot after ensureScreenMemory.
void saveScreen(AppState& s, std::optional<SavedImage>& slot, int bottom = 399);

}  // namespace qv
