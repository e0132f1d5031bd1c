// Figures that do not fit: the fixed formats would keep the rightmost characters and so
// could drop a sign or leading digits. These helpers give up decimals first and never
// cut a figure; on the screen the drawn width is bounded by the column's pixels.
#pragma once

#include <string>

#include "platform/canvas.h"

namespace qv {

// Width and decimals with which a figure keeps all its integer digits and its sign:
// the given pair when formatFixed(value, width, decimals) holds the whole figure, else
// fewer decimals in the same width, else no decimals in the width the figure needs.
struct FigureFormat {
  int width;
  int decimals;
};
FigureFormat fitFigure(double value, int width, int decimals);

// The figure rounded to d decimals, whole, without leading blanks: for use in a phrase.
std::string bareFixed(double value, int d);

// formatFixed and formatNumber through fitFigure (printouts and places with room).
std::string fittedFixed(double value, int width, int decimals);
std::string fittedNumber(double value, int width, int decimals);

// A figure for a screen column `room` pixels wide, in the canvas's current font. For
// each number of decimals from `decimals` down to 0, while the figure fits `width`
// characters: formatNumber(value, width, d) with as many leading blanks taken off as
// the room needs. Then the whole figure without decimals if it fits the room; when no
// form fits, a row of "#" that fits the room.
std::string shownFigure(const Canvas& c, double value, int width, int decimals, int room);

// Draws shownFigure, fitted in `font`, at (x, y) in pen on paper after clearing the
// column x ... x + room - 1 for one text line, so a shorter figure leaves nothing of a
// longer one behind. Returns the text drawn.
std::string drawFigure(Canvas& c, int x, int y, int room, double value, int width, int decimals,
                       FontId font, Rgb pen, Rgb paper);

}  // namespace qv
