/*
 * Fits figures into a limited width by giving up decimals before anything else. The printout
 * helpers count characters and may widen the figure, while shownFigure also measures pixels and
 * ends in a row of "#" when nothing fits.
 */
#include "ui/figures.h"

#include <algorithm>

#include "ui/format.h"

namespace qv {

std::string bareFixed(double value, int d) {
  std::string t = formatFixed(value, 64, d);
  return t.erase(0, t.find_first_not_of(' '));
}

// For -1234.56 in width 7 with 2 decimals, "-1234.56" needs 8 characters, so "-1234.6" is taken
// and {7, 1} returned. In width 4 even "-1235" is too long, which gives {5, 0}.
FigureFormat fitFigure(double value, int width, int decimals) {
  for (int d = decimals; d >= 0; --d)
    if (static_cast<int>(bareFixed(value, d).size()) <= width) return {width, d};
  return {static_cast<int>(bareFixed(value, 0).size()), 0};
}

std::string fittedFixed(double value, int width, int decimals) {
  const FigureFormat f = fitFigure(value, width, decimals);
  return formatFixed(value, f.width, f.decimals);
}

std::string fittedNumber(double value, int width, int decimals) {
  const FigureFormat f = fitFigure(value, width, decimals);
  return formatNumber(value, f.width, f.decimals);
}

std::string shownFigure(const Canvas& c, double value, int width, int decimals, int room) {
  for (int d = std::max(decimals, 0); d >= 0; --d) {
    const std::string figure = bareFixed(value, d);
    if (static_cast<int>(figure.size()) > width) continue;
    // Leading blanks go one at a time, so a figure stays as far right as it can.
    std::string padded = formatNumber(value, width, d);
    while (c.textWidth(padded) > room && !padded.empty() && padded.front() == ' ') padded.erase(0, 1);
    if (c.textWidth(padded) <= room) return padded;
  }
  // Here the character limit no longer counts, just the pixels.
  const std::string whole = bareFixed(value, 0);
  if (c.textWidth(whole) <= room) return whole;
  std::string marker(static_cast<std::size_t>(std::max(width, 1)), '#');
  while (marker.size() > 1 && c.textWidth(marker) > room) marker.pop_back();
  // At least one "#" remains, even in a room narrower than that.
  return marker;
}

std::string drawFigure(Canvas& c, int x, int y, int room, double value, int width, int decimals,
                       FontId font, Rgb pen, Rgb paper) {
  const CanvasStyleSaver saved(c);
  // The font comes before shownFigure and textHeight because both measure in the canvas's current
  // font.
  c.setFont(font);
  const std::string text = shownFigure(c, value, width, decimals, room);
  c.setPenWidth(1);
  c.setFillStyle(FillStyle::solid);
  c.setPen(paper);
  c.filledBox(x, y, x + room - 1, y + c.textHeight() - 1);
  c.setPen(pen);
  c.setPaper(paper);
  c.text(x, y, text);
  return text;
}

}  // namespace qv
