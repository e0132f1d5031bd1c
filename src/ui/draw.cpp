/*
 * Draws backdrops, buttons and text lines on a canvas whose pen, paper, font and fill are shared
 * state. Each function holds a CanvasStyleSaver while it changes them, so callers keep their own
 * style and the functions can call one another freely. Both button forms take the same face
 * rectangle and centre their text through one helper.
 */
#include "ui/draw.h"

namespace qv {

void drawBackdrop(Canvas& c, Rgb pen, int bottom) {
  const CanvasStyleSaver saved(c);
  c.setPenWidth(1);
  c.setFillStyle(FillStyle::checker);
  c.setPen(pen);
  c.setPaper(colour::white);
  c.filledBox(0, 0, 637, bottom);
  // The outline runs on the outermost pixels of the fill, so it has to come after it.
  c.setPen(colour::black);
  c.outlineBox(0, 0, 637, bottom);
}

namespace {

void caption(Canvas& c, int l, int r, int t, int b, const std::string& text, Rgb pen, Rgb paper) {
  const CanvasStyleSaver saved(c);
  if (text.empty()) return;
  c.setFont(FontId::font13);
  // The font must be set before this measurement. On a face from 100 to 200, a text 60 wide starts
  // at 100 + (100 - 60) / 2 = 120.
  const int x = l + ((r - l) - c.textWidth(text)) / 2;
  const int y = static_cast<int>(t + (b - t) * 0.5 - 7);
  c.setPen(pen);
  c.setPaper(paper);
  c.text(x, y, text);
}

}  // namespace

void raisedButton(Canvas& c, const Rect& face, const std::string& text) {
  const CanvasStyleSaver saved(c);
  const int l = face.left, r = face.right, t = face.top, b = face.bottom;
  c.setPenWidth(1);
  c.setPen(colour::black);
  c.outlineBox(l, t, r, b);
  // These four lines lie one pixel outside the face, so a raised button covers l - 1 to r + 1 and
  // t - 1 to b + 1.
  c.line(l, t - 1, r + 1, t - 1);
  c.line(l, b + 1, r + 1, b + 1);
  c.line(l - 1, t, l - 1, b + 1);
  c.line(r + 1, t, r + 1, b + 1);
  c.setPen(colour::lightGrey);
  c.setFillStyle(FillStyle::solid);
  c.filledBox(l + 3, t + 3, r - 3, b - 3);
  c.setPen(colour::white);
  c.line(l + 2, b - 3, l + 2, t + 2);
  c.line(l + 1, b - 2, l + 1, t + 1);
  c.line(l + 2, t + 2, r - 1, t + 2);
  c.line(l + 2, t + 1, r, t + 1);
  c.setPen(colour::grey);
  c.line(l + 2, b - 2, r - 2, b - 2);
  c.line(l + 1, b - 1, r - 1, b - 1);
  c.line(r - 2, b - 2, r - 2, t + 2);
  c.line(r - 1, b - 1, r - 1, t + 1);
  caption(c, l, r, t, b, text, colour::darkRed, colour::lightGrey);
}

void pressedButton(Canvas& c, const Rect& face, const std::string& text) {
  const CanvasStyleSaver saved(c);
  const int l = face.left, r = face.right, t = face.top, b = face.bottom;
  c.setPenWidth(1);
  c.setPen(colour::red);
  c.setPaper(colour::red);
  c.setFillStyle(FillStyle::solid);
  // The fill stays one pixel inside the face and no border is drawn, so the outline of a raised
  // button already there remains visible.
  c.filledBox(l + 1, t + 1, r - 1, b - 1);
  c.setPen(colour::black);
  c.line(l + 1, b - 1, l + 1, t + 1);
  c.line(l + 1, t + 1, r, t + 1);
  caption(c, l, r, t, b, text, colour::white, colour::red);
}

void drawText(Canvas& c, int x, int y, const std::string& text, FontId font, Rgb pen, Rgb paper) {
  const CanvasStyleSaver saved(c);
  c.setFont(font);
  c.setPen(pen);
  c.setPaper(paper);
  c.text(x, y, text);
}

void drawBarName(Canvas& c, int x, int y, const std::string& name) {
  const CanvasStyleSaver saved(c);
  constexpr int barRight = 637;
  drawText(c, x, y, std::string(25, ' '), FontId::font13, colour::yellow, colour::black);
  c.setFont(FontId::font13);
  // A text at x covers pixels up to x + width - 1, hence the + 1: from x 500 a name 138 wide ends
  // on 637 and fits, one of 139 does not.
  if (x + c.textWidth(name) <= barRight + 1) {
    c.setPen(colour::yellow);
    c.setPaper(colour::black);
    c.text(x, y, name);
    return;
  }
  drawText(c, x, y + 2, name, FontId::font11, colour::yellow, colour::black);
}

}  // namespace qv
