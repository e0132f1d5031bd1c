#include "main/info_viewer.h"

#include <algorithm>

#include "app/read_click.h"
#include "ui/draw.h"

namespace qv {

namespace {

constexpr int visibleLines = 11;
constexpr int lastTop = 108 - visibleLines;

// The lines' band: 11 cells of 16 pixels from y 25, and below the last cell the
// descenders that reach out of it (the cedilla of "ç"), down to the help line at 208.
constexpr int bandTop = 25;
constexpr int bandBottom = 207;

void drawLines(AppState& s) {
  const CanvasStyleSaver saved(s.canvas);
  Canvas& c = s.canvas;
  c.setPenWidth(1);
  c.setPen(colour::white);
  c.setFillStyle(FillStyle::white);
  c.filledBox(40, bandTop, 610, bandBottom);
  c.setFont(FontId::font13);
  c.setPen(colour::darkRed);
  c.setPaper(colour::white);
  for (int i = 0; i < visibleLines; ++i) c.text(40, bandTop + 16 * i, s.text(TextTable::info, s.infoTop + i));
}

// Where a click scrolls: the about panel with its own edges (x 20 ... 620, y 10 ... 230);
// a click elsewhere ends the viewer.
constexpr int panelLeft = 20, panelTop = 10, panelRight = 620, panelBottom = 230;

bool inPanel(int x, int y) { return Rect{panelLeft, panelTop, panelRight, panelBottom}.containsInclusive(x, y); }

// The wheel turns the text over the same panel: a left click reads on by a line, so a
// notch down reads on and a notch up goes back. Outside the panel the wheel does nothing
// (it never ends the viewer as a click there would).
ScreenInput wheelInput() {
  return ScreenInput{[](InputTargets& t) {
    t.wheel.push_back({Rect{panelLeft - 1, panelTop - 1, panelRight + 1, panelBottom + 1}, -1});
  }};
}

}  // namespace

void showInfoText(AppState& s) {
  Canvas& c = s.canvas;
  Platform& p = s.platform;
  bool quit = false;
  {
    // The viewer draws inside the about panel only, while it is open.
    const CanvasStyleSaver saved(c);
    c.clip(Rect{30, 20, 610, 225});
    c.setPenWidth(1);
    c.setPen(colour::white);
    c.setFillStyle(FillStyle::white);
    c.filledBox(29, 19, 610, 221);
    drawText(c, 160, 208, s.text(Menu::viewerHint), FontId::font11, colour::darkRed, colour::white);
    drawLines(s);
    ScreenInput input = wheelInput();
    for (;;) {
      p.setCursor(CursorShape::arrow);
      const WaitResult r = readClick(s, -1, &input);
      if (r == WaitResult::close) {
        quit = true;
        break;
      }
      if (r == WaitResult::repaint) break;
      if (!inPanel(s.mouseX, s.mouseY)) break;
      s.infoTop = static_cast<std::int16_t>(std::clamp(s.infoTop + s.clickDirection, 0, lastTop));
      drawLines(s);
    }
  }
  if (quit) confirmQuit(s, s.savedScreen);
}

}  // namespace qv
