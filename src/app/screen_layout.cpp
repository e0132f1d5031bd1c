/*
 * Paints the fixed parts of a screen straight onto the canvas from the tables and values the
 * caller passes. Each function first creates a CanvasStyleSaver, then sets the pen, fill or font
 * it needs, so none relies on the style another left behind. Nothing is remembered between calls:
 * later drawing covers earlier, so panels have to come before the labels and boxes that lie on
 * them.
 */
#include "app/screen_layout.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ui/draw.h"
#include "ui/format.h"

namespace qv {

void drawPanels(Canvas& c, std::span<const Panel> panels) {
  const CanvasStyleSaver saved(c);
  c.setPenWidth(1);
  c.setFillStyle(FillStyle::solid);
  for (const Panel& p : panels) {
    c.setPen(p.fill);
    c.filledBox(p.box);
    // Only zero is told apart: any other count draws both outlines, after the fill so that it
    // can't cover them.
    if (p.frames == 0) continue;
    c.setPen(colour::black);
    c.outlineBox(p.box);
    c.outlineBox(p.frame);
  }
}

void drawLabels(Canvas& c, const Catalogue& texts, std::span<const Label> labels, FontId font) {
  const CanvasStyleSaver saved(c);
  for (const Label& l : labels) {
    const Rgb paper = l.y < 20 ? colour::lightGrey : colour::white;
    drawText(c, l.x, l.y, texts.text(l.text), font, colour::darkRed, paper);
  }
}

void drawFrames(Canvas& c, std::span<const Rect> boxes) {
  const CanvasStyleSaver saved(c);
  c.setPenWidth(1);
  c.setPen(colour::black);
  for (const Rect& b : boxes) c.outlineBox(b);
}

void drawBlackBoxes(Canvas& c, std::span<const Rect> boxes) {
  const CanvasStyleSaver saved(c);
  c.setPenWidth(1);
  c.setFillStyle(FillStyle::solid);
  c.setPen(colour::black);
  for (const Rect& b : boxes) c.filledBox(b);
}

void drawComputeTabs(Canvas& c, const Catalogue& texts, const ComputeTab& first, const ComputeTab& second,
                     bool firstChosen) {
  const CanvasStyleSaver saved(c);
  c.setPenWidth(1);
  c.setFillStyle(FillStyle::solid);
  for (const ComputeTab* t : {&first, &second}) {
    // True for exactly one tab: the first when firstChosen is true, the second when it is false.
    const bool on = (t == &first) == firstChosen;
    const Rgb face = on ? colour::black : colour::white;
    c.setPen(face);
    c.filledBox(t->face);
    drawText(c, t->captionX, t->captionY, texts.text(t->caption), FontId::font13,
             on ? colour::yellow : colour::black, face);
  }
}

void drawShorteningBox(Canvas& c, const Rect& face, int textX, int textY, int units, bool exceeds) {
  const CanvasStyleSaver saved(c);
  const Rgb paper = exceeds ? colour::black : colour::white;
  c.setPenWidth(1);
  c.setFillStyle(FillStyle::solid);
  c.setPen(paper);
  c.filledBox(face);
  drawText(c, textX, textY, formatNumber(units, 5, 0), FontId::font13,
           exceeds ? colour::white : colour::black, paper);
}

// The units under the three expense fields: one text whose parts are set apart by runs
// of blanks. Each part is centred under its field, or set a little right of a wider
// part before it, so that they stay in the input box whatever the width of a blank; a
// text of another shape is drawn as it stands.
void drawExpenseUnits(Canvas& c, const Catalogue& texts) {
  const CanvasStyleSaver saved(c);
  const std::string& text = texts.text(General::expensesUnits);
  std::vector<std::string> parts;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t begin = text.find_first_not_of(' ', at);
    if (begin == std::string::npos) break;
    // Two blanks end a part, so a single blank stays inside it.
    std::size_t end = text.find("  ", begin);
    if (end == std::string::npos) end = text.size();
    parts.push_back(text.substr(begin, end - begin));
    at = end;
  }
  constexpr int unitsY = 354;
  constexpr int fieldLeft[] = {80, 160, 240}, fieldWidth = 80;
  // textWidth takes no font, so font10 is set before the parts are measured.
  c.setFont(FontId::font10);
  if (parts.size() != 3) {
    drawText(c, 90, unitsY, text, FontId::font10, colour::darkRed, colour::white);
    return;
  }
  constexpr int gap = 6;
  int previousEnd = 0;
  for (int i = 0; i < 3; ++i) {
    const int width = c.textWidth(parts[i]);
    // With widths 100 and 60, the first part starts at 80 - 10 = 70 and ends at 170; the second
    // would centre at 170 but moves to 176, keeping the gap.
    const int x = std::max(fieldLeft[i] + (fieldWidth - width) / 2, previousEnd + gap);
    drawText(c, x, unitsY, parts[i], FontId::font10, colour::darkRed, colour::white);
    previousEnd = x + width;
  }
}

}  // namespace qv
