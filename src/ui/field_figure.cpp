/*
 * Draws one number field's figure from its FieldFigure record, choosing by form between plain
 * formatted text, drawFigure's fitting and a month's name. The value is scaled here just for
 * display, so the record keeps its own unit.
 */
#include "ui/field_figure.h"

#include <algorithm>

#include "ui/draw.h"
#include "ui/figures.h"
#include "ui/format.h"

namespace qv {

namespace {

// Clears the column x ... x + room - 1 for one text line in white.
void clearRoom(Canvas& c, const FieldFigure& f) {
  const CanvasStyleSaver saved(c);
  // The font has to be set before textHeight is asked, since the height cleared is that of this
  // font's line.
  c.setFont(f.font);
  c.setPenWidth(1);
  c.setFillStyle(FillStyle::solid);
  c.setPen(colour::white);
  c.filledBox(f.x, f.y, f.x + f.room - 1, f.y + c.textHeight() - 1);
}

}  // namespace

void drawFieldFigure(Canvas& c, const FieldFigure& f, double value, std::span<const std::string> monthNames) {
  const CanvasStyleSaver saved(c);
  c.setFont(f.font);
  switch (f.form) {
    case FigureForm::none: return;
    case FigureForm::fixed:
      if (f.room > 0) clearRoom(c, f);
      drawText(c, f.x, f.y, f.prefix + formatNumber(value * f.scale, f.width, f.decimals) + f.suffix, f.font,
               colour::black, colour::white);
      return;
    case FigureForm::fitted:
      drawFigure(c, f.x, f.y, f.room, value * f.scale, f.width, f.decimals, f.font, colour::black, colour::white);
      return;
    case FigureForm::monthName: {
      const int m = static_cast<int>(value);
      const std::size_t k = static_cast<std::size_t>(std::clamp(m, 0, 12));
      // The conditional yields a string by value, and the reference keeps that temporary alive
      // until the text is drawn. A list too short for k gives an empty name.
      const std::string& name = k < monthNames.size() ? monthNames[k] : std::string();
      drawText(c, f.x, f.y, name + f.suffix, f.font, colour::black, colour::white);
      return;
    }
  }
}

}  // namespace qv
