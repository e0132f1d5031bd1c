#include "options/warrant_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "controls/analysis_frame.h"
#include "controls/click.h"
#include "controls/draw.h"
#include "options/warrant_inputs.h"
#include "options/warrant_results.h"
#include "options/warrant_whatif.h"

namespace qv {

namespace {

struct Panel {
  int x1, y1, x2, y2;
  Rgb fill;
  int frames;  // 0 or 2 black frames: the box and one shifted a pixel in
  int fx1, fy1, fx2, fy2;  // the second frame
};
constexpr Panel panels[] = {
    {1, 1, 636, 19, colour::lightGrey, 0, 0, 0, 0, 0},
    {0, 20, 637, 38, colour::black, 0, 0, 0, 0, 0},
    {0, 59, 329, 399, colour::white, 2, 0, 60, 330, 399},
    {410, 59, 637, 234, colour::white, 2, 411, 60, 637, 233},
    {410, 254, 637, 399, colour::white, 2, 411, 255, 637, 399},
};

struct Label {
  int x, y;
  TextTable table;
  int index;
};
constexpr TextTable G = TextTable::general, W = TextTable::warrant;
// In font13; the first lies on the grey title bar.
constexpr Label labels[] = {
    {2, 2, W, 3},      {2, 62, W, 1},     {415, 62, W, 2},   {415, 257, G, 7},  {1, 95, G, 38},
    {170, 95, G, 26},  {2, 130, W, 5},    {3, 165, W, 6},    {170, 165, G, 39}, {2, 235, W, 10},
    {2, 265, G, 8},    {2, 317, G, 9},    {415, 87, G, 10},  {415, 117, G, 27}, {415, 147, G, 30},
    {415, 177, W, 12}, {415, 207, W, 13}, {415, 280, G, 27}, {415, 310, G, 31}, {415, 340, G, 10},
};
constexpr int percentSigns[][2] = {{605, 117}, {605, 147}, {605, 280}, {605, 310}};
// In font10.
constexpr Label captions[] = {
    {3, 78, G, 12},   {3, 148, W, 14},  {3, 183, W, 15},  {166, 183, G, 16}, {220, 253, W, 16},
    {3, 335, G, 14},  {3, 344, G, 15},  {416, 103, G, 17}, {416, 133, G, 18},
    {416, 163, W, 17}, {416, 193, G, 19}, {416, 223, G, 19}, {416, 298, G, 20}, {416, 328, G, 20},
    {416, 358, G, 21},
};
constexpr int fieldFrames[][4] = {
    {90, 92, 165, 112},   {250, 92, 330, 112},  {90, 127, 165, 147},  {250, 127, 330, 147},
    {90, 162, 165, 182},  {210, 162, 330, 182}, {10, 197, 110, 217},  {120, 197, 220, 217},
    {230, 197, 330, 217}, {90, 232, 165, 252},  {220, 232, 330, 252}, {80, 283, 160, 303},
    {160, 283, 240, 303}, {240, 283, 320, 303}, {80, 333, 160, 353},  {160, 333, 240, 353},
    {240, 333, 320, 353}, {520, 277, 590, 297}, {520, 307, 590, 327}, {520, 337, 590, 357},
};
constexpr int resultBoxes[][4] = {
    {520, 83, 590, 103}, {520, 113, 590, 133}, {520, 143, 590, 163}, {520, 174, 590, 194},
    {520, 204, 590, 224},
};

// The units under the three expense fields: one text whose parts are set apart by runs
// of blanks. Each part is centred under its field, or set a little right of a wider
// part before it, so that they stay in the input box whatever the width of a blank; a
// text of another shape is drawn as it stands.
void drawExpenseUnits(AppState& s) {
  Canvas& c = s.canvas;
  const std::string& text = s.text(G, 13);
  std::vector<std::string> parts;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t begin = text.find_first_not_of(' ', at);
    if (begin == std::string::npos) break;
    std::size_t end = text.find("  ", begin);
    if (end == std::string::npos) end = text.size();
    parts.push_back(text.substr(begin, end - begin));
    at = end;
  }
  constexpr int unitsY = 354;
  constexpr int fieldLeft[] = {80, 160, 240}, fieldWidth = 80;
  c.setFont(FontId::font10);
  if (parts.size() != 3) {
    drawText(c, 90, unitsY, text, FontId::font10, colour::darkRed, colour::white);
    return;
  }
  constexpr int gap = 6;
  int previousEnd = 0;
  for (int i = 0; i < 3; ++i) {
    const int width = c.textWidth(parts[i]);
    const int x = std::max(fieldLeft[i] + (fieldWidth - width) / 2, previousEnd + gap);
    drawText(c, x, unitsY, parts[i], FontId::font10, colour::darkRed, colour::white);
    previousEnd = x + width;
  }
}

void drawLayout(AppState& s) {
  Canvas& c = s.canvas;
  c.setPenWidth(1);
  c.setFillStyle(FillStyle::solid);
  for (const Panel& p : panels) {
    c.setPen(p.fill);
    c.filledBox(p.x1, p.y1, p.x2, p.y2);
    if (p.frames == 0) continue;
    c.setPen(colour::black);
    c.outlineBox(p.x1, p.y1, p.x2, p.y2);
    c.outlineBox(p.fx1, p.fy1, p.fx2, p.fy2);
  }

  for (const Label& l : labels) {
    const Rgb paper = l.y == 2 ? colour::lightGrey : colour::white;
    drawText(c, l.x, l.y, s.text(l.table, l.index), FontId::font13, colour::darkRed, paper);
  }
  for (const auto& p : percentSigns) drawText(c, p[0], p[1], "%", FontId::font13, colour::darkRed, colour::white);
  for (const Label& l : captions)
    drawText(c, l.x, l.y, s.text(l.table, l.index), FontId::font10, colour::darkRed, colour::white);
  drawExpenseUnits(s);
  c.setFont(FontId::font13);

  c.setPen(colour::black);
  for (const auto& f : fieldFrames) c.outlineBox(f[0], f[1], f[2], f[3]);
  for (const auto& b : resultBoxes) c.filledBox(b[0], b[1], b[2], b[3]);

  for (WarrantButton b : {WarrantButton::actualGo, WarrantButton::restore, WarrantButton::whatIfGo}) {
    const ButtonRect r = warrantButton(b);
    raisedButton(c, r.left, r.right, r.top, r.bottom, s.text(G, r.captionIndex));
  }
}

// The calculation buttons, each strict inside its rectangle; then the input fields.
void onClick(AppState& s) {
  const int x = s.mouseX, y = s.mouseY;
  if (inside(y, 369, 396)) {
    const auto hit = [&](WarrantButton b) {
      const ButtonRect r = warrantButton(b);
      return inside(x, r.left, r.right);
    };
    if (hit(WarrantButton::actualGo)) computeActualValues(s);
    if (hit(WarrantButton::restore)) restoreWhatIfInputs(s);
    if (hit(WarrantButton::whatIfGo)) computeWhatIfValues(s);
  }
  applyWarrantClick(s);
}

}  // namespace

void runWarrantScreen(AppState& s) {
  AnalysisScreen screen;
  screen.module = 1;
  screen.backdrop = colour::red;
  screen.currentSlot = &s.currentOptionSlot;
  screen.lastSlot = &s.lastWarrantSlot;
  screen.drawLayout = [&s] { drawLayout(s); };
  screen.showResults = [&s] { showWarrantResults(s); };
  screen.onClick = [&s] { onClick(s); };
  screen.settle = [&s] { refreshStaleResults(s); };
  screen.openWhatIf = [&s] { runWarrantWhatIfTable(s); };
  runAnalysisFrame(s, screen);
}

}  // namespace qv
