/*
 * Draws the frame around a what-if table, then loops on readClick until RETURN is clicked or
 * quitting is confirmed. The caller's WhatIfView supplies the content, the row scrolling and the
 * printout, while the loop takes click position and direction from AppState. The picture saved in
 * tableScreen before the loop serves both repaints and the quit question.
 */
#include "app/whatif_view.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "app/print_frame.h"
#include "app/read_click.h"
#include "ui/draw.h"

namespace qv {

namespace {

constexpr int viewTop = 38, viewBottom = 399, viewRight = 637;

enum class ViewButton : std::uint8_t { print, back };
struct ButtonBox {
  Rect face;
  General caption;
};
constexpr int buttonTop = 350, buttonBottom = 375;
constexpr ButtonBox buttonBox(ViewButton b) {
  return b == ViewButton::print ? ButtonBox{{20, buttonTop, 100, buttonBottom}, General::print}
                                : ButtonBox{{120, buttonTop, 320, buttonBottom}, General::okReturn};
}

void drawButton(AppState& s, ViewButton b, bool pressed) {
  const ButtonBox box = buttonBox(b);
  const std::string& caption = s.text(box.caption);
  if (pressed)
    pressedButton(s.canvas, box.face, caption);
  else
    raisedButton(s.canvas, box.face, caption);
}

// A left click moves every view's rows down a line and brings the next higher row in at
// the top: what a notch up shows, as a text turned by the wheel shows what lies above.
// The three views share this, so the wheel turns their tables the same way.
ScreenInput wheelInput(const WhatIfView& view) {
  const Rect area = view.wheelArea;
  return ScreenInput{[area](InputTargets& t) { t.wheel.push_back({area, 1}); }};
}

// A click at x 20, y 360 lies on the border of PRINT: it prints when edgesCount is set and
// otherwise ends up scrolling the rows.
bool onButton(const AppState& s, ViewButton b, bool edgesCount) {
  const Rect face = buttonBox(b).face;
  return edgesCount ? face.containsInclusive(s.mouseX, s.mouseY) : face.containsStrict(s.mouseX, s.mouseY);
}

}  // namespace

int fitLeft(const Canvas& c, int x, int right, const std::string& text, int left) {
  // The left limit wins over the right: a text 200 wide meant for x 500 with right 636 moves to
  // 436, but one too wide for the space starts at left and runs past right.
  return std::max(left, std::min(x, right - c.textWidth(text)));
}

void drawGraphAxes(Canvas& c, int top) {
  const CanvasStyleSaver saved(c);
  c.setPen(colour::black);
  c.setPenWidth(5);
  c.line(graphOriginX, top, graphOriginX, graphOriginY);
  c.line(graphOriginX, graphOriginY, 628, graphOriginY);
}

void drawGraphCaption(Canvas& c, int x, int y, int right, const std::string& text) {
  const CanvasStyleSaver saved(c);
  // Set before fitLeft, which measures in the current font.
  c.setFont(FontId::font10);
  drawText(c, fitLeft(c, x, right, text, 2), y, text, FontId::font10, colour::black, colour::white);
}

int graphPixel(double v) {
  // Only NaN differs from itself. It is caught before the clamp, where fmin would turn it into the
  // limit. The clamp keeps the cast within int: 2.5e9 becomes 100000.
  if (!(v == v)) return 0;
  constexpr double limit = 100000;
  return static_cast<int>(std::fmax(-limit, std::fmin(limit, v)));
}

void runWhatIfView(AppState& s, const WhatIfView& view) {
  const CanvasStyleSaver saved(s.canvas);
  Platform& p = s.platform;
  Canvas& c = s.canvas;

  p.setCursor(CursorShape::hourglass);
  c.setPenWidth(1);
  c.setPen(colour::white);
  c.setFillStyle(FillStyle::solid);
  c.filledBox(0, viewTop, viewRight, viewBottom);
  c.setPen(colour::black);
  c.outlineBox(0, viewTop, viewRight, viewBottom);
  c.outlineBox(0, viewTop + 1, viewRight, viewBottom);
  drawButton(s, ViewButton::print, false);
  drawButton(s, ViewButton::back, false);
  if (view.drawContent) view.drawContent();
  // Unlike drawContent, scrollRows is called without a test, so a view must set it.
  view.scrollRows(0);
  saveScreen(s, s.tableScreen);
  p.setCursor(CursorShape::arrow);
  p.setInputEnabled(true);

  ScreenInput input = wheelInput(view);
  for (;;) {
    const WaitResult event = readClick(s, view.pauseTicks, &input);
    if (event == WaitResult::close) {
      // Returns only when the user stays; a yes throws ProgramEnd out of this loop.
      confirmQuit(s, s.tableScreen);
      continue;
    }
    if (event == WaitResult::repaint) {
      p.setInputEnabled(false);
      if (s.tableScreen) c.restoreImage(0, 0, *s.tableScreen);
      // The saved image shows the rows as they stood on entry, so the current ones are drawn over
      // it.
      view.scrollRows(0);
      p.setInputEnabled(true);
      continue;
    }
    if (onButton(s, ViewButton::print, view.buttonEdgesCount)) {
      drawButton(s, ViewButton::print, true);
      printOrCopy(s, view.print);
      drawButton(s, ViewButton::print, false);
      p.setCursor(CursorShape::arrow);
    } else if (onButton(s, ViewButton::back, view.buttonEdgesCount)) {
      drawButton(s, ViewButton::back, true);
      s.mouseX = 0;
      s.mouseY = 0;
      p.setCursor(CursorShape::hourglass);
      s.tableScreen.reset();
      return;
    } else {
      view.scrollRows(s.clickDirection);
    }
  }
}

}  // namespace qv
