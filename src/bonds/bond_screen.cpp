#include "bonds/bond_screen.h"

#include "bonds/bond_inputs.h"
#include "bonds/bond_results.h"
#include "bonds/bond_whatif.h"
#include "controls/analysis_frame.h"
#include "controls/draw.h"
#include "controls/screen_layout.h"

namespace qv {

namespace {

constexpr Panel panels[] = {titleBarPanel, resultsBarPanel, inputPanel, whatIfPanel};

constexpr TextTable G = TextTable::general, B = TextTable::bond;
// In font13; the first lies on the grey title bar.
constexpr Label labels[] = {
    {2, 2, B, 2},     {2, 62, B, 1},    {415, 257, G, 7}, {1, 95, G, 38}, {168, 95, G, 39},
    {2, 130, B, 4},   {3, 165, B, 5},   {3, 199, G, 32},  {3, 235, G, 31}, {2, 265, G, 8},
    {415, 280, G, 10},
};
// In font10.
constexpr Label hints[] = {
    {3, 78, G, 12}, {3, 148, B, 6}, {3, 183, B, 7}, {3, 283, B, 8}, {3, 293, B, 0}, {168, 113, G, 16},
    {416, 298, G, 34},
};
constexpr Rect fieldFrames[] = {
    {90, 92, 165, 112},   {210, 92, 330, 112},  {210, 127, 330, 147}, {210, 162, 330, 182},
    {120, 197, 220, 217}, {230, 197, 330, 217}, {210, 232, 330, 252}, {80, 282, 160, 302},
    {160, 282, 240, 302}, {240, 282, 320, 302}, {510, 277, 580, 297},
};
// The fixed texts of the results bar, yellow on black.
struct BarText {
  int x;
  const char* text;  // nullptr: " Years" from the catalogue
};
constexpr BarText barTexts[] = {{57, "%"}, {213, "%"}, {405, "(              )"}, {350, nullptr}};

void drawLayout(AppState& s) {
  Canvas& c = s.canvas;
  drawPanels(c, panels);
  drawLabels(s, labels, FontId::font13);
  for (const BarText& t : barTexts)
    drawText(c, t.x, 21, t.text ? std::string(t.text) : s.text(G, 29), FontId::font13, colour::yellow,
             colour::black);
  drawLabels(s, hints, FontId::font10);
  c.setFont(FontId::font13);
  drawFrames(c, fieldFrames);
}

}  // namespace

void runBondScreen(AppState& s) {
  AnalysisScreen screen;
  screen.module = 3;
  screen.backdrop = colour::darkGreen;
  screen.currentSlot = &s.currentBondSlot;
  screen.lastSlot = &s.lastBondScreenSlot;
  screen.drawLayout = [&s] { drawLayout(s); };
  screen.showResults = [&s] { showBondScreen(s); };
  screen.onClick = [&s] { applyBondClick(s); };
  screen.actualGo = [&s] { bondActualGo(s); };
  screen.restore = [&s] { bondRestore(s); };
  screen.whatIfGo = [&s] { bondWhatIfGo(s); };
  screen.settle = [&s] { settleBond(s); };
  screen.openWhatIf = [&s] { runBondWhatIf(s); };
  runAnalysisFrame(s, screen);
}

}  // namespace qv
