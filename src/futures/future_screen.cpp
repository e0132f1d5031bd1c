#include "futures/future_screen.h"

#include "controls/analysis_frame.h"

namespace qv {

void runFutureScreen(AppState& s) {
  AnalysisScreen screen;
  screen.module = 2;
  screen.backdrop = colour::blue;
  screen.currentSlot = &s.currentFutureSlot;
  runAnalysisFrame(s, screen);
}

}  // namespace qv
