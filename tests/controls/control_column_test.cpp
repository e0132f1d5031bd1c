// The control column's click borders: every rectangle test is strict on all four sides,
// a click in a gap between boxes changes and draws nothing, and where two slot boxes'
// click ranges overlap (x = columnX + 32) the later test, slot 1, wins.
#include "app/control_column.h"

#include <gtest/gtest.h>

#include <memory>

#include "main/startup.h"
#include "platform/scripted_platform.h"

namespace qv {
namespace {

constexpr int X = columnX;  // 330
constexpr int Y = columnY;  // 58

// What a click leaves; the start is STEP 100, the bond screen, slot 2 and a
// Final/Actual value of 7 that neither of its boxes would set. The bond module in `after`
// stands for the screen's own module: no tab to another module was picked.
struct After {
  double step;
  Module module;
  int slot, finalOrActual;
};
constexpr After kStart{100, Module::bond, 2, 7};

struct Case {
  Module screen;  // the screen the click came from
  int x, y;
  After after;
  const char* why;
};

// x = X + 40 unless the slot selector is meant.
const Case kCases[] = {
    // STEP boxes at Y+9 < y < Y+30, +24 per box.
    {Module::bond, X + 40, Y + 10, {1, Module::bond, 2, 7}, "STEP 1 just inside its top"},
    {Module::bond, X + 40, Y + 9, kStart, "STEP 1's top border"},
    {Module::bond, X + 40, Y + 30, kStart, "STEP 1's bottom border"},
    {Module::bond, X + 40, Y + 31, kStart, "gap between STEP 1 and 10"},
    {Module::bond, X + 40, Y + 32, kStart, "gap between STEP 1 and 10"},
    {Module::bond, X + 40, Y + 33, kStart, "STEP 10's top border"},
    {Module::bond, X + 40, Y + 34, {10, Module::bond, 2, 7}, "STEP 10 just inside"},
    {Module::bond, X + 40, Y + 103, kStart, "gap between STEP 1000 and 10000"},
    {Module::bond, X + 40, Y + 125, {10000, Module::bond, 2, 7}, "STEP 10000 just inside its bottom"},
    {Module::bond, X + 40, Y + 126, kStart, "STEP 10000's bottom border"},
    {Module::bond, X + 40, Y + 134, kStart, "between the STEP selector and the tabs"},
    // Tabs at Y+142 < y < Y+163, +24 per tab.
    {Module::bond, X + 40, Y + 142, kStart, "Options tab's top border"},
    {Module::bond, X + 40, Y + 143, {100, Module::warrant, 2, 7}, "Options tab just inside"},
    {Module::bond, X + 40, Y + 163, kStart, "Options tab's bottom border"},
    {Module::bond, X + 40, Y + 164, kStart, "gap between Options and Futures"},
    {Module::bond, X + 40, Y + 165, kStart, "gap between Options and Futures"},
    {Module::bond, X + 40, Y + 166, kStart, "Futures tab's top border"},
    {Module::bond, X + 40, Y + 167, {100, Module::future, 2, 7}, "Futures tab just inside"},
    {Module::bond, X + 40, Y + 188, kStart, "gap between Futures and Bonds"},
    {Module::bond, X + 40, Y + 200, kStart, "the bond screen's own tab"},
    {Module::warrant, X + 40, Y + 212, {100, Module::warrant, 2, 7}, "gap between Bonds and Combis, from the warrant screen"},
    {Module::bond, X + 40, Y + 215, {100, Module::combination, 2, 7}, "Combis tab just inside"},
    {Module::bond, X + 40, Y + 234, {100, Module::combination, 2, 7}, "Combis tab just inside its bottom"},
    {Module::bond, X + 40, Y + 235, kStart, "Combis tab's bottom border"},
    {Module::bond, X + 40, Y + 242, kStart, "between the tabs and SAVE"},
    {Module::bond, X + 40, Y + 249, kStart, "SAVE's top border"},
    {Module::bond, X + 40, Y + 297, kStart, "LOAD's bottom border"},
    {Module::bond, X + 40, Y + 303, kStart, "between LOAD and the slot selector"},
    // Slot selector: y in Y+309 < y < Y+330; x ranges X+11..X+33, X+31..X+48, X+51..X+68.
    {Module::bond, X + 20, Y + 309, kStart, "slot row's top border"},
    {Module::bond, X + 20, Y + 330, kStart, "slot row's bottom border"},
    {Module::bond, X + 20, Y + 310, {100, Module::bond, 0, 7}, "slot 0 just inside the row"},
    {Module::bond, X + 11, Y + 320, kStart, "slot 0's left border"},
    {Module::bond, X + 12, Y + 320, {100, Module::bond, 0, 7}, "slot 0 just inside"},
    {Module::bond, X + 31, Y + 320, {100, Module::bond, 0, 7}, "slot 1's left border: only slot 0 matches"},
    {Module::bond, X + 32, Y + 320, {100, Module::bond, 1, 7}, "both match: slot 1, tested later, wins"},
    {Module::bond, X + 33, Y + 320, {100, Module::bond, 1, 7}, "slot 0's right border"},
    {Module::bond, X + 48, Y + 320, kStart, "slot 1's right border"},
    {Module::bond, X + 49, Y + 320, kStart, "gap between slots 1 and 2"},
    {Module::bond, X + 51, Y + 320, kStart, "slot 2's left border"},
    {Module::future, X + 47, Y + 320, {100, Module::future, 1, 7}, "slot 1 from the future screen"},
    // The combination screen: Final at Y+251 < y < Y+272, Actual at Y+275 < y < Y+296,
    // no SAVE, LOAD or slots.
    {Module::combination, X + 40, Y + 252, {100, Module::combination, 2, 0}, "Final just inside"},
    {Module::combination, X + 40, Y + 251, {100, Module::combination, 2, 7}, "Final's top border"},
    {Module::combination, X + 40, Y + 272, {100, Module::combination, 2, 7}, "Final's bottom border"},
    {Module::combination, X + 40, Y + 273, {100, Module::combination, 2, 7}, "gap between Final and Actual"},
    {Module::combination, X + 40, Y + 275, {100, Module::combination, 2, 7}, "Actual's top border"},
    {Module::combination, X + 40, Y + 295, {100, Module::combination, 2, 1}, "Actual just inside its bottom"},
    {Module::combination, X + 40, Y + 296, {100, Module::combination, 2, 7}, "Actual's bottom border"},
    {Module::combination, X + 32, Y + 320, {100, Module::combination, 2, 7}, "the slot row does nothing on the combination screen"},
    {Module::combination, X + 40, Y + 164, {100, Module::combination, 2, 7}, "tab gap on the combination screen"},
};

TEST(ControlColumn, ClicksOnBordersAndInGapsDoNothing) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.why);
    ScriptedPlatform platform;
    platform.setNow({2026, 6, 15, 12, 0, 0});
    auto s = std::make_unique<AppState>(platform);
    startUp(*s);
    s->stepSize = kStart.step;
    s->selectedSlot = static_cast<std::uint8_t>(kStart.slot);
    s->finalOrActual = static_cast<Valuation>(kStart.finalOrActual);
    drawControlColumn(*s, c.screen);
    const QImage before = s->canvas.image().copy();

    s->mouseX = c.x;
    s->mouseY = c.y;
    // SAVE or LOAD would ask for a file the script never gives.
    const std::optional<Module> tab = handleControlColumn(*s, c.screen, std::nullopt);

    const Module module = c.after.module == kStart.module ? c.screen : c.after.module;
    EXPECT_EQ(s->stepSize, c.after.step);
    EXPECT_EQ(tab.value_or(c.screen), module);
    if (tab) {
      EXPECT_NE(*tab, c.screen) << "the tab of the screen itself is not a way out";
    }
    EXPECT_EQ(s->selectedSlot, c.after.slot);
    EXPECT_EQ(s->finalOrActual, static_cast<Valuation>(c.after.finalOrActual));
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
