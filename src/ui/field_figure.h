// Where and how a number field shows its figure: black on white inside its frame, in a
// fixed format or fitted to the field's room, with its own font and the text around it.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/canvas.h"

namespace qv {

enum class FigureForm : std::uint8_t {
  none,       // the screen draws it itself (the what-if shortening box, a dialog's text)
  fixed,      // prefix + formatNumber(value * scale, width, decimals) + suffix at (x, y);
              // with a room, the column x ... x + room - 1 is cleared first
  fitted,     // drawFigure in the column x ... x + room - 1: never cut, its sign kept
  monthName,  // the month's name (value 1 ... 12, else the blank name 0) + suffix
};

struct FieldFigure {
  FigureForm form = FigureForm::none;
  int x = 0, y = 0;
  int width = 0, decimals = 0;
  int room = 0;
  double scale = 1;  // 100 for a rate held as a fraction and shown in per cent
  const char* prefix = "";
  const char* suffix = "";
  FontId font = FontId::font13;
};

// A fixed figure: formatNumber(value * scale, width, decimals) between prefix and suffix.
constexpr FieldFigure fixedFigure(int x, int y, int width, int decimals, const char* suffix = "",
                                  double scale = 1) {
  return {FigureForm::fixed, x, y, width, decimals, 0, scale, "", suffix};
}
// A fitted figure in the column x ... x + room - 1.
constexpr FieldFigure fittedFigure(int x, int y, int room, int width, int decimals) {
  return {FigureForm::fitted, x, y, width, decimals, room};
}
constexpr FieldFigure monthFigure(int x, int y, const char* suffix = "") {
  return {FigureForm::monthName, x, y, 0, 0, 0, 1, "", suffix};
}

// Draws the figure of `value` black on white in the figure's font.
void drawFieldFigure(Canvas& c, const FieldFigure& f, double value, std::span<const std::string> monthNames);

}  // namespace qv
