// The program's own drawing conventions: screen backdrops, raised and pressed buttons.
#pragma once

#include <string>

#include "platform/canvas.h"

namespace qv {

// Fills (0, 0)-(637, bottom) with the checkerboard of pen on white and outlines it
// in black, pen width 1.
void drawBackdrop(Canvas& c, Rgb pen, int bottom = 399);

// A light-grey button on the face r with a bevel, a black border around r and a
// centred dark-red caption in font13; an empty caption leaves a plain raised panel.
void raisedButton(Canvas& c, const Rect& r, const std::string& caption);
// The same face drawn pressed: red face, white caption.
void pressedButton(Canvas& c, const Rect& r, const std::string& caption);

// Text in the given font, pen and paper.
void drawText(Canvas& c, int x, int y, const std::string& text, FontId font, Rgb pen, Rgb paper);

// A security name on the results bar at (x, y), after erasing the bar to its right end
// at x 637: in font13, or in font11 two pixels lower when font13 would run past the end
// (eight wide letters do). The canvas keeps the caller's style.
void drawBarName(Canvas& c, int x, int y, const std::string& name);

}  // namespace qv
