// The day count, the program's own clock and keeping the window on the screen.
#include <gtest/gtest.h>

#include "common/dates.h"
#include "platform/scripted_platform.h"
#include "shell/clock.h"
#include "shell/state.h"

namespace qv {
namespace {

TEST(DayCount, RemainingLife) {
  const Today mid{dayNumber(15, 6), 2026};
  const Today newYearsEve{dayNumber(31, 12), 2026};
  struct Case {
    int day, month, year;
    Today today;
    double expected;
    const char* why;
  };
  const Case cases[] = {
      {15, 6, 2026, mid, 0, "today itself"},
      {15, 12, 2026, mid, (dayNumber(15, 12) - dayNumber(15, 6)) / 365, "later this year"},
      {1, 6, 2026, mid, 0, "earlier this year is never negative"},
      {1, 1, 2025, mid, 0, "an earlier year"},
      {1, 1, 2027, newYearsEve, (365 - (11 * 30.43 + 31) + 1) / 365, "1 January seen on 31 December"},
      {15, 6, 2028, mid, (365 - dayNumber(15, 6) + dayNumber(15, 6) + 365) / 365, "two years on"},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(remainingLifeYears(c.day, c.month, c.year, c.today), c.expected) << c.why;
}

TEST(ProgramClock, SetsOnlyItsOwnOffsetAndRefusesMissingDates) {
  ScriptedPlatform platform;
  platform.setNow({2026, 6, 15, 12, 0, 0});
  ProgramClock clock(platform);
  EXPECT_TRUE(clock.set({2026, 12, 31, 23, 59, 0}));
  DateTime now = clock.now();
  EXPECT_EQ(now.day, 31);
  EXPECT_EQ(now.month, 12);
  EXPECT_EQ(now.hour, 23);
  EXPECT_EQ(platform.systemNow().month, 6) << "the system clock is never changed";
  platform.setNow({2026, 6, 15, 12, 1, 0});  // a minute passes
  EXPECT_EQ(clock.now().year, 2027) << "the offset keeps running";
  EXPECT_EQ(clock.now().minute, 0);

  const DateTime missing[] = {{2026, 4, 31, 0, 0, 0}, {2026, 1, 0, 0, 0, 0}, {2026, 13, 1, 0, 0, 0},
                              {2026, 2, 29, 0, 0, 0}, {2026, 1, 1, 24, 0, 0}, {2100, 1, 1, 0, 0, 0}};
  const std::int64_t offset = clock.offsetSeconds();
  for (const DateTime& t : missing) {
    EXPECT_FALSE(clock.set(t));
    EXPECT_EQ(clock.offsetSeconds(), offset);
  }
  EXPECT_TRUE(clock.set({2028, 2, 29, 0, 0, 0}));
}

TEST(ProgramClock, SecondsRoundTrip) {
  for (std::int64_t s : {0LL, 86399LL, 951782400LL, 4102444799LL, -1LL}) {
    const DateTime t = fromSeconds(s);
    EXPECT_EQ(toSeconds(t), s);
  }
}

TEST(Window, KeptOnScreen) {
  ScriptedPlatform platform;
  AppState s(platform);
  s.screenWidth = 1024;
  s.screenHeight = 768;
  platform.openWindow("Quorvane");
  struct Case {
    int x, y, expectX, expectY;
  };
  const Case cases[] = {{-30, 10, 0, 10}, {10, -5, 10, 0}, {500, 10, 384, 10}, {10, 400, 10, 347},
                        {-1, 700, 0, 347}, {20, 30, 20, 30}};
  for (const Case& c : cases) {
    platform.moveWindow(c.x, c.y);
    keepWindowOnScreen(s);
    EXPECT_EQ(platform.windowFrame().x, c.expectX);
    EXPECT_EQ(platform.windowFrame().y, c.expectY);
  }
}

}  // namespace
}  // namespace qv
