/*
 * Shows the info texts in a panel of eleven lines that clicks scroll, until a click outside, a
 * repaint or a close request ends the loop. The position stays in AppState's infoTop, so a later
 * call resumes there.
 */
#include "shell/info_viewer.h"

#include <algorithm>

#include "controls/click.h"
#include "controls/draw.h"
#include "shell/main_menu.h"

namespace qv {

namespace {

constexpr int visibleLines = 11;
constexpr int lastTop = 108 - visibleLines;

void drawLines(AppState& s) {
  static const std::string blanks(155, ' ');
  for (int i = 0; i < visibleLines; ++i) {
    const int y = 25 + 16 * i;
    drawText(s.canvas, 40, y, blanks, FontId::font13, colour::darkRed, colour::white);
    s.canvas.text(40, y, s.text(TextTable::info, s.infoTop + i));
  }
}

}  // namespace

void showInfoText(AppState& s) {
  Canvas& c = s.canvas;
  Platform& p = s.platform;
  c.clip(30, 20, 580, 205);
  c.setPen(colour::white);
  c.setFillStyle(FillStyle::white);
  c.filledBox(29, 19, 610, 221);
  drawText(c, 160, 208, s.text(TextTable::menu, 16), FontId::font11, colour::darkRed, colour::white);
  c.setFont(FontId::font13);
  drawLines(s);
  for (;;) {
    p.setCursor(CursorShape::arrow);
    const WaitResult r = readClick(s);
    if (r == WaitResult::close) {
      // The clip comes off first, or it would still bound what confirmQuit draws; when that
      // returns, this panel ends too.
      c.clipOff();
      confirmQuit(s, s.savedScreen);
      return;
    }
    if (r == WaitResult::repaint) break;
    // The panel's own edges count as inside here.
    if (s.mouseY > 230 || s.mouseY < 10 || s.mouseX < 20 || s.mouseX > 620) break;
    s.infoTop = static_cast<std::int16_t>(std::clamp(s.infoTop + s.clickDirection, 0, lastTop));
    drawLines(s);
  }
  c.clipOff();
}

}  // namespace qv
