// The frame the four analysis screens share: backdrop in the screen's colour, control
// column, RETURN and PRINT, and the loop that serves them. A screen hands in what is its
// own (slot, layout, field clicks) through AnalysisScreen.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <optional>

#include "app/input_targets.h"
#include "app/print_frame.h"
#include "app/security_format.h"
#include "app/state.h"
#include "ui/click.h"
#include "ui/number_field.h"

namespace qv {

// Where a screen's click handler sends the frame: nullopt (stay) keeps the screen, a
// module leaves for it.
using NextModule = std::optional<Module>;
inline constexpr NextModule stay = std::nullopt;

struct AnalysisScreen {
  Module module = Module::warrant;
  Rgb backdrop = colour::red;
  std::uint8_t* currentSlot = nullptr;  // nullptr on the combination screen
  // What PRINT prints, and the kind of security file SAVE and LOAD use (none on the
  // combination screen).
  PrintSource print;
  std::optional<SecurityKind> file;
  // Draws the screen's own layout over the backdrop (before the image is saved).
  std::function<void()> drawLayout;
  // Redraws what the screen shows beyond its saved image.
  std::function<void()> showResults;
  // A click the frame did not take, with the STEP selector's value; returns where to go.
  std::function<NextModule(const Click&)> onClick;
  // Runs before the screen is left, prints, opens its what-if view or changes the slot
  // (pending calculations).
  std::function<void()> settle;
  // The screen's what-if view, opened by a click on the title bar or the results line
  // (3 < y < 40); nullptr where the screen has none. It returns with its own image gone;
  // the frame then puts the screen back.
  std::function<void()> openWhatIf;
  // Receives the current slot when the screen is left; nullptr where not kept.
  std::uint8_t* lastSlot = nullptr;
  // The calculation buttons of the button row (GO of the input panel, RESTORE, GO of
  // the what-if panel); the frame draws them raised when set and calls them on a click.
  std::function<void()> actualGo, restore, whatIfGo;
  // Runs when the control column changed finalOrActual (the combination screen's
  // Final/Actual switch); the frame then goes back to waiting without onClick.
  std::function<void()> modeSwitched;
  // The screen's wheel zones and typed fields as they stand; nullptr where it offers none.
  // A typed value comes back to the loop as a click that changed a field would, so
  // showResults shows it.
  InputSource input;
  // Runs once when the screen is left (RETURN or a tab), after settle and before the
  // saved image is released and the window shrinks back; not before PRINT.
  std::function<void()> leave;
};

// The calculation buttons, all on the button row y 370 ... 395.
enum class CalcButton : std::uint8_t { actualGo, restore, whatIfGo };
struct ButtonRect {
  Rect face;
  General caption;
};
ButtonRect calcButton(CalcButton b);
// The button drawn pressed with the hourglass cursor, while its calculation runs.
void pressButton(AppState& s, const ButtonRect& r);
// The button raised again and the arrow cursor.
void raiseButton(AppState& s, const ButtonRect& r);
inline void pressCalcButton(AppState& s, CalcButton b) { pressButton(s, calcButton(b)); }
inline void raiseCalcButton(AppState& s, CalcButton b) { raiseButton(s, calcButton(b)); }

// The date dialog and the name dialog opened from a screen's fields: each runs over the
// screen, then puts the screen back from moduleScreen with its selectors and asks for
// the labels to be redrawn. editNameField stores the dialog's result in `name`.
void openDateField(AppState& s);
void editNameField(AppState& s, std::string& name);

// Runs the screen until RETURN or a tab to another module, and returns where to go: the
// menu after RETURN, else the module of the tab or of the screen's onClick. Layout:
// backdrop, control column, drawLayout, RETURN and PRINT, then the saved image. Each
// accepted click is tested in this order: the results line (openWhatIf), RETURN, PRINT,
// the control column (slot change, Final/Actual switch, tab), then onClick. A declined
// quit question and a repaint change nothing but the picture; a repaint puts the saved
// image back and sets redrawLabels, so showResults draws what the image lacks.
Module runAnalysisFrame(AppState& s, const AnalysisScreen& screen);

// The button row of the warrant, future and bond screens, and its place on the
// combination screen.
inline constexpr int buttonTop = 370, buttonBottom = 395;
inline constexpr int combinationButtonTop = 390, combinationButtonBottom = 415;

}  // namespace qv
