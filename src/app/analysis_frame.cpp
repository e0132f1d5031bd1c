/*
 * Draws an analysis screen, keeps a copy of its picture and then serves clicks until one of them
 * leads to another module. The picture is layered: the saved image holds the fixed parts, while
 * selectors, tabs and results are drawn over it again whenever it is put back. Pending
 * calculations are settled before anything that depends on them, such as printing, a change of
 * slot or leaving. The exits of the loop meet in one closing sequence, which releases the image
 * and gives the window its usual height back.
 */
#include "app/analysis_frame.h"

#include "app/control_column.h"
#include "app/date_dialog.h"
#include "app/name_dialog.h"
#include "app/print_frame.h"
#include "app/read_click.h"
#include "ui/draw.h"

namespace qv {

namespace {

struct Layout {
  int bottom, buttonTop, buttonBottom;
  int clickTop, clickBottom;  // a click on the RETURN and PRINT row: clickTop < y < clickBottom
};

// The click limits are exclusive. On the ordinary screens they lie one pixel outside the buttons,
// so y = 370 to 395 counts; on the combination screen they are the edges themselves, so only 391
// to 414 does.
Layout layoutOf(const AnalysisScreen& screen) {
  if (screen.module == Module::combination)
    return {419, combinationButtonTop, combinationButtonBottom, combinationButtonTop, combinationButtonBottom};
  return {399, buttonTop, buttonBottom, buttonTop - 1, buttonBottom + 1};
}

void drawScreen(AppState& s, const AnalysisScreen& screen, const Layout& l) {
  Canvas& c = s.canvas;
  drawBackdrop(c, screen.backdrop, l.bottom);
  drawControlColumn(s, screen.module);
  // The screen's panels come before the buttons that sit on them.
  if (screen.drawLayout) screen.drawLayout();
  if (screen.actualGo)
    for (CalcButton b : {CalcButton::actualGo, CalcButton::restore, CalcButton::whatIfGo}) {
      const ButtonRect r = calcButton(b);
      raisedButton(c, r.face, s.text(r.caption));
    }
  raisedButton(c, Rect{20, l.buttonTop, 100, l.buttonBottom}, s.text(General::returnButton));
  raisedButton(c, Rect{120, l.buttonTop, 200, l.buttonBottom}, s.text(General::print));
  // Saved last, so that the image has the panels and raised buttons in it. Whatever is drawn later
  // has to be drawn again after each restore.
  saveScreen(s, s.moduleScreen, l.bottom);
}

// The saved image shows the selectors as they stood when the screen opened. Their present state is
// drawn over it, and redrawLabels makes showResults add the labels.
void redrawAfterRestore(AppState& s, const AnalysisScreen& screen) {
  drawStepSelector(s.canvas, s.stepSize);
  if (screen.currentSlot) drawSlotSelector(s.canvas, s.selectedSlot);
  else drawFinalActual(s.canvas, s.finalOrActual);
  drawTabs(s.canvas, screen.module);
  s.redrawLabels = true;
}

// The screen back from its saved image after a dialog covered it.
void putScreenBack(AppState& s) {
  restoreScreen(s, s.moduleScreen);
  drawStepSelector(s.canvas, s.stepSize);
  drawSlotSelector(s.canvas, s.selectedSlot);
  s.redrawLabels = true;
}

}  // namespace

ButtonRect calcButton(CalcButton b) {
  switch (b) {
    case CalcButton::actualGo: return {{220, buttonTop, 320, buttonBottom}, General::go};
    case CalcButton::restore: return {{415, buttonTop, 530, buttonBottom}, General::restore};
    case CalcButton::whatIfGo: return {{535, buttonTop, 635, buttonBottom}, General::go};
  }
  return {};
}

void pressButton(AppState& s, const ButtonRect& r) {
  pressedButton(s.canvas, r.face, s.text(r.caption));
  s.platform.setCursor(CursorShape::hourglass);
}

void raiseButton(AppState& s, const ButtonRect& r) {
  raisedButton(s.canvas, r.face, s.text(r.caption));
  s.platform.setCursor(CursorShape::arrow);
}

void openDateField(AppState& s) {
  confirmDate(s);
  putScreenBack(s);
}

void editNameField(AppState& s, std::string& name) {
  std::string edited = editSecurityName(s, name);
  name = std::move(edited);
  putScreenBack(s);
}

Module runAnalysisFrame(AppState& s, const AnalysisScreen& screen) {
  Platform& p = s.platform;
  const Layout l = layoutOf(screen);
  Module next = screen.module;
  // selectedSlot is the copy the control column changes, and *currentSlot is the one the screen
  // works with. A difference between them is how the loop notices a change of slot.
  if (screen.currentSlot) s.selectedSlot = *screen.currentSlot;
  s.stepSize = 1;
  s.redrawLabels = true;
  // The taller height has to be set before the window is placed and drawn, because this screen
  // reaches down to row 419 instead of 399.
  if (screen.module == Module::combination) p.setDrawingHeight(420);
  keepWindowOnScreen(s);
  p.setCursor(CursorShape::hourglass);
  drawScreen(s, screen, l);

  // The hook is optional, and calling an empty std::function would throw.
  const auto settle = [&] {
    if (screen.settle) screen.settle();
  };
  ScreenInput input{screen.input};
  for (;;) {
    p.setCursor(CursorShape::arrow);
    // Results are drawn at the top of each turn, so a branch below only has to change the state
    // and continue.
    if (screen.showResults) screen.showResults();
    const WaitResult r = readClick(s, -1, &input);
    if (r == WaitResult::typed) continue;
    if (r == WaitResult::close) {
      confirmQuit(s, s.moduleScreen);
      continue;
    }
    if (r == WaitResult::repaint) {
      p.setInputEnabled(false);
      // If no image is held, only the selectors, tabs and labels are drawn again.
      if (s.moduleScreen) s.canvas.restoreImage(0, 0, *s.moduleScreen);
      redrawAfterRestore(s, screen);
      p.setInputEnabled(true);
      continue;
    }
    const int x = s.mouseX, y = s.mouseY;
    // Only y is tested, so the strip works across the whole width. Calculations are settled and
    // the results redrawn first, so the view opens over an up-to-date screen. Input is on while
    // the view runs and off again while the screen is put back over it.
    if (screen.openWhatIf && inside(y, 3, 40)) {
      p.setInputEnabled(false);
      settle();
      keepWindowOnScreen(s);
      if (s.moduleScreen) s.canvas.restoreImage(0, 0, *s.moduleScreen);
      if (screen.showResults) screen.showResults();
      p.setInputEnabled(true);
      screen.openWhatIf();
      p.setInputEnabled(false);
      if (s.moduleScreen) s.canvas.restoreImage(0, 0, *s.moduleScreen);
      redrawAfterRestore(s, screen);
      if (screen.showResults) screen.showResults();
      p.setInputEnabled(true);
      continue;
    }
    if (inside(y, l.clickTop, l.clickBottom)) {
      if (inside(x, 20, 100)) {
        // Drawn pressed before settling, so the click is answered even if a pending calculation
        // takes time.
        pressedButton(s.canvas, Rect{20, l.buttonTop, 100, l.buttonBottom}, s.text(General::returnButton));
        next = Module::menu;
        settle();
        break;
      }
      if (inside(x, 120, 200)) {
        const std::string& caption = s.text(General::print);
        pressedButton(s.canvas, Rect{120, l.buttonTop, 200, l.buttonBottom}, caption);
        settle();
        // A copy of the window must show the results just brought up to date.
        if (screen.showResults) screen.showResults();
        printOrCopy(s, screen.print);
        raisedButton(s.canvas, Rect{120, l.buttonTop, 200, l.buttonBottom}, caption);
        continue;
      }
      // A click on this row that meets no button goes on to the tests below: x = 360, y = 380 lies
      // between GO and RESTORE and reaches the control column.
      if (screen.actualGo) {
        const auto hit = [&](CalcButton b) {
          const ButtonRect rect = calcButton(b);
          return inside(x, rect.face.left, rect.face.right);
        };
        if (hit(CalcButton::actualGo)) screen.actualGo();
        if (hit(CalcButton::restore)) screen.restore();
        if (hit(CalcButton::whatIfGo)) screen.whatIfGo();
      }
    }
    if (inside(x, 341, 398)) {
      // The mode is noted before the call, since handleControlColumn changes finalOrActual
      // directly and its return value only tells of a tab.
      const Valuation mode = s.finalOrActual;
      const std::optional<Module> tab = handleControlColumn(s, screen.module, screen.file);
      if (screen.modeSwitched && s.finalOrActual != mode) {
        screen.modeSwitched();
        continue;
      }
      if (screen.currentSlot && s.selectedSlot != *screen.currentSlot) {
        // Settling must come before the new slot is stored, because the pending calculations
        // belong to the old one.
        settle();
        *screen.currentSlot = s.selectedSlot;
        s.redrawLabels = true;
        continue;
      }
      if (tab) {
        next = *tab;
        settle();
        break;
      }
    }
    // The click as it stands now: a dialog of the control column may have read clicks of
    // its own since, and the last of them is what the screen gets.
    const Click click{s.mouseX, s.mouseY, s.clickDirection, s.stepSize};
    if (screen.onClick)
      if (const NextModule to = screen.onClick(click); to && *to != screen.module) {
        next = *to;
        settle();
        break;
      }
  }
  if (screen.leave) screen.leave();
  // Taken after settle and leave, so it records the slot that was current at the very end.
  if (screen.lastSlot && screen.currentSlot) *screen.lastSlot = *screen.currentSlot;
  s.moduleScreen.reset();
  // The other screens draw on 400 rows, so the extra 20 are given back.
  if (screen.module == Module::combination) p.setDrawingHeight(400);
  return next;
}

}  // namespace qv
