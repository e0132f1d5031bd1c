// The frame the what-if views of the warrant, bond and future screens share: the white
// view below the results line with its PRINT and RETURN buttons, and the loop that
// scrolls the rows, prints, answers repaint and close requests and returns on RETURN.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "app/print_frame.h"
#include "app/state.h"
#include "common/rect.h"

namespace qv {

struct WhatIfView {
  // What PRINT prints: the printout of the screen the view belongs to.
  PrintSource print;
  // Draws everything of the view but its rows (captions, axes, graph) on the white view.
  std::function<void()> drawContent;
  // Moves the rows by `direction` (0: stays), keeps them in their range and draws them.
  std::function<void(int direction)> scrollRows;
  // Pause after each click in 55 ms ticks: -1 the screens' usual pause, 0 none, so a
  // held button scrolls on with every event.
  int pauseTicks = -1;
  // Whether a click on the outermost rows and columns of PRINT and RETURN counts as a
  // click on the button (the bond and future views) or scrolls (the warrant view).
  bool buttonEdgesCount = false;
  // Where a notch of the wheel scrolls the rows (strict, see whatIfRowsArea); empty: the
  // wheel does nothing in the view.
  Rect wheelArea;
};

// The table of every view: 21 lines 14 pixels apart, the lowest at y 321, the lowest
// row at the bottom, so higher rows stand higher on the screen.
inline constexpr int whatIfTableLines = 21, whatIfLowestLineY = 321, whatIfLinePitch = 14;

// The wheel area of a table whose lines reach from x 1 to `right`: exactly the lines'
// pixels, so the graph beside them, the hint below and PRINT and RETURN stay out of it.
constexpr Rect whatIfRowsArea(int right) {
  const int topLineY = whatIfLowestLineY - whatIfLinePitch * (whatIfTableLines - 1);
  return {0, topLineY - 1, right + 1, whatIfLowestLineY + whatIfLinePitch};
}

// Draws the view over 0,38 - 637,399 and runs its loop until RETURN. tableScreen is
// taken after drawing and released on RETURN; mouseX and mouseY are 0 on return, so the
// screen below does not take the same click.
void runWhatIfView(AppState& s, const WhatIfView& view);

// The graph of the warrant and bond views: origin at (310, 310), the curve clipped to
// x 313 ... 630, y 45 ... 308, the last pixel inside the view's frame at x 636.
inline constexpr int graphOriginX = 310, graphOriginY = 310;
inline constexpr int curveLeft = 313, curveRight = 630, curveTop = 45, curveBottom = 308;
inline constexpr int viewTextRight = 636;

// x for a text meant to start at `x` that must end by `right` and start at `left` or
// later, in the canvas's current font.
int fitLeft(const Canvas& c, int x, int right, const std::string& text, int left);

// The two axes in black with a pen of width 5, the value axis from y `top` down to the
// origin and the price or rate axis to x 628.
void drawGraphAxes(Canvas& c, int top);

// A caption or axis label in font10, black on white, at (x, y) moved left so that it
// ends by `right` (but not left of x 2).
void drawGraphCaption(Canvas& c, int x, int y, int right, const std::string& text);

// A graph coordinate as a pixel: values far outside the drawing area (a curve of huge
// values, or NaN) are clamped first, the clip region hides what lies outside.
int graphPixel(double v);

// The red curve of the warrant and bond graphs: from the origin through point(i) for
// i = first ... last (point returns x and y as doubles, made pixels by graphPixel),
// clipped to the curve's area. The canvas keeps the caller's style and clip.
template <typename PointAt>
void drawGraphCurve(Canvas& c, int first, int last, PointAt point) {
  const CanvasStyleSaver saved(c);
  c.setPen(colour::red);
  c.setPenWidth(1);
  c.clip(Rect{curveLeft, curveTop, curveRight, curveBottom});
  int x0 = graphOriginX, y0 = graphOriginY;
  for (int i = first; i <= last; ++i) {
    const auto [px, py] = point(i);
    const int x = graphPixel(px), y = graphPixel(py);
    c.line(x0, y0, x, y);
    x0 = x;
    y0 = y;
  }
}

}  // namespace qv
