// The day count, the program's own clock and keeping the window on the screen.
#include <gtest/gtest.h>

#include "app/clock.h"
#include "app/state.h"
#include "common/dates.h"
#include "platform/scripted_platform.h"

namespace qv {
namespace {

// Day numbers count months of 30.43 days: (month - 1) x 30.43 + day, worked by hand.
TEST(DayCount, DayNumbers) {
  struct Case {
    int day, month;
    double expected;
  };
  // Months advance by 30.43 whatever their real length: 15 December is 11 x 30.43 + 15 = 349.73,
  // and 31 December comes to 365.73, beyond the 365-day year that the remaining life is reckoned
  // in.
  const Case cases[] = {{1, 1, 1}, {31, 1, 31}, {1, 2, 31.43}, {29, 2, 59.43}, {1, 3, 61.86},
                        {15, 6, 167.15}, {1, 7, 183.58}, {15, 12, 349.73}, {31, 12, 365.73}};
  for (const Case& c : cases) EXPECT_NEAR(dayNumber(c.day, c.month), c.expected, 1e-9) << c.day << "." << c.month;
}

// Remaining lives in 365-day years, worked by hand from the day numbers above.
TEST(DayCount, RemainingLife) {
  const Today mid{167.15, 2026};          // 15 June
  const Today newYearsEve{365.73, 2026};  // 31 December
  struct Case {
    int day, month, year;
    Today today;
    double expected;
    const char* why;
  };
  // A later year adds the rest of this year, the target's day number and 365 for each full year
  // between; leap days add nothing. On 31 December the rest is 365 - 365.73 = -0.73, so the 1 of 1
  // January is what keeps the result above zero.
  const Case cases[] = {
      {15, 6, 2026, mid, 0, "today itself"},
      {15, 12, 2026, mid, 182.58 / 365, "later this year: 349.73 - 167.15 days"},
      {1, 6, 2026, mid, 0, "earlier this year is never negative"},
      {1, 1, 2025, mid, 0, "an earlier year"},
      {1, 1, 2027, newYearsEve, 0.27 / 365, "1 January seen on 31 December: 365 - 365.73 + 1 days"},
      {1, 1, 2027, mid, 198.85 / 365, "next year: 365 - 167.15 + 1 days"},
      {15, 6, 2028, mid, 2.0, "two years on: 197.85 + 167.15 + 365 days"},
      {16, 6, 2026, mid, 1.0 / 365, "one day"},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(remainingLifeYears(c.day, c.month, c.year, c.today), c.expected, 1e-12) << c.why;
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
  // Only the platform's time moves here, so the set clock must go from 23:59 on 31 December to
  // 00:00 on 1 January 2027.
  platform.setNow({2026, 6, 15, 12, 1, 0});  // a minute passes
  EXPECT_EQ(clock.now().year, 2027) << "the offset keeps running";
  EXPECT_EQ(clock.now().minute, 0);

  // 2026 is no leap year, hours end at 23, and 1 January 2100 is refused although it is a real
  // date.
  const DateTime missing[] = {{2026, 4, 31, 0, 0, 0}, {2026, 1, 0, 0, 0, 0}, {2026, 13, 1, 0, 0, 0},
                              {2026, 2, 29, 0, 0, 0}, {2026, 1, 1, 24, 0, 0}, {2100, 1, 1, 0, 0, 0}};
  // Taken after the successful set, so a refused date must leave that earlier offset in force.
  const std::int64_t offset = clock.offsetSeconds();
  for (const DateTime& t : missing) {
    EXPECT_FALSE(clock.set(t));
    EXPECT_EQ(clock.offsetSeconds(), offset);
  }
  EXPECT_TRUE(clock.set({2028, 2, 29, 0, 0, 0}));
}

TEST(ProgramClock, SecondsRoundTrip) {
  // -1 lies before the zero point, where a division that rounds towards zero would pick the wrong
  // day.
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
  // The limits are 1024 - 640 = 384 across and 768 - 421 = 347 down. Each axis is held separately,
  // as {-1, 700} shows, and a position within both limits stays put.
  const Case cases[] = {{-30, 10, 0, 10}, {10, -5, 10, 0}, {500, 10, 384, 10}, {10, 400, 10, 347},
                        {-1, 700, 0, 347}, {20, 30, 20, 30}};
  for (const Case& c : cases) {
    platform.moveWindow(c.x, c.y);
    keepWindowOnScreen(s);
    EXPECT_EQ(platform.windowFrame().left, c.expectX);
    EXPECT_EQ(platform.windowFrame().top, c.expectY);
  }
}

}  // namespace
}  // namespace qv
