/*
 * Paints the column of selectors and buttons and turns a click's height into a change of AppState.
 * drawControlColumn lays down the panel and the outlines, then the selector functions fill the
 * boxes inside them. After a click handleControlColumn calls just the selector function whose
 * value changed, as the outlines stay on the screen. Its click bands are written out apart from
 * the box tables and the outline loops, so a box that moves has to be changed in all three places.
 */
#include "app/control_column.h"

#include "app/read_click.h"
#include "app/security_file.h"
#include "ui/draw.h"

namespace qv {

namespace {

constexpr int X = columnX;
constexpr int Y = columnY;

// One selector box: the fill rectangle inside its outline, label and its position.
struct SelectorBox {
  Rect box;
  const char* label;
  int labelX, labelY;
};

// The border takes the fill colour as well, so a repaint covers the old label and state up to the
// edge of the box, while the black outline one pixel further out is left alone.
void drawSelectorBox(Canvas& c, const SelectorBox& b, Rgb fill, Rgb text) {
  const CanvasStyleSaver saved(c);
  c.setPenWidth(1);
  c.setPen(fill);
  c.setPaper(fill);
  c.setFillStyle(FillStyle::solid);
  c.filledBox(b.box);
  c.setFont(FontId::font13);
  c.setPen(text);
  c.setPaper(fill);
  c.text(b.labelX, b.labelY, b.label);
}

// Entry k belongs to stepBoxes[k]. The selector compares for exact equality, so a step size that
// is not in this list lights no box.
constexpr double stepValues[5] = {1, 10, 100, 1000, 10000};
constexpr SelectorBox stepBoxes[5] = {
    {{X + 13, Y + 11, X + 66, Y + 28}, "STEP 1", X + 16, Y + 12},
    {{X + 13, Y + 35, X + 66, Y + 52}, "10", X + 31, Y + 36},
    {{X + 13, Y + 59, X + 66, Y + 76}, "100", X + 27, Y + 60},
    {{X + 13, Y + 83, X + 66, Y + 100}, "1000", X + 23, Y + 84},
    {{X + 13, Y + 107, X + 66, Y + 124}, "10000", X + 19, Y + 108},
};

struct Tab {
  SelectorBox box;
  Rgb fill, text;
  Module module;
};
// The colours are those of the lit tab; an unlit one is drawn black on white.
constexpr Tab tabs[4] = {
    {{{X + 13, Y + 144, X + 66, Y + 161}, "Options", X + 15, Y + 145}, colour::red, colour::white,
     Module::warrant},
    {{{X + 13, Y + 168, X + 66, Y + 185}, "Futures", X + 16, Y + 169}, colour::blue, colour::white,
     Module::future},
    {{{X + 13, Y + 192, X + 66, Y + 209}, "Bonds", X + 20, Y + 193}, colour::darkGreen,
     colour::white, Module::bond},
    {{{X + 13, Y + 216, X + 66, Y + 233}, "Combis", X + 15, Y + 217}, colour::yellow, colour::black,
     Module::combination},
};

// The index is the slot number counted from 0, so the box labelled "1" is slot 0.
constexpr SelectorBox slotBoxes[3] = {
    {{X + 13, Y + 311, X + 26, Y + 328}, "1", X + 16, Y + 312},
    {{X + 33, Y + 311, X + 46, Y + 328}, "2", X + 36, Y + 312},
    {{X + 53, Y + 311, X + 66, Y + 328}, "3", X + 56, Y + 312},
};

constexpr SelectorBox finalActualBoxes[2] = {
    {{X + 13, Y + 253, X + 66, Y + 270}, "Final", X + 23, Y + 254},
    {{X + 13, Y + 277, X + 66, Y + 294}, "Actual", X + 20, Y + 278},
};
// The valuation each of finalActualBoxes stands for.
constexpr Valuation kFinalActualOrder[2] = {Valuation::final, Valuation::actual};

void outline(Canvas& c, int x1, int y1, int x2, int y2) {
  const CanvasStyleSaver saved(c);
  c.setPenWidth(1);
  c.setPen(colour::black);
  c.outlineBox(x1, y1, x2, y2);
}

}  // namespace

void drawStepSelector(Canvas& c, double stepSize) {
  for (int k = 0; k < 5; ++k) {
    const bool on = stepSize == stepValues[k];
    drawSelectorBox(c, stepBoxes[k], on ? colour::red : colour::white,
                    on ? colour::white : colour::black);
  }
}

void drawTabs(Canvas& c, Module shown) {
  for (int k = 0; k < 4; ++k) {
    const bool on = shown == tabs[k].module;
    drawSelectorBox(c, tabs[k].box, on ? tabs[k].fill : colour::white,
                    on ? tabs[k].text : colour::black);
  }
}

void drawSlotSelector(Canvas& c, std::uint8_t slot) {
  for (int k = 0; k < 3; ++k) {
    const bool on = slot == k;
    drawSelectorBox(c, slotBoxes[k], on ? colour::black : colour::white,
                    on ? colour::yellow : colour::black);
  }
}

void drawFinalActual(Canvas& c, Valuation mode) {
  for (int k = 0; k < 2; ++k) {
    const bool on = mode == kFinalActualOrder[k];
    drawSelectorBox(c, finalActualBoxes[k], on ? colour::black : colour::white,
                    on ? colour::yellow : colour::black);
  }
}

void drawControlColumn(AppState& s, Module shown) {
  Canvas& c = s.canvas;
  const bool combination = shown == Module::combination;
  // The combination panel ends higher because it has no slot row: its last outline ends at y 353,
  // that of the slots at 387. The panel is painted first, since it would cover the boxes.
  raisedButton(c, Rect{335, 60, 405, combination ? 361 : 395}, "");
  if (combination) {
    outline(c, X + 12, Y + 252, X + 67, Y + 271);
    outline(c, X + 12, Y + 276, X + 67, Y + 295);
    drawFinalActual(c, s.finalOrActual);
  }
  // The boxes stand 24 pixels apart and each outline runs one pixel outside its box: for k = 1 it
  // spans Y + 34 to Y + 53 around the box from Y + 35 to Y + 52.
  for (int k = 0; k < 5; ++k) outline(c, X + 12, Y + 10 + 24 * k, X + 67, Y + 29 + 24 * k);
  for (int k = 0; k < 4; ++k) outline(c, X + 12, Y + 143 + 24 * k, X + 67, Y + 162 + 24 * k);
  if (!combination) {
    outline(c, X + 12, Y + 310, X + 27, Y + 329);
    outline(c, X + 32, Y + 310, X + 47, Y + 329);
    outline(c, X + 52, Y + 310, X + 67, Y + 329);
    drawSlotSelector(c, s.selectedSlot);
    raisedButton(c, Rect{X + 13, Y + 250, X + 66, Y + 273}, "SAVE");
    raisedButton(c, Rect{X + 13, Y + 274, X + 66, Y + 297}, "LOAD");
  }
  drawStepSelector(c, s.stepSize);
  drawTabs(c, shown);
}

std::optional<Module> handleControlColumn(AppState& s, Module shown, std::optional<SecurityKind> file) {
  const int x = s.mouseX, y = s.mouseY;
  Canvas& c = s.canvas;
  // The limits themselves are outside the band, so each band covers its outlined box: y 98 lies
  // between 91 and 112 and picks step 10. A click in a gap between boxes leaves the step as it
  // was, and nothing is redrawn.
  if (inside(y, Y + 9, Y + 126)) {
    const double before = s.stepSize;
    if (inside(y, Y + 9, Y + 30)) s.stepSize = 1;
    if (inside(y, Y + 33, Y + 54)) s.stepSize = 10;
    if (inside(y, Y + 57, Y + 78)) s.stepSize = 100;
    if (inside(y, Y + 81, Y + 102)) s.stepSize = 1000;
    if (inside(y, Y + 105, Y + 126)) s.stepSize = 10000;
    if (s.stepSize != before) drawStepSelector(c, s.stepSize);
  }
  std::optional<Module> tab;
  if (inside(y, Y + 142, Y + 163)) tab = Module::warrant;
  if (inside(y, Y + 166, Y + 187)) tab = Module::future;
  if (inside(y, Y + 190, Y + 211)) tab = Module::bond;
  if (inside(y, Y + 214, Y + 235)) tab = Module::combination;
  // A click on the tab already lit counts as no tab, so the caller is not told to change to the
  // screen it is on.
  if (tab == shown) tab.reset();
  if (tab) drawTabs(c, *tab);
  // Final and Actual lie at the same height as SAVE and LOAD on the other screens, so this branch
  // has to return before those bands are tested.
  if (shown == Module::combination) {
    const Valuation before = s.finalOrActual;
    if (inside(y, Y + 251, Y + 272)) s.finalOrActual = Valuation::final;
    if (inside(y, Y + 275, Y + 296)) s.finalOrActual = Valuation::actual;
    if (s.finalOrActual != before) drawFinalActual(c, s.finalOrActual);
    return tab;
  }
  // The button stays pressed while the file is saved. Without a file kind it still moves, but
  // nothing is saved.
  if (inside(y, Y + 249, Y + 274)) {
    pressedButton(s.canvas, Rect{X + 13, Y + 250, X + 66, Y + 273}, "SAVE");
    if (file) saveSecurity(s, *file);
    raisedButton(s.canvas, Rect{X + 13, Y + 250, X + 66, Y + 273}, "SAVE");
    return tab;
  }
  if (inside(y, Y + 273, Y + 297)) {
    pressedButton(s.canvas, Rect{X + 13, Y + 274, X + 66, Y + 297}, "LOAD");
    if (file) loadSecurity(s, *file);
    // Set even when no file kind was given and nothing was loaded.
    s.redrawLabels = true;
    raisedButton(s.canvas, Rect{X + 13, Y + 274, X + 66, Y + 297}, "LOAD");
    s.platform.pause(s.clickPause);
  }
  // The three slots share one row, so here x decides as well. Just the number and its box change;
  // no security is loaded or saved.
  if (inside(y, Y + 309, Y + 330)) {
    const std::uint8_t before = s.selectedSlot;
    if (inside(x, X + 11, X + 33)) s.selectedSlot = 0;
    if (inside(x, X + 31, X + 48)) s.selectedSlot = 1;
    if (inside(x, X + 51, X + 68)) s.selectedSlot = 2;
    if (s.selectedSlot != before) drawSlotSelector(c, s.selectedSlot);
  }
  return tab;
}

}  // namespace qv
