#include "app/date_dialog.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "app/clock.h"
#include "app/read_click.h"
#include "ui/draw.h"

namespace qv {

namespace {

enum class Field : std::uint8_t { day, month, year, hour, minute };

// The five steppers, each 90 pixels wide over y 178..235: the left half raises its
// value, the right half lowers it.
struct Stepper {
  Field field;
  int left;
  int labelX;
  Date label;
};
constexpr Stepper steppers[] = {
    {Field::day, 35, 68, Date::day},       {Field::month, 125, 155, Date::month},
    {Field::year, 215, 242, Date::year},   {Field::hour, 386, 404, Date::hours},
    {Field::minute, 476, 492, Date::minutes},
};
constexpr int stepperTop = 178, stepperBottom = 235, labelLineY = 199;
constexpr int stepperWidth = 90, halfWidth = 45;

constexpr int dateX = 185, timeX = 485, valueY = 139;
constexpr int okLeft = 250, okRight = 390, okTop = 360, okBottom = 385;

std::string twoDigits(int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}

void drawLabel(Canvas& c, int x, int y, const std::string& text) {
  drawText(c, x, y, text, FontId::font13, colour::darkRed, colour::white);
}

void drawClock(Canvas& c, const DateTime& t) {
  drawLabel(c, dateX, valueY, dateText(t));
  drawLabel(c, timeX, valueY, timeText(t));
}

void drawDialog(Canvas& c, const Catalogue& texts, const DateTime& shown) {
  const CanvasStyleSaver saved(c);
  drawBackdrop(c, colour::lightGrey);
  raisedButton(c, Rect{21, 5, 619, 243}, "");
  c.setPenWidth(2);
  c.setPen(colour::black);
  c.setFillStyle(FillStyle::white);
  c.filledBox(30, 10, 610, 109);

  c.setPenWidth(1);
  c.filledBox(70, 130, 280, 160);
  c.filledBox(370, 130, 580, 160);
  for (const Stepper& st : steppers)
    c.filledBox(st.left, stepperTop, st.left + stepperWidth, stepperBottom);

  c.setPenWidth(3);
  for (const Stepper& st : steppers) {
    const int plusX = st.left + 23, minusX = st.left + 68;
    c.line(plusX - 6, 217, plusX + 6, 217);
    c.line(plusX, 210, plusX, 224);
    c.line(minusX - 6, 217, minusX + 6, 217);
  }

  c.setPenWidth(1);
  c.line(35, labelLineY, 305, labelLineY);
  c.line(386, labelLineY, 566, labelLineY);
  for (const Stepper& st : steppers)
    c.line(st.left + halfWidth, labelLineY, st.left + halfWidth, stepperBottom);

  constexpr int explanationY[] = {15, 40, 56, 72, 88};
  constexpr Date explanation[] = {Date::explanation1, Date::explanation2, Date::explanation3, Date::explanation4,
                                  Date::explanation5};
  for (int i = 0; i < 5; ++i) drawLabel(c, 75, explanationY[i], texts.text(explanation[i]));
  drawLabel(c, 85, valueY, texts.text(Date::dateLabel));
  drawLabel(c, 385, valueY, texts.text(Date::timeLabel));
  for (const Stepper& st : steppers) drawLabel(c, st.labelX, 181, texts.text(st.label));
  drawClock(c, shown);

  raisedButton(c, Rect{okLeft, okTop, okRight, okBottom}, texts.text(Date::ok));
}

// The stepper change of a click at (x, y): the field and +1 or -1; false outside the
// steppers and on the divider lines. The band takes y 199..235, from the label line
// down to the steppers' bottom border.
bool stepperChange(int x, int y, Field& field, int& delta) {
  if (!inside(y, 198, 236)) return false;
  for (const Stepper& st : steppers) {
    if (inside(x, st.left, st.left + halfWidth)) {
      field = st.field;
      delta = 1;
      return true;
    }
    if (inside(x, st.left + halfWidth, st.left + stepperWidth)) {
      field = st.field;
      delta = -1;
      return true;
    }
  }
  return false;
}

// The stepper whose whole box (strict) holds (x, y): where a notch of the wheel or a
// typed value goes, whichever half the pointer is on.
bool stepperUnder(int x, int y, Field& field) {
  if (!inside(y, stepperTop, stepperBottom)) return false;
  for (const Stepper& st : steppers)
    if (inside(x, st.left, st.left + stepperWidth)) {
      field = st.field;
      return true;
    }
  return false;
}

int& part(DateTime& t, Field field) {
  switch (field) {
    case Field::day: return t.day;
    case Field::month: return t.month;
    case Field::year: return t.year;
    case Field::hour: return t.hour;
    case Field::minute: break;
  }
  return t.minute;
}

// The values a stepper takes typed, with the date read: the day up to the last of the
// month shown, so the limits message names the month's own end.
std::pair<int, int> typedLimits(Field field, const DateTime& read) {
  switch (field) {
    case Field::day: return {1, daysInMonth(read.month, read.year)};
    case Field::month: return {1, 12};
    case Field::year: return {clockFirstYear, clockLastYear};
    case Field::hour: return {0, 23};
    case Field::minute: break;
  }
  return {0, 59};
}

// A typed value into the clock; a month or year that the day read does not fit (31 into
// a month of 30 days, 29 February into a common year) changes nothing and says so.
void typeIntoClock(AppState& s, Field field, int value) {
  DateTime next = s.clock.now();
  part(next, field) = value;
  if (s.clock.set(next)) return;
  std::string message = s.text(Date::noSuchDate);
  if (const auto at = message.find("^1"); at != std::string::npos) message.replace(at, 2, dateText(next));
  alertOk(s, AlertIcon::exclamation, message);
}

// Each stepper as a wheel zone and a typed field: the edit box covers its label, and
// Tab goes from the day to the minutes as they read.
void addDateTargets(AppState& s, InputTargets& t) {
  const DateTime read = s.clock.now();
  for (const Stepper& st : steppers) {
    const Rect whole{st.left, stepperTop, st.left + stepperWidth, stepperBottom};
    t.wheel.push_back({whole, 1});
    TypedField f;
    f.hit = whole;
    f.box = {st.left + 1, stepperTop + 1, st.left + stepperWidth - 1, labelLineY - 1};  // inside the borders
    const auto [lower, upper] = typedLimits(st.field, read);
    f.lower = lower;
    f.upper = upper;
    f.store = [&s, field = st.field](double v) { typeIntoClock(s, field, static_cast<int>(std::lround(v))); };
    t.fields.push_back(std::move(f));
  }
}

// Applies one click's change to the time read at the click and writes the result into
// the clock: a date the clock refuses keeps the date read, hours and minutes wrap, the
// seconds stay those read. Returns what the clock now holds.
DateTime writeBack(AppState& s, const DateTime& read, bool change, Field field, int delta) {
  DateTime next = read;
  if (change) {
    switch (field) {
      case Field::day: next.day += delta; break;
      case Field::month: next.month += delta; break;
      case Field::year: next.year += delta; break;
      case Field::hour: next.hour += delta; break;
      case Field::minute: next.minute += delta; break;
    }
  }
  if (next.hour < 0) next.hour = 23;
  if (next.hour > 23) next.hour = 0;
  if (next.minute < 0) next.minute = 59;
  if (next.minute > 59) next.minute = 0;
  if (s.clock.set(next)) return next;
  next.day = read.day;
  next.month = read.month;
  next.year = read.year;
  if (s.clock.set(next)) return next;
  return read;
}

void takeToday(AppState& s, const DateTime& t) {
  s.todayDay = static_cast<std::int16_t>(t.day);
  s.todayMonth = static_cast<std::int16_t>(t.month);
  s.todayDayNumber = dayNumber(s.todayDay, s.todayMonth);
  s.todayYear = static_cast<std::int16_t>(t.year);
}

}  // namespace

std::string dateText(const DateTime& t) {
  return twoDigits(t.day) + "." + twoDigits(t.month) + "." + std::to_string(t.year);
}

std::string timeText(const DateTime& t) {
  return twoDigits(t.hour) + ":" + twoDigits(t.minute) + ":" + twoDigits(t.second);
}

void confirmDate(AppState& s) {
  keepWindowOnScreen(s);
  s.platform.setCursor(CursorShape::hourglass);
  drawDialog(s.canvas, s.texts, s.clock.now());
  saveScreen(s, s.savedScreen);
  s.platform.setCursor(CursorShape::arrow);

  // The dialog's own input: the fields of the screen underneath are out of reach.
  ScreenInput input{[&s](InputTargets& t) { addDateTargets(s, t); }};
  for (;;) {
    const WaitResult r = readClick(s, -1, &input);
    if (r == WaitResult::typed) {
      const DateTime now = s.clock.now();
      s.todayYear = static_cast<std::int16_t>(now.year);
      drawClock(s.canvas, now);
      continue;
    }
    if (r != WaitResult::click) {
      if (r == WaitResult::close) confirmQuit(s, s.savedScreen);
      // The saved image shows the clock as it was when the dialog opened.
      restoreScreen(s, s.savedScreen);
      drawClock(s.canvas, s.clock.now());
      continue;
    }
    // One reading per click, so the date and the time always belong together.
    const DateTime read = s.clock.now();
    s.todayYear = static_cast<std::int16_t>(read.year);
    const int x = s.mouseX, y = s.mouseY;
    Field field = Field::day;
    int delta = 0;
    // A notch steps the stepper under the pointer its own way: up raises, down lowers.
    const bool change = input.wheeled ? stepperUnder(x, y, field) : stepperChange(x, y, field, delta);
    if (input.wheeled) delta = s.clickDirection;
    if (inside(y, okTop, okBottom) && inside(x, okLeft, okRight)) {
      pressedButton(s.canvas, Rect{okLeft, okTop, okRight, okBottom}, s.text(Date::ok));
      takeToday(s, read);
      break;
    }
    const DateTime now = writeBack(s, read, change, field, delta);
    s.todayYear = static_cast<std::int16_t>(now.year);
    drawClock(s.canvas, now);
  }
  s.platform.setCursor(CursorShape::hourglass);
  s.savedScreen.reset();
}

}  // namespace qv
