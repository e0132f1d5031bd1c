#include "bonds/bond_screen.h"

#include "controls/analysis_frame.h"

namespace qv {

void runBondScreen(AppState& s) {
  AnalysisScreen screen;
  screen.module = 3;
  screen.backdrop = colour::darkGreen;
  screen.currentSlot = &s.currentBondSlot;
  runAnalysisFrame(s, screen);
}

}  // namespace qv
