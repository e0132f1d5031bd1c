// What the combination screen offers the wheel and the keyboard: the number rows that
// take clicks under the mode and the positions in use (never FIXED / VARIABLE), in the
// order a reader meets them, with the limits, decimals and stores of their clicks.
// Expected places and limits are the screen's field list.
#include "combinations/combination_fields.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "combination_screen_fixture.h"
#include "combinations/combination_actions.h"

namespace qv::test {
namespace {

using Corners = std::vector<std::pair<int, int>>;  // each typed field's hit: left, top

Corners corners(const InputTargets& t) {
  Corners c;
  for (const TypedField& f : t.fields) c.emplace_back(f.hit.left, f.hit.top);
  return c;
}

const TypedField* fieldAt(const InputTargets& t, int x, int y) {
  for (const TypedField& f : t.fields)
    if (f.hit.containsStrict(x, y)) return &f;
  return nullptr;
}

TEST_F(CombinationScreenTest, TypedFieldsAreTheRowsTakingClicksInReadingOrder) {
  const struct {
    const char* note;
    Valuation mode;
    std::array<bool, 7> inUse;
    Corners expected;
  } cases[] = {
      // Per-cent column before the count on a line; the what-if panel after the left half.
      {"Actual, every position", Valuation::actual, {true, true, true, true, true, true, true},
       {{199, 5}, {262, 5}, {262, 43}, {262, 93}, {262, 143}, {199, 186}, {262, 186}, {199, 219}, {262, 219},
        {199, 266}, {262, 266}, {199, 310}, {262, 310}, {199, 338}, {262, 338}, {520, 277}, {520, 307},
        {520, 337}}},
      {"Actual, option 2 and bond 1 only", Valuation::actual, {false, true, false, false, false, true, false},
       {{199, 5}, {262, 5}, {262, 93}, {199, 266}, {262, 266}, {199, 338}, {262, 338}, {520, 277}, {520, 307},
        {520, 337}}},
      // Under Final futures, bonds, the account and the what-if settings take no clicks.
      {"Final, every position", Valuation::final, {true, true, true, true, true, true, true},
       {{199, 5}, {262, 5}, {262, 43}, {262, 93}, {262, 143}}},
  };
  for (const auto& c : cases) {
    s->finalOrActual = c.mode;
    s->combination.positionInUse = c.inUse;
    InputTargets t;
    addCombinationFieldTargets(*s, t);
    EXPECT_EQ(corners(t), c.expected) << c.note;
    // Every field's zones are wheel zones, and no wheel zone lies over FIXED / VARIABLE
    // left of the per-cent column.
    std::size_t zones = 0;
    for (const TypedField& f : t.fields) zones += f.hit.left == 199 && f.hit.top == 338 ? 2 : 1;
    zones += c.mode == Valuation::actual ? 1 : 0;  // the what-if rate's tenths
    EXPECT_EQ(t.wheel.size(), zones) << c.note;
    for (const WheelZone& z : t.wheel) EXPECT_GE(z.box.left, 199) << c.note;
  }
}

TEST_F(CombinationScreenTest, TypedValuesKeepTheClicksLimitsAndDecimals) {
  s->finalOrActual = Valuation::actual;
  s->combination.positionInUse.fill(true);
  const struct {
    const char* note;
    int x, y;  // a point of the field
    double lower, upper;
    int decimals;
    double typed;
    double (*read)(const CombinationRecord&);
    double held;
  } cases[] = {
      {"shares", 290, 20, 0, 100000, 0, 2500, [](const CombinationRecord& c) { return double(c.shareCount); }, 2500},
      {"share expenses in tenths", 230, 20, 0, 90, 1, 1.5,
       [](const CombinationRecord& c) { return c.shareExpensesPercent; }, 1.5},
      {"option 3 short", 290, 150, -10000, 10000, 0, -40,
       [](const CombinationRecord& c) { return double(c.optionCount[2]); }, -40},
      {"future 2 margin", 230, 230, 0, 100, 0, 15,
       [](const CombinationRecord& c) { return double(c.futureMarginPercent[1]); }, 15},
      {"account", 290, 350, -10000000, 10000000, 0, -2500000,
       [](const CombinationRecord& c) { return double(c.accountAmount); }, -2500000},
      {"account rate, either zone", 240, 350, 0, 90, 1, 4.5,
       [](const CombinationRecord& c) { return c.accountRatePercent; }, 4.5},
      {"what-if rate", 550, 320, -30, 30, 1, -2.5, [](const CombinationRecord& c) { return c.whatIfRateChange; },
       -2.5},
  };
  for (const auto& c : cases) {
    InputTargets t;
    addCombinationFieldTargets(*s, t);
    const TypedField* f = fieldAt(t, c.x, c.y);
    ASSERT_NE(f, nullptr) << c.note;
    EXPECT_EQ(f->lower, c.lower) << c.note;
    EXPECT_EQ(f->upper, c.upper) << c.note;
    EXPECT_EQ(f->decimals, c.decimals) << c.note;
    f->store(c.typed);
    EXPECT_EQ(c.read(s->combination), c.held) << c.note;
  }
}

// The what-if weeks go up to the longest shortening the held positions allow: 26 weeks
// for ten of the six-month call (the worked example's what-if).
TEST_F(CombinationScreenTest, TypedWeeksGoUpToTheLongestShortening) {
  valueOption(0);
  s->finalOrActual = Valuation::actual;
  s->combination.optionCount[0] = 10;
  s->combination.positionInUse = {true, false, false, false, false, false, false};
  refreshCombinationCashFigures(*s);
  InputTargets t;
  addCombinationFieldTargets(*s, t);
  const TypedField* weeks = fieldAt(t, 550, 345);
  ASSERT_NE(weeks, nullptr);
  EXPECT_EQ(weeks->lower, 0);
  EXPECT_EQ(weeks->upper, 26);
  weeks->store(26);
  EXPECT_EQ(s->combination.whatIfWeeks, 26);
}

// Typed over the rate column at x = 200 the value goes to the rate alone; the VARIABLE
// cell keeps the choice (a click there sets both, and so does a notch).
TEST_F(CombinationScreenTest, ATypedRateLeavesTheFixedChoice) {
  s->finalOrActual = Valuation::actual;
  s->combination.accountRateFixed = true;
  InputTargets t;
  addCombinationFieldTargets(*s, t);
  const TypedField* rate = fieldAt(t, 200, 358);
  ASSERT_NE(rate, nullptr);
  rate->store(7);
  EXPECT_EQ(s->combination.accountRatePercent, 7);
  EXPECT_TRUE(s->combination.accountRateFixed);
}

}  // namespace
}  // namespace qv::test
