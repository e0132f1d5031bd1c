#include "options/warrant_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "controls/analysis_frame.h"
#include "controls/click.h"
#include "controls/draw.h"
#include "controls/screen_layout.h"
#include "options/warrant_inputs.h"
#include "options/warrant_results.h"
#include "options/warrant_whatif.h"

namespace qv {

namespace {

// Beside the shared panels, the output box at the upper right.
constexpr Panel panels[] = {
    titleBarPanel, resultsBarPanel, inputPanel,
    {{410, 59, 637, 234}, colour::white, 2, {411, 60, 637, 233}}, whatIfPanel,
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
constexpr Rect fieldFrames[] = {
    {90, 92, 165, 112},   {250, 92, 330, 112},  {90, 127, 165, 147},  {250, 127, 330, 147},
    {90, 162, 165, 182},  {210, 162, 330, 182}, {10, 197, 110, 217},  {120, 197, 220, 217},
    {230, 197, 330, 217}, {90, 232, 165, 252},  {220, 232, 330, 252}, {80, 283, 160, 303},
    {160, 283, 240, 303}, {240, 283, 320, 303}, {80, 333, 160, 353},  {160, 333, 240, 353},
    {240, 333, 320, 353}, {520, 277, 590, 297}, {520, 307, 590, 327}, {520, 337, 590, 357},
};
constexpr Rect resultBoxes[] = {
    {520, 83, 590, 103}, {520, 113, 590, 133}, {520, 143, 590, 163}, {520, 174, 590, 194},
    {520, 204, 590, 224},
};

void drawLayout(AppState& s) {
  Canvas& c = s.canvas;
  drawPanels(c, panels);
  drawLabels(s, labels, FontId::font13);
  for (const auto& p : percentSigns) drawText(c, p[0], p[1], "%", FontId::font13, colour::darkRed, colour::white);
  drawLabels(s, captions, FontId::font10);
  drawExpenseUnits(s);
  c.setFont(FontId::font13);

  drawFrames(c, fieldFrames);
  drawBlackBoxes(c, resultBoxes);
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
  screen.onClick = [&s] { applyWarrantClick(s); };
  screen.actualGo = [&s] { computeActualValues(s); };
  screen.restore = [&s] { restoreWhatIfInputs(s); };
  screen.whatIfGo = [&s] { computeWhatIfValues(s); };
  screen.settle = [&s] { refreshStaleResults(s); };
  screen.openWhatIf = [&s] { runWarrantWhatIfTable(s); };
  runAnalysisFrame(s, screen);
}

}  // namespace qv
