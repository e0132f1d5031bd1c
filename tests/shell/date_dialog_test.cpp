// The date and time dialog on the scripted platform: its layout to the pixel, every
// stepper with the calendar's limits and the wrapping clock, OK taking today's date,
// repaint and the quit question, and the texts of all three languages inside their panels.
#include "app/date_dialog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/scripted_app.h"

namespace qv {
namespace {

constexpr Point okButton{320, 372};

class DateDialogTest : public ::testing::Test {
 protected:
  // A fresh platform and program state, started up with the clock at now.
  void start(const DateTime& now) {
    s.reset();
    platform = std::make_unique<ScriptedPlatform>();
    s = test::startedApp(*platform, now);
  }

  void click(Point at, int buttons = button::left) { test::queueClick(*platform, at, buttons); }

  // Runs the dialog over the queued events; true when it returned through OK, false
  // when it was still waiting once the events ran out.
  bool run() {
    try {
      confirmDate(*s);
      return true;
    } catch (const ScriptEnd&) {
      return false;
    }
  }

  // The text at (x, y) as drawn, blanks kept; nullopt when none.
  std::optional<std::string> textAt(int x, int y) const { return test::textCornerAt(s->canvas, x, y); }

  Rgb pixel(int x, int y) const { return s->canvas.pixel(x, y); }

  std::unique_ptr<ScriptedPlatform> platform;
  std::unique_ptr<AppState> s;
};

bool sameMoment(const DateTime& a, const DateTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
         a.minute == b.minute && a.second == b.second;
}

std::string shown(const DateTime& t) { return dateText(t) + " " + timeText(t); }

TEST_F(DateDialogTest, DrawsItsLayoutToThePixel) {
  start({2026, 6, 15, 9, 5, 7});
  EXPECT_FALSE(run());
  EXPECT_EQ(platform->cursor(), CursorShape::arrow);
  ASSERT_TRUE(s->savedScreen.has_value());

  struct Pixel {
    int x, y;
    Rgb colour;
    const char* what;
  };
  const Pixel pixels[] = {
      {0, 0, colour::black, "backdrop outline"},
      {637, 399, colour::black, "backdrop outline"},
      {29, 50, colour::black, "explanation box, pen width 2"},
      {30, 50, colour::black, "explanation box, pen width 2"},
      {31, 50, colour::white, "explanation box inside"},
      {70, 130, colour::black, "date box corner"},
      {580, 160, colour::black, "time box corner"},
      {72, 132, colour::white, "date box inside"},
      {125, 178, colour::black, "day and month steppers share a border"},
      {566, 235, colour::black, "minutes stepper corner"},
      // Plus and minus signs, pen width 3: a line from 52 to 64 covers 51..64.
      {51, 217, colour::black, "day plus, horizontal"},
      {64, 217, colour::black, "day plus, horizontal"},
      {65, 217, colour::white, "day plus ends"},
      {58, 209, colour::black, "day plus, vertical"},
      {58, 224, colour::black, "day plus, vertical"},
      {58, 225, colour::white, "day plus ends"},
      {103, 217, colour::black, "day minus"},
      {103, 212, colour::white, "minus has no vertical stroke"},
      {148, 210, colour::black, "month plus"},
      {193, 218, colour::black, "month minus"},
      {238, 220, colour::black, "year plus"},
      {289, 216, colour::black, "year minus"},
      {409, 212, colour::black, "hours plus"},
      {454, 217, colour::black, "hours minus"},
      {499, 222, colour::black, "minutes plus"},
      {544, 217, colour::black, "minutes minus"},
      {539, 212, colour::white, "minutes minus has no vertical stroke"},
      // Label lines and half dividers, pen width 1.
      {35, 199, colour::black, "date label line"},
      {304, 199, colour::black, "date label line"},
      {386, 199, colour::black, "time label line"},
      {80, 230, colour::black, "day divider"},
      {79, 230, colour::white, "divider is one pixel"},
      {81, 230, colour::white, "divider is one pixel"},
      {170, 230, colour::black, "month divider"},
      {260, 230, colour::black, "year divider"},
      {431, 230, colour::black, "hours divider"},
      {521, 230, colour::black, "minutes divider"},
      {80, 198, colour::white, "dividers start at the label line"},
      {250, 360, colour::black, "OK button"},
      {253, 364, colour::lightGrey, "OK button face"},
  };
  for (const Pixel& p : pixels) EXPECT_EQ(pixel(p.x, p.y), p.colour) << p.x << "," << p.y << " " << p.what;

  struct Text {
    int x, y;
    const char* text;
  };
  const Text texts[] = {
      {75, 15, "Please confirm today's date:"},
      {75, 56, "yields. If the date is erroeous, interst will be wronlgy calculated."},
      {75, 72, "Input of time is optional."},
      {85, 139, "Date   :"},
      {185, 139, "15.06.2026"},
      {385, 139, "Time :"},
      {485, 139, "09:05:07"},
      {68, 181, "Day"},
      {155, 181, "Month"},
      {242, 181, "Year"},
      {404, 181, " Hours"},
      {492, 181, "Minutes"},
  };
  for (const Text& t : texts) EXPECT_EQ(textAt(t.x, t.y), t.text) << t.x << "," << t.y;
  bool darkRed = false;
  for (int x = 185; x < 265; ++x)
    for (int y = 139; y < 155; ++y) darkRed = darkRed || pixel(x, y) == colour::darkRed;
  EXPECT_TRUE(darkRed) << "the date is drawn dark red";
}

// One click into the dialog starting at a given moment, and the moment the clock shows
// afterwards; the display must show the same.
TEST_F(DateDialogTest, SteppersChangeOneValueAndNeverRollOver) {
  struct Case {
    DateTime before;
    Point at;
    int buttons;
    DateTime after;
    const char* why;
  };
  const Case cases[] = {
      {{2026, 6, 15, 12, 0, 0}, {50, 220}, button::left, {2026, 6, 16, 12, 0, 0}, "day + 1"},
      {{2026, 6, 15, 12, 0, 0}, {50, 220}, button::right, {2026, 6, 16, 12, 0, 0},
       "the half decides, not the button"},
      {{2026, 6, 15, 12, 0, 0}, {100, 230}, button::left, {2026, 6, 14, 12, 0, 0}, "day - 1"},
      {{2026, 4, 30, 12, 0, 0}, {50, 220}, button::left, {2026, 4, 30, 12, 0, 0},
       "no 31 April: last day of the month stays"},
      {{2026, 3, 1, 12, 0, 0}, {100, 220}, button::left, {2026, 3, 1, 12, 0, 0}, "no day 0"},
      {{2028, 2, 28, 12, 0, 0}, {50, 220}, button::left, {2028, 2, 29, 12, 0, 0}, "leap day exists"},
      {{2026, 6, 15, 12, 0, 0}, {140, 220}, button::left, {2026, 7, 15, 12, 0, 0}, "month + 1"},
      {{2026, 12, 15, 12, 0, 0}, {140, 220}, button::left, {2026, 12, 15, 12, 0, 0}, "no month 13"},
      {{2026, 1, 15, 12, 0, 0}, {190, 220}, button::left, {2026, 1, 15, 12, 0, 0}, "no month 0"},
      {{2026, 1, 31, 12, 0, 0}, {140, 220}, button::left, {2026, 1, 31, 12, 0, 0}, "no 31 February"},
      {{2026, 6, 15, 12, 0, 0}, {230, 220}, button::left, {2027, 6, 15, 12, 0, 0}, "year + 1"},
      {{2026, 6, 15, 12, 0, 0}, {280, 220}, button::left, {2025, 6, 15, 12, 0, 0}, "year - 1"},
      {{2028, 2, 29, 12, 0, 0}, {230, 220}, button::left, {2028, 2, 29, 12, 0, 0},
       "no 29 February 2029"},
      {{2099, 6, 15, 12, 0, 0}, {230, 220}, button::left, {2099, 6, 15, 12, 0, 0},
       "beyond the clock's range"},
      {{2026, 12, 31, 23, 59, 30}, {400, 220}, button::left, {2026, 12, 31, 0, 59, 30},
       "hour 23 + 1 wraps to 0 on the same date"},
      {{2026, 1, 1, 0, 10, 30}, {450, 220}, button::left, {2026, 1, 1, 23, 10, 30},
       "hour 0 - 1 wraps to 23 on the same date"},
      {{2026, 6, 15, 12, 0, 7}, {530, 220}, button::left, {2026, 6, 15, 12, 59, 7},
       "minute 0 - 1 wraps to 59, hour unchanged"},
      {{2026, 6, 15, 12, 59, 7}, {490, 220}, button::left, {2026, 6, 15, 12, 0, 7},
       "minute 59 + 1 wraps to 0, hour unchanged"},
      {{2026, 6, 15, 12, 0, 0}, {50, 199}, button::left, {2026, 6, 16, 12, 0, 0},
       "the label line belongs to the band"},
      {{2026, 6, 15, 12, 0, 0}, {50, 198}, button::left, {2026, 6, 15, 12, 0, 0}, "above the band"},
      {{2026, 6, 15, 12, 0, 0}, {50, 236}, button::left, {2026, 6, 15, 12, 0, 0}, "below the band"},
      {{2026, 6, 15, 12, 0, 0}, {35, 220}, button::left, {2026, 6, 15, 12, 0, 0}, "on the left border"},
      {{2026, 6, 15, 12, 0, 0}, {350, 220}, button::left, {2026, 6, 15, 12, 0, 0},
       "between date and time"},
  };
  for (const Case& c : cases) {
    start(c.before);
    click(c.at, c.buttons);
    EXPECT_FALSE(run());
    EXPECT_TRUE(sameMoment(s->clock.now(), c.after))
        << c.why << ": clock shows " << shown(s->clock.now()) << ", expected " << shown(c.after);
    EXPECT_EQ(textAt(185, 139), dateText(c.after)) << c.why;
    EXPECT_EQ(textAt(485, 139), timeText(c.after)) << c.why;
    EXPECT_EQ(s->todayYear, c.after.year) << c.why;
  }
}

// A notch of the wheel over a stepper goes its own way, whichever half the pointer is on,
// with the clicks' limits; the label and the divider belong to the stepper.
TEST_F(DateDialogTest, NotchesRaiseUpAndLowerDownOverEitherHalf) {
  const struct {
    DateTime before;
    Point at;
    int notches;
    DateTime after;
    const char* why;
  } cases[] = {
      {{2026, 6, 15, 12, 0, 0}, {50, 220}, 1, {2026, 6, 16, 12, 0, 0}, "up over the raising half"},
      {{2026, 6, 15, 12, 0, 0}, {100, 220}, 1, {2026, 6, 16, 12, 0, 0}, "up over the lowering half"},
      {{2026, 6, 15, 12, 0, 0}, {50, 220}, -1, {2026, 6, 14, 12, 0, 0}, "down over the raising half"},
      {{2026, 6, 15, 12, 0, 0}, {80, 220}, 1, {2026, 6, 16, 12, 0, 0}, "up on the divider"},
      {{2026, 6, 15, 12, 0, 0}, {140, 185}, 1, {2026, 7, 15, 12, 0, 0}, "month up over its label"},
      {{2026, 6, 15, 12, 0, 0}, {260, 220}, -2, {2024, 6, 15, 12, 0, 0}, "two notches down: two years"},
      {{2026, 4, 30, 12, 0, 0}, {50, 220}, 1, {2026, 4, 30, 12, 0, 0}, "no 31 April"},
      {{2026, 6, 15, 23, 0, 0}, {450, 220}, 1, {2026, 6, 15, 0, 0, 0}, "hour 23 up wraps to 0"},
      {{2026, 6, 15, 12, 0, 0}, {490, 220}, -1, {2026, 6, 15, 12, 59, 0}, "minute 0 down wraps to 59"},
      {{2026, 6, 15, 12, 0, 0}, {350, 220}, 1, {2026, 6, 15, 12, 0, 0}, "between date and time"},
      {{2026, 6, 15, 12, 0, 0}, {320, 372}, 1, {2026, 6, 15, 12, 0, 0}, "over OK"},
  };
  for (const auto& c : cases) {
    start(c.before);
    ScriptedEvent notch(EventKind::wheel, c.at.x, c.at.y);
    notch.notches = c.notches;
    platform->queueEvent(notch);
    EXPECT_FALSE(run()) << c.why;
    EXPECT_TRUE(sameMoment(s->clock.now(), c.after))
        << c.why << ": clock shows " << shown(s->clock.now()) << ", expected " << shown(c.after);
    EXPECT_EQ(textAt(185, 139), dateText(c.after)) << c.why;
  }
}

// A value typed over a stepper goes into the clock; the day's limits end at the month's
// last day, and a month or year the day does not fit is refused with its own message.
TEST_F(DateDialogTest, TypedValuesGoIntoTheClockOrGiveTheirMessage) {
  const struct {
    DateTime before;
    Point at;
    const char* typed;
    DateTime after;
    const char* message;  // "" for none
  } cases[] = {
      {{2026, 6, 15, 12, 0, 0}, {80, 220}, "3", {2026, 6, 3, 12, 0, 0}, ""},
      {{2026, 6, 15, 12, 0, 0}, {80, 190}, "30", {2026, 6, 30, 12, 0, 0}, ""},
      {{2026, 6, 15, 12, 0, 0}, {80, 220}, "31", {2026, 6, 15, 12, 0, 0}, "The value must lie between 1 and 30 !"},
      {{2026, 1, 31, 12, 0, 0}, {170, 220}, "2", {2026, 1, 31, 12, 0, 0}, "The date 31.02.2026 does not exist !"},
      {{2026, 1, 31, 12, 0, 0}, {170, 220}, "12", {2026, 12, 31, 12, 0, 0}, ""},
      {{2028, 2, 29, 12, 0, 0}, {260, 220}, "2029", {2028, 2, 29, 12, 0, 0},
       "The date 29.02.2029 does not exist !"},
      {{2026, 6, 15, 12, 0, 0}, {260, 220}, "1979", {2026, 6, 15, 12, 0, 0},
       "The value must lie between 1980 and 2099 !"},
      {{2026, 6, 15, 12, 0, 0}, {420, 220}, "7", {2026, 6, 15, 7, 0, 0}, ""},
      {{2026, 6, 15, 12, 0, 0}, {520, 220}, "45", {2026, 6, 15, 12, 45, 0}, ""},
      {{2026, 6, 15, 12, 0, 0}, {520, 220}, "60", {2026, 6, 15, 12, 0, 0}, "The value must lie between 0 and 59 !"},
      {{2026, 6, 15, 12, 0, 0}, {185, 145}, "3", {2026, 6, 15, 12, 0, 0}, ""},  // over the shown date: no field
  };
  for (const auto& c : cases) {
    start(c.before);
    platform->queueEvent({EventKind::mouse, c.at.x, c.at.y, 0});
    for (const char* ch = c.typed; *ch; ++ch) {
      ScriptedEvent key(EventKind::key);
      key.key = {KeyName::character, std::string(1, *ch)};
      platform->queueEvent(key);
    }
    ScriptedEvent enter(EventKind::key);
    enter.key = {KeyName::enter, {}};
    platform->queueEvent(enter);
    EXPECT_FALSE(run()) << c.typed;
    EXPECT_TRUE(sameMoment(s->clock.now(), c.after))
        << c.typed << ": clock shows " << shown(s->clock.now()) << ", expected " << shown(c.after);
    EXPECT_EQ(textAt(185, 139), dateText(c.after)) << c.typed;
    EXPECT_EQ(platform->alerts().empty() ? "" : platform->alerts().back().message, std::string(c.message))
        << c.typed;
  }
}

// Every click other than OK reads the clock and writes it back, also on a divider line or
// outside the steppers: such a click changes nothing but redraws what the clock says now.
TEST_F(DateDialogTest, EveryClickRewritesWhatTheClockSaysNow) {
  for (const int x : {80, 170, 260, 431, 521, 10}) {
    start({2026, 6, 15, 23, 59, 58});
    bool clicked = false;
    platform->onIdle = [&] {
      if (clicked) return;
      clicked = true;
      platform->setNow({2026, 6, 16, 0, 0, 5});  // midnight passes while the dialog waits
      click({x, 220});
    };
    EXPECT_FALSE(run());
    platform->onIdle = nullptr;
    EXPECT_TRUE(sameMoment(s->clock.now(), {2026, 6, 16, 0, 0, 5})) << "x " << x << ": "
                                                                     << shown(s->clock.now());
    EXPECT_EQ(textAt(185, 139), "16.06.2026") << "x " << x;
    EXPECT_EQ(textAt(485, 139), "00:00:05") << "x " << x;
  }
}

TEST_F(DateDialogTest, OkTakesTodaysDateFromTheClock) {
  // Straight to OK: the date is read afresh, not kept from start-up.
  start({2026, 6, 15, 12, 0, 0});
  platform->setNow({2026, 7, 20, 8, 0, 0});
  click(okButton);
  ASSERT_TRUE(run());
  EXPECT_EQ(s->todayDay, 20);
  EXPECT_EQ(s->todayMonth, 7);
  EXPECT_EQ(s->todayYear, 2026);
  EXPECT_DOUBLE_EQ(s->todayDayNumber, dayNumber(20, 7));
  EXPECT_FALSE(s->savedScreen.has_value()) << "the dialog releases its image";
  EXPECT_EQ(platform->cursor(), CursorShape::hourglass);
  EXPECT_EQ(pixel(256, 366), colour::red) << "OK is left pressed";

  // Steps, then OK.
  start({2026, 12, 31, 23, 59, 0});
  click({230, 220});  // year + 1
  click({140, 220});  // month + 1: refused in December
  click({100, 220});  // day - 1
  click({400, 220});  // hour + 1 wraps, date unchanged
  click(okButton);
  ASSERT_TRUE(run());
  EXPECT_EQ(s->todayDay, 30);
  EXPECT_EQ(s->todayMonth, 12);
  EXPECT_EQ(s->todayYear, 2027);
  EXPECT_DOUBLE_EQ(s->todayDayNumber, dayNumber(30, 12));
  EXPECT_EQ(s->clock.now().hour, 0);

  // The OK button's borders belong to neither side.
  for (const Point at : {Point{250, 372}, Point{390, 372}, Point{320, 360}, Point{320, 385}}) {
    start({2026, 6, 15, 12, 0, 0});
    click(at);
    EXPECT_FALSE(run()) << at.x << "," << at.y;
  }
}

TEST_F(DateDialogTest, RepaintAndCloseShowTheCurrentClock) {
  start({2026, 6, 15, 12, 0, 0});
  click({50, 220});  // day + 1
  platform->queueEvent({EventKind::repaint});
  EXPECT_FALSE(run());
  EXPECT_EQ(textAt(185, 139), "16.06.2026") << "not the date the dialog opened with";
  EXPECT_TRUE(platform->inputEnabled());

  // Close, answered "no": the dialog goes on and still shows the current clock.
  start({2026, 6, 15, 12, 0, 0});
  click({140, 220});  // month + 1
  platform->queueEvent({EventKind::close});
  platform->queueAnswer(2);
  click({50, 220});  // day + 1
  click(okButton);
  ASSERT_TRUE(run());
  ASSERT_EQ(platform->alerts().size(), 1u);
  EXPECT_EQ(platform->alerts()[0].message, "Quit program ?");
  EXPECT_EQ(s->todayMonth, 7);
  EXPECT_EQ(s->todayDay, 16);

  // Answered "yes": the program ends from inside the dialog.
  start({2026, 6, 15, 12, 0, 0});
  platform->queueEvent({EventKind::close});
  platform->queueAnswer(1);
  EXPECT_THROW(confirmDate(*s), ProgramEnd);
  EXPECT_FALSE(platform->windowOpen());
  EXPECT_FALSE(s->savedScreen.has_value());
}

// The explanation lines stay inside their white box and the OK caption inside its button
// in every language. With QV_SNAPSHOT_DIR set, each language's dialog is written there
// as dlg-date-<language>.png.
TEST_F(DateDialogTest, TextsFitTheirPanelsInEveryLanguage) {
  const char* names[] = {"", "en", "de", "fr"};
  for (int language = 1; language <= 3; ++language) {
    start({2026, 6, 15, 12, 0, 0});
    s->language = static_cast<Language>(language);
    loadLanguage(s->texts, static_cast<Language>(language), s->versionStamp);
    EXPECT_FALSE(run());
    Canvas& c = s->canvas;
    c.setFont(FontId::font13);
    for (int i = 1; i <= 5; ++i) {
      const std::string& line = s->text(TextTable::date, i);
      EXPECT_LT(75 + c.textWidth(line), 609) << names[language] << " line " << i << ": " << line;
    }
    const std::string& ok = s->text(TextTable::date, 7);
    EXPECT_LT(c.textWidth(ok), 390 - 250 - 6) << names[language] << ": " << ok;
    EXPECT_LT(85 + c.textWidth(s->text(TextTable::date, 6)), 185) << names[language];
    EXPECT_LT(385 + c.textWidth(s->text(TextTable::date, 11)), 485) << names[language];
    for (const int index : {8, 9, 10})
      EXPECT_LT(c.textWidth(s->text(TextTable::date, index)), 90) << names[language];
    if (const char* dir = std::getenv("QV_SNAPSHOT_DIR"))
      c.image().copy(0, 0, Canvas::width, 400)
          .save(QString("%1/dlg-date-%2.png").arg(dir, names[language]), "PNG");
  }
}

}  // namespace
}  // namespace qv
