#include "options/warrant_screen.h"

#include "controls/analysis_frame.h"

namespace qv {

void runWarrantScreen(AppState& s) {
  AnalysisScreen screen;
  screen.module = 1;
  screen.backdrop = colour::red;
  screen.currentSlot = &s.currentOptionSlot;
  runAnalysisFrame(s, screen);
}

}  // namespace qv
