// The control column's click borders: every rectangle test is strict on all four sides,
// a click in a gap between boxes changes and draws nothing, and where two slot boxes'
// click ranges overlap (x = columnX + 32) the later test, slot 1, wins.
#include "controls/control_column.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/scripted_platform.h"
#include "shell/startup.h"

namespace qv {
namespace {

constexpr int X = columnX;  // 330
constexpr int Y = columnY;  // 58

// What a click leaves; the start is STEP 100, the bond screen (3), slot 2 and a
// Final/Actual value of 7 that neither of its boxes would set. A module of 3 in `after`
// stands for the screen's own module: the tabs left it alone.
struct After {
  double step;
  int module, slot, finalOrActual;
};
constexpr After kStart{100, 3, 2, 7};

struct Case {
  int screen;  // activeModule of the screen the click came from
  int x, y;
  After after;
  const char* why;
};

// x = X + 40 unless the slot selector is meant.
const Case kCases[] = {
    // STEP boxes at Y+9 < y < Y+30, +24 per box.
    {3, X + 40, Y + 10, {1, 3, 2, 7}, "STEP 1 just inside its top"},
    {3, X + 40, Y + 9, kStart, "STEP 1's top border"},
    {3, X + 40, Y + 30, kStart, "STEP 1's bottom border"},
    {3, X + 40, Y + 31, kStart, "gap between STEP 1 and 10"},
    {3, X + 40, Y + 32, kStart, "gap between STEP 1 and 10"},
    {3, X + 40, Y + 33, kStart, "STEP 10's top border"},
    {3, X + 40, Y + 34, {10, 3, 2, 7}, "STEP 10 just inside"},
    {3, X + 40, Y + 103, kStart, "gap between STEP 1000 and 10000"},
    {3, X + 40, Y + 125, {10000, 3, 2, 7}, "STEP 10000 just inside its bottom"},
    {3, X + 40, Y + 126, kStart, "STEP 10000's bottom border"},
    {3, X + 40, Y + 134, kStart, "between the STEP selector and the tabs"},
    // Tabs at Y+142 < y < Y+163, +24 per tab.
    {3, X + 40, Y + 142, kStart, "Options tab's top border"},
    {3, X + 40, Y + 143, {100, 1, 2, 7}, "Options tab just inside"},
    {3, X + 40, Y + 163, kStart, "Options tab's bottom border"},
    {3, X + 40, Y + 164, kStart, "gap between Options and Futures"},
    {3, X + 40, Y + 165, kStart, "gap between Options and Futures"},
    {3, X + 40, Y + 166, kStart, "Futures tab's top border"},
    {3, X + 40, Y + 167, {100, 2, 2, 7}, "Futures tab just inside"},
    {3, X + 40, Y + 188, kStart, "gap between Futures and Bonds"},
    {1, X + 40, Y + 212, {100, 1, 2, 7}, "gap between Bonds and Combis, from the warrant screen"},
    {3, X + 40, Y + 215, {100, 4, 2, 7}, "Combis tab just inside"},
    {3, X + 40, Y + 234, {100, 4, 2, 7}, "Combis tab just inside its bottom"},
    {3, X + 40, Y + 235, kStart, "Combis tab's bottom border"},
    {3, X + 40, Y + 242, kStart, "between the tabs and SAVE"},
    {3, X + 40, Y + 249, kStart, "SAVE's top border"},
    {3, X + 40, Y + 297, kStart, "LOAD's bottom border"},
    {3, X + 40, Y + 303, kStart, "between LOAD and the slot selector"},
    // Slot selector: y in Y+309 < y < Y+330; x ranges X+11..X+33, X+31..X+48, X+51..X+68.
    {3, X + 20, Y + 309, kStart, "slot row's top border"},
    {3, X + 20, Y + 330, kStart, "slot row's bottom border"},
    {3, X + 20, Y + 310, {100, 3, 0, 7}, "slot 0 just inside the row"},
    {3, X + 11, Y + 320, kStart, "slot 0's left border"},
    {3, X + 12, Y + 320, {100, 3, 0, 7}, "slot 0 just inside"},
    {3, X + 31, Y + 320, {100, 3, 0, 7}, "slot 1's left border: only slot 0 matches"},
    {3, X + 32, Y + 320, {100, 3, 1, 7}, "both match: slot 1, tested later, wins"},
    {3, X + 33, Y + 320, {100, 3, 1, 7}, "slot 0's right border"},
    {3, X + 48, Y + 320, kStart, "slot 1's right border"},
    {3, X + 49, Y + 320, kStart, "gap between slots 1 and 2"},
    {3, X + 51, Y + 320, kStart, "slot 2's left border"},
    {2, X + 47, Y + 320, {100, 2, 1, 7}, "slot 1 from the future screen"},
    // The combination screen: Final at Y+251 < y < Y+272, Actual at Y+275 < y < Y+296,
    // no SAVE, LOAD or slots.
    {4, X + 40, Y + 252, {100, 4, 2, 0}, "Final just inside"},
    {4, X + 40, Y + 251, {100, 4, 2, 7}, "Final's top border"},
    {4, X + 40, Y + 272, {100, 4, 2, 7}, "Final's bottom border"},
    {4, X + 40, Y + 273, {100, 4, 2, 7}, "gap between Final and Actual"},
    {4, X + 40, Y + 275, {100, 4, 2, 7}, "Actual's top border"},
    {4, X + 40, Y + 295, {100, 4, 2, 1}, "Actual just inside its bottom"},
    {4, X + 40, Y + 296, {100, 4, 2, 7}, "Actual's bottom border"},
    {4, X + 32, Y + 320, {100, 4, 2, 7}, "the slot row does nothing on the combination screen"},
    {4, X + 40, Y + 164, {100, 4, 2, 7}, "tab gap on the combination screen"},
};

TEST(ControlColumn, ClicksOnBordersAndInGapsDoNothing) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.why);
    ScriptedPlatform platform;
    platform.setNow({2026, 6, 15, 12, 0, 0});
    auto s = std::make_unique<AppState>(platform);
    startUp(*s);
    s->activeModule = static_cast<std::uint8_t>(c.screen);
    s->stepSize = kStart.step;
    s->selectedSlot = static_cast<std::uint8_t>(kStart.slot);
    s->finalOrActual = static_cast<std::uint8_t>(kStart.finalOrActual);
    drawControlColumn(*s);
    const QImage before = s->canvas.image().copy();

    s->mouseX = c.x;
    s->mouseY = c.y;
    handleControlColumn(*s);  // SAVE or LOAD would ask for a file the script never gives

    const int module = c.after.module == kStart.module ? c.screen : c.after.module;
    EXPECT_EQ(s->stepSize, c.after.step);
    EXPECT_EQ(s->activeModule, module);
    EXPECT_EQ(s->selectedSlot, c.after.slot);
    EXPECT_EQ(s->finalOrActual, c.after.finalOrActual);
    const bool nothing = c.after.step == kStart.step && module == c.screen &&
                         c.after.slot == kStart.slot && c.after.finalOrActual == kStart.finalOrActual;
    if (nothing) {
      EXPECT_TRUE(s->canvas.image() == before) << "a click that changes nothing draws nothing";
    } else {
      EXPECT_FALSE(s->canvas.image() == before) << "the changed selector is redrawn";
    }
    EXPECT_TRUE(platform.alerts().empty());
  }
}

}  // namespace
}  // namespace qv
