// The pieces the wheel and the keyboard go through: notches gathered from parts of a
// notch, the text a typed value accepts, a field table's targets, and readClick turning
// notches and keys into clicks and edits on the scripted platform.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/field_input.h"
#include "app/field_targets.h"
#include "app/read_click.h"
#include "platform/platform.h"
#include "support/scripted_app.h"
#include "ui/typed_text.h"

namespace qv {
namespace {

// ---------------------------------------------------------------------------------------
// WheelNotches

struct NotchCase {
  const char* what;
  std::vector<int> angles;
  std::vector<int> notches;  // handed out after each angle
};

TEST(WheelNotches, PartsAddUpAndAReversalDropsThePart) {
  const int most = INT_MAX / wheelNotchAngle;
  const NotchCase cases[] = {
      {"four parts of 30 make one notch", {30, 30, 30, 30}, {0, 0, 0, 1}},
      {"whole notches at once, both ways", {360, -240}, {3, -2}},
      {"the part left over counts on", {150, 90}, {1, 1}},
      {"one unit short is no notch", {119, 1, -119, -1}, {0, 1, 0, -1}},
      {"a reversal drops the part gathered", {90, -30, -90}, {0, 0, -1}},
      {"and the other way", {-90, 30, 90}, {0, 0, 1}},
      {"a full notch back after a part forth", {60, -120}, {0, -1}},
      {"huge angles neither overflow nor lose notches", {INT_MAX, INT_MAX, INT_MIN}, {most, most, -most}},
  };
  for (const NotchCase& c : cases) {
    WheelNotches w;
    std::vector<int> got;
    for (const int a : c.angles) got.push_back(w.add(a));
    EXPECT_EQ(got, c.notches) << c.what;
  }
}

// ---------------------------------------------------------------------------------------
// TypedText

struct TypedCase {
  bool comma;
  std::vector<std::string> keys;
  std::string text;
  std::optional<double> value;
};

TEST(TypedText, TakesDigitsOneSeparatorAndALeadingMinus) {
  const std::vector<std::string> fifteenNines(15, "9");
  const TypedCase cases[] = {
      {false, {"1", "2", ".", "5"}, "12.5", 12.5},
      {false, {"7", ",", "5"}, "7,5", std::nullopt},  // a comma on a point desktop: no number
      {false, {"1", ",", "2", ".", "5"}, "1,2.5", std::nullopt},  // nor as thousands
      {true, {"1", ",", "5"}, "1,5", 1.5},
      {true, {"1", ".", "5"}, "1.5", 1.5},           // the program's own point is taken too
      {true, {"1", ",", ".", ",", "5"}, "1,5", 1.5},  // one separator only
      {false, {"-", "1", "-", "2"}, "-12", -12},     // minus only first
      {false, {"1", "-"}, "1", 1},
      {false, {"a", "e", "+", " ", "1", "E", "5"}, "15", 15},
      {false, {"12", "3"}, "3", 3},                  // a key is one character
      {false, fifteenNines, "99999999999999", 99999999999999.0},
      {false, {"1", "2", "."}, "12.", 12},
      {false, {".", "5"}, ".5", 0.5},
      {false, {"-", ".", "5"}, "-.5", -0.5},
      {true, {"-", ",", "5"}, "-,5", -0.5},
      {false, {"-"}, "-", std::nullopt},
      {false, {"-", "."}, "-.", std::nullopt},
      {false, {}, "", std::nullopt},
  };
  for (const TypedCase& c : cases) {
    TypedText t(c.comma);
    for (const std::string& k : c.keys) t.add(k);
    EXPECT_EQ(t.text(), c.text) << "comma " << c.comma;
    EXPECT_EQ(t.value(), c.value) << "typed " << c.text;
  }
  EXPECT_EQ(TypedText::maxLength, 14u);
}

TEST(TypedText, OpensOnADigitSeparatorOrMinusAndErasesTheLastCharacter) {
  const TypedText point(false), comma(true);
  for (const char* k : {"0", "9", ".", "-"}) {
    EXPECT_TRUE(point.opens(k)) << k;
    EXPECT_TRUE(comma.opens(k)) << k;
  }
  EXPECT_FALSE(point.opens(","));
  EXPECT_TRUE(comma.opens(","));
  for (const char* k : {"a", "+", " ", "", "12"}) EXPECT_FALSE(comma.opens(k)) << k;

  TypedText t(false);
  for (const char* k : {"1", ".", "5"}) t.add(k);
  t.erase();
  t.erase();
  EXPECT_TRUE(t.add("."));  // the separator erased may come again
  EXPECT_EQ(t.text(), "1.");
  t.erase();
  t.erase();
  t.erase();
  EXPECT_TRUE(t.empty());
  EXPECT_TRUE(t.add("-"));  // the text is empty again: a minus may start it
}

// ---------------------------------------------------------------------------------------
// addFieldRowTargets

struct Held {
  double price = 10;
  double rate = 0.05;  // shown in per cent
  double premium = 1;  // counts in mode 1 only
  std::int16_t weeks = 0;
  double remainingLife = 0.5;  // years
  std::uint8_t mode = 0;
  bool stale = false;
};

using HeldRow = FieldRow<Held>;
constexpr Rect priceFrame{10, 10, 60, 25}, rateFrame{10, 30, 60, 45}, premiumFrame{10, 30, 60, 45},
    weeksFrame{10, 50, 60, 65};
const HeldRow heldRows[] = {
    {&Held::price, priceFrame, fieldIn(priceFrame, {{11, 40, Increment::step}, {42, 59, Increment::tenths}}, {0, 5000, 1}),
     fixedFigure(12, 12, 6, 1), FieldLimit::clamp, &Held::stale},
    {&Held::rate, rateFrame, fieldIn(rateFrame, {{11, 59, Increment::hundredths}}, {0, 0.25, 4}, 0.01),
     fixedFigure(12, 32, 5, 2, "", 100), FieldLimit::clamp, &Held::stale},
    {&Held::premium, premiumFrame, fieldIn(premiumFrame, {{11, 59, Increment::step}}, {0, 99, 1}),
     fixedFigure(12, 32, 5, 1), FieldLimit::clamp, &Held::stale, 0, &Held::mode, 1},
    {&Held::weeks, weeksFrame, fieldIn(weeksFrame, {{11, 59, Increment::unit}}, {0, 32767}),
     fixedFigure(12, 52, 5, 0), FieldLimit::lifeShortening, &Held::stale, 52},
};

TEST(FieldTargets, OffersTheRowsOfTheModeInShownUnits) {
  Held h;
  InputTargets t;
  addFieldRowTargets<Held>(t, heldRows, h, 2026);
  ASSERT_EQ(t.fields.size(), 3u) << "the premium of the other mode is not offered";
  EXPECT_EQ(t.wheel.size(), 4u);  // price's two zones, rate's and weeks' one each

  const TypedField& price = t.fields[0];
  EXPECT_EQ(price.box.left, priceFrame.left);
  EXPECT_EQ(price.box.bottom, priceFrame.bottom);
  EXPECT_TRUE(price.hit.containsStrict(11, 11));
  EXPECT_FALSE(price.hit.containsStrict(11, 9));
  EXPECT_EQ(price.decimals, 1);

  const TypedField& rate = t.fields[1];
  EXPECT_EQ(rate.decimals, 2);  // held with 4 decimals, shown in per cent
  EXPECT_DOUBLE_EQ(rate.lower, 0);
  EXPECT_DOUBLE_EQ(rate.upper, 25);
  rate.store(5.25);
  EXPECT_DOUBLE_EQ(h.rate, 0.0525);
  EXPECT_TRUE(h.stale);

  const TypedField& weeks = t.fields[2];
  EXPECT_DOUBLE_EQ(weeks.upper, 26);  // half a year of weeks left
  weeks.store(13);
  EXPECT_EQ(h.weeks, 13);

  h.mode = 1;
  InputTargets other;
  addFieldRowTargets<Held>(other, heldRows, h, 2026);
  ASSERT_EQ(other.fields.size(), 4u);
  other.fields[2].store(7.25);
  EXPECT_DOUBLE_EQ(h.premium, 7.3) << "rounded to the premium's tenths";
}

// ---------------------------------------------------------------------------------------
// readClick with the loop's input

// As high as the screens' frames (21 rows).
constexpr Rect boxA{100, 100, 175, 120}, boxB{100, 130, 175, 150}, boxC{100, 160, 175, 180};
const Rect shownBoxes[] = {boxA, boxB, boxC};

// Three fields with limits 0 ... 100 at tenths, and two wheel zones: one stepping as a
// number field (a notch up is a left click), one reading on as a list (up is right).
class ReadClickInput : public ::testing::Test {
 protected:
  ReadClickInput() {
    input.targets = [this](InputTargets& t) {
      t.wheel.push_back({{200, 100, 260, 115}, 1});
      t.wheel.push_back({{200, 130, 260, 145}, -1});
      for (int i = 0; i < 3; ++i)
        t.fields.push_back({shownBoxes[i], shownBoxes[i], FontId::font13, 0, 100, 1,
                            [this, i](double v) { stored.push_back({i, v}); }});
    };
    // A checkerboard under the fields, so a pixel not put back shows.
    Canvas& c = s->canvas;
    c.setPen(colour::darkRed);
    c.setPaper(colour::yellow);
    c.setFillStyle(FillStyle::checker);
    c.filledBox(0, 0, 400, 300);
    c.setFillStyle(FillStyle::solid);
  }

  void move(int x, int y) { p.queueEvent({EventKind::mouse, x, y, 0}); }
  void wheel(int x, int y, int notches) {
    ScriptedEvent e(EventKind::wheel, x, y);
    e.notches = notches;
    p.queueEvent(e);
  }
  void key(KeyName name, std::string text = {}) {
    ScriptedEvent e(EventKind::key);
    e.key = {name, std::move(text)};
    p.queueEvent(e);
  }
  void type(const std::string& text) {
    for (const char ch : text) key(KeyName::character, std::string(1, ch));
  }
  WaitResult next() { return readClick(*s, -1, &input); }

  ScriptedPlatform p;
  std::unique_ptr<AppState> s = test::startedApp(p);
  ScreenInput input;
  std::vector<std::pair<int, double>> stored;  // field, value
};

TEST_F(ReadClickInput, ANotchOverAZoneIsAClickAtThePointer) {
  struct Case {
    int x, y, notches, direction, buttons;
  };
  const Case cases[] = {
      {230, 107, 1, 1, button::left},   {230, 107, -1, -1, button::right},
      {230, 137, 1, -1, button::right}, {230, 137, -1, 1, button::left},
  };
  for (const Case& c : cases) {
    wheel(c.x, c.y, c.notches);
    ASSERT_EQ(next(), WaitResult::click);
    EXPECT_EQ(s->mouseX, c.x);
    EXPECT_EQ(s->mouseY, c.y);
    EXPECT_EQ(s->clickDirection, c.direction) << c.x << "," << c.y << " " << c.notches;
    EXPECT_EQ(s->mouseButtons, c.buttons);
  }
}

TEST_F(ReadClickInput, SeveralNotchesGiveOneClickEachWait) {
  wheel(230, 107, -3);
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(next(), WaitResult::click) << i;
    EXPECT_EQ(s->clickDirection, -1);
  }
  EXPECT_THROW(next(), ScriptEnd) << "three notches are three clicks, not four";
}

TEST_F(ReadClickInput, WheelAndKeysOutsideEveryTargetDoNothing) {
  wheel(200, 107, 1);  // on the zone's edge: zones are strict
  wheel(300, 107, 1);
  move(300, 107);
  type("5");
  key(KeyName::enter);
  EXPECT_THROW(next(), ScriptEnd);
  EXPECT_TRUE(stored.empty());
  EXPECT_TRUE(p.alerts().empty());

  // Without the loop's input nothing but clicks counts.
  wheel(230, 107, 1);
  move(120, 107);
  type("5");
  EXPECT_THROW(readClick(*s), ScriptEnd);
}

TEST_F(ReadClickInput, TypedValueIsRoundedToTheFieldAndStored) {
  move(120, 137);
  type("12.36");
  key(KeyName::enter);
  EXPECT_EQ(next(), WaitResult::typed);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].first, 1);
  EXPECT_DOUBLE_EQ(stored[0].second, 12.4);
}

TEST_F(ReadClickInput, TabAndShiftTabGoRoundTheFields) {
  // Tab with no field typed into opens the first; Tab on an empty edit goes on.
  key(KeyName::tab);
  key(KeyName::tab);
  type("1");
  key(KeyName::enter);
  key(KeyName::backtab);
  type("2");
  key(KeyName::enter);
  // Shift+Tab from the first field wraps to the last; Tab from the last to the first.
  key(KeyName::backtab);
  type("3");
  key(KeyName::tab);  // stores 3 and opens the next field
  type("4");
  key(KeyName::enter);
  for (int i = 0; i < 4; ++i) ASSERT_EQ(next(), WaitResult::typed) << i;
  const std::vector<std::pair<int, double>> expected = {{1, 1}, {0, 2}, {2, 3}, {0, 4}};
  EXPECT_EQ(stored, expected);
}

TEST_F(ReadClickInput, EscapeOrAClickCancelsAndPutsThePixelsBack) {
  const QImage before = s->canvas.image().copy();
  move(120, 107);
  type("42");
  key(KeyName::escape);
  move(120, 167);
  type("7");
  p.queueEvent({EventKind::mouse, 300, 250, button::left});  // used up by the edit
  p.queueEvent({EventKind::mouse, 300, 250, 0});
  EXPECT_THROW(next(), ScriptEnd);
  EXPECT_TRUE(stored.empty());
  EXPECT_EQ(s->canvas.image(), before);
}

TEST_F(ReadClickInput, EditBoxCoversItsBoxAndNoMore) {
  const QImage before = s->canvas.image().copy();
  move(120, 137);
  type("-12345678.901");  // long: its start runs out of the box's left
  p.onIdle = [&] {
    p.onIdle = nullptr;
    const QImage open = s->canvas.image();
    for (int y = 0; y < 300; ++y)
      for (int x = 0; x < 400; ++x)
        if (!boxB.containsInclusive(x, y) && open.pixel(x, y) != before.pixel(x, y))
          ADD_FAILURE() << "the edit changed (" << x << ", " << y << ") outside its box";
    EXPECT_EQ(s->canvas.pixel(boxB.left, boxB.top), colour::blue);
    EXPECT_EQ(s->canvas.pixel(boxB.right, boxB.bottom), colour::blue);
    // The end of the text stays in view: the caret stands just inside the right edge.
    bool caret = false;
    for (int y = boxB.top + 1; y < boxB.bottom; ++y) caret |= s->canvas.pixel(boxB.right - 2, y) == colour::black;
    EXPECT_TRUE(caret) << "no caret at the box's right end";
  };
  EXPECT_THROW(next(), ScriptEnd);
}

TEST_F(ReadClickInput, ValueBeyondTheLimitsGivesTheMessageAndStoresNothing) {
  struct Case {
    const char* typed;
    bool taken;
  };
  // The limits are 0 ... 100 at tenths: 100.04 rounds to the limit itself.
  const Case cases[] = {{"100.04", true}, {"100.05", false}, {"-0.04", true}, {"-0.05", false}, {"150", false}};
  for (const Case& c : cases) {
    stored.clear();
    const std::size_t alerts = p.alerts().size();
    move(120, 107);
    type(c.typed);
    key(KeyName::enter);
    if (c.taken) {
      EXPECT_EQ(next(), WaitResult::typed) << c.typed;
      EXPECT_EQ(stored.size(), 1u) << c.typed;
    } else {
      EXPECT_THROW(next(), ScriptEnd) << c.typed;
      EXPECT_TRUE(stored.empty()) << c.typed;
      ASSERT_EQ(p.alerts().size(), alerts + 1) << c.typed;
      EXPECT_EQ(p.alerts().back().message, outOfLimitsMessage(*s, 0, 100, 1));
    }
  }
  EXPECT_NE(outOfLimitsMessage(*s, 0, 100, 1).find("100.0"), std::string::npos);
  p.setDecimalPoint(",");
  EXPECT_NE(outOfLimitsMessage(*s, 0, 100, 1).find("100,0"), std::string::npos);
}

TEST_F(ReadClickInput, ACommaIsTheSeparatorOnlyOnACommaDesktop) {
  move(120, 107);
  type(",5");  // the comma neither opens an edit nor is taken
  key(KeyName::enter);
  EXPECT_EQ(next(), WaitResult::typed);
  p.setDecimalPoint(",");
  type(",5");
  key(KeyName::enter);
  type("12,34");
  key(KeyName::enter);
  EXPECT_EQ(next(), WaitResult::typed);
  EXPECT_EQ(next(), WaitResult::typed);
  const std::vector<std::pair<int, double>> expected = {{0, 5}, {0, 0.5}, {0, 12.3}};
  EXPECT_EQ(stored, expected);
}

TEST_F(ReadClickInput, CloseDuringAnEditComesBackAsClose) {
  const QImage before = s->canvas.image().copy();
  move(120, 107);
  type("5");
  p.queueEvent({EventKind::close});
  EXPECT_EQ(next(), WaitResult::close);
  EXPECT_TRUE(stored.empty());
  EXPECT_EQ(s->canvas.image(), before);
}

}  // namespace
}  // namespace qv
