#include "combinations/combination_screen.h"

#include "controls/analysis_frame.h"

namespace qv {

void runCombinationScreen(AppState& s) {
  AnalysisScreen screen;
  screen.module = 4;
  screen.backdrop = colour::yellow;
  screen.currentSlot = nullptr;
  runAnalysisFrame(s, screen);
}

}  // namespace qv
