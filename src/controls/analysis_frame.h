// The frame the four analysis screens share: backdrop in the screen's colour, control
// column, RETURN and PRINT, and the loop that serves them. A screen hands in what is its
// own (slot, layout, field clicks) through AnalysisScreen.
#pragma once

#include <cstdint>
#include <functional>

#include "shell/state.h"

namespace qv {

struct AnalysisScreen {
  std::uint8_t module = 1;       // 1 warrants, 2 futures, 3 bonds, 4 combinations
  Rgb backdrop = colour::red;
  std::uint8_t* currentSlot = nullptr;  // nullptr on the combination screen
  // Draws the screen's own layout over the backdrop (before the image is saved).
  std::function<void()> drawLayout;
  // Redraws what the screen shows beyond its saved image.
  std::function<void()> showResults;
  // A click the frame did not take; may set activeModule to leave.
  std::function<void()> onClick;
  // Runs before the screen is left, prints, opens its what-if view or changes the slot
  // (pending calculations).
  std::function<void()> settle;
  // The screen's what-if view, opened by a click on the title bar or the results line
  // (3 < y < 40); nullptr where the screen has none. It returns with its own image gone;
  // the frame then puts the screen back.
  std::function<void()> openWhatIf;
  // Receives the current slot when the screen is left; nullptr where not kept.
  std::uint8_t* lastSlot = nullptr;
};

// Runs the screen until RETURN (activeModule 0) or a tab to another module. Layout:
// backdrop, control column, drawLayout, RETURN and PRINT, then the saved image. Each
// accepted click is tested in this order: the results line (openWhatIf), RETURN, PRINT,
// the control column (slot change, tab), then onClick. A declined quit question and a
// repaint change nothing but the picture.
void runAnalysisFrame(AppState& s, const AnalysisScreen& screen);

// The button row of the warrant, future and bond screens, and its place on the
// combination screen.
inline constexpr int buttonTop = 370, buttonBottom = 395;
inline constexpr int combinationButtonTop = 390, combinationButtonBottom = 415;

}  // namespace qv
