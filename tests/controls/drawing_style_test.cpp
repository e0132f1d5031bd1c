// The drawing functions set every part of the canvas style they use and put back the
// style they found: the same call on two canvases that start in different styles draws
// the same pixels and leaves each canvas in the style it had.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/control_column.h"
#include "app/screen_layout.h"
#include "support/scripted_app.h"
#include "ui/draw.h"
#include "ui/field_figure.h"
#include "ui/figures.h"

namespace qv {
namespace {

// Holds one value for each style setting the test sets and reads back. A further setting needs a
// member here, a call in apply and a check in the test's loop, or a function that leaks it goes
// unnoticed.
struct Style {
  Rgb pen, paper;
  FontId font;
  FillStyle fill;
  int penWidth;
};
// Two incoming styles that share nothing; neither clips.
constexpr Style kStyles[2] = {
    {colour::blue, colour::yellow, FontId::font20, FillStyle::checker, 4},
    {colour::darkGreen, colour::grey, FontId::font10, FillStyle::white, 2},
};

// Sets every member of the style, so nothing the canvas held before in these five settings shows
// through.
void apply(Canvas& c, const Style& st) {
  c.setPen(st.pen);
  c.setPaper(st.paper);
  c.setFont(st.font);
  c.setFillStyle(st.fill);
  c.setPenWidth(st.penWidth);
}

// The draw function takes the whole AppState because the control column needs it; most cases use
// just its canvas or its texts.
struct Case {
  const char* what;
  std::function<void(AppState&)> draw;
};

// Thirteen entries, so that a month number is the index itself: 1 gives Jan and 12 gives Dec,
// while entry 0 is blank. All are padded to five characters.
const std::string kMonths[13] = {"     ", "Jan  ", "Feb  ", "Mar  ", "Apr  ", "May  ", "Jun  ",
                                 "Jul  ", "Aug  ", "Sep  ", "Oct  ", "Nov  ", "Dec  "};
constexpr Panel kPanels[] = {titleBarPanel, inputPanel};
constexpr Label kLabels[] = {{2, 2, Warrant::resultsHeader}, {2, 62, Warrant::inputHeading}};

// Each function runs once per canvas, so it must draw the same thing both times; anything that
// changed from call to call would look like a dependence on the style.
const Case kCases[] = {
    {"backdrop", [](AppState& s) { drawBackdrop(s.canvas, colour::red); }},
    {"raised button", [](AppState& s) { raisedButton(s.canvas, Rect{20, 370, 100, 395}, "RETURN"); }},
    {"pressed button", [](AppState& s) { pressedButton(s.canvas, Rect{20, 370, 100, 395}, "RETURN"); }},
    {"text", [](AppState& s) { drawText(s.canvas, 5, 5, "Text", FontId::font11, colour::black, colour::white); }},
    {"bar name", [](AppState& s) { drawBarName(s.canvas, 540, 21, "ACME"); }},
    {"bar name in font11", [](AppState& s) { drawBarName(s.canvas, 540, 21, "WWWWWWWW"); }},
    {"figure", [](AppState& s) {
       drawFigure(s.canvas, 100, 100, 60, -1234.5, 8, 2, FontId::font13, colour::yellow, colour::black);
     }},
    {"fitted field figure", [](AppState& s) { drawFieldFigure(s.canvas, fittedFigure(100, 100, 50, 8, 2), 99.5, kMonths); }},
    {"fixed field figure with room", [](AppState& s) {
       // The room is set after the figure is built, as the call to fixedFigure passes none.
       FieldFigure f = fixedFigure(100, 100, 7, 1);
       f.room = 70;
       drawFieldFigure(s.canvas, f, 12.5, kMonths);
     }},
    {"panels and labels", [](AppState& s) {
       drawPanels(s.canvas, kPanels);
       drawLabels(s.canvas, s.texts, kLabels, FontId::font13);
     }},
    {"expense units", [](AppState& s) { drawExpenseUnits(s.canvas, s.texts); }},
    {"shortening box", [](AppState& s) { drawShorteningBox(s.canvas, {521, 338, 589, 356}, 522, 340, 12, true); }},
    {"control column", [](AppState& s) { drawControlColumn(s, Module::bond); }},
    {"combination's control column", [](AppState& s) { drawControlColumn(s, Module::combination); }},
};

// Each case is drawn in two separate apps that differ in the style applied. Since the two styles
// differ in every member, a function that puts back some fixed style instead of the one it found
// can match at most one of them.
TEST(DrawingStyle, PixelsDoNotDependOnTheIncomingStyleWhichComesBack) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    // Declared before the apps, so the platforms are destroyed after the app states that were
    // started on them.
    ScriptedPlatform platforms[2];
    std::unique_ptr<AppState> apps[2];
    for (int k = 0; k < 2; ++k) {
      apps[k] = test::startedApp(platforms[k]);
      // Applied after start-up, so that the style the draw function meets is this one and not what
      // start-up left.
      apply(apps[k]->canvas, kStyles[k]);
      c.draw(*apps[k]);
      const Canvas& canvas = apps[k]->canvas;
      EXPECT_EQ(canvas.pen(), kStyles[k].pen);
      EXPECT_EQ(canvas.paper(), kStyles[k].paper);
      EXPECT_EQ(canvas.font(), kStyles[k].font);
      EXPECT_EQ(canvas.fillStyle(), kStyles[k].fill);
      EXPECT_EQ(canvas.penWidth(), kStyles[k].penWidth);
      EXPECT_FALSE(canvas.clipRect().has_value());
    }
    // Finds a setting used without being set: a line drawn in the incoming pen would be blue on
    // one canvas and dark green on the other.
    EXPECT_TRUE(apps[0]->canvas.image() == apps[1]->canvas.image());
  }
}

}  // namespace
}  // namespace qv
