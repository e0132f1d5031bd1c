// The warrant screen's inputs and drivers on the scripted platform: every field's zones,
// steps, limits and stale flag, clicks on zone borders, the type row, the actual and
// what-if calculations with RESTORE and the refresh of stale results, and the figures
// the results panel shows.
#include "options/warrant_inputs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <variant>

#include "options/warrant_results.h"
#include "options/warrant_screen.h"
#include "support/field_table_checks.h"
#include "support/scripted_app.h"

namespace qv {
namespace {

using Member =
    std::variant<double OptionRecord::*, std::int16_t OptionRecord::*, std::int32_t OptionRecord::*>;

// Visiting the variant lets one case table drive fields of three types. Each value comes back as
// double, which holds a 16- or 32-bit integer exactly.
double read(const OptionRecord& r, Member m) {
  return std::visit([&](auto p) { return static_cast<double>(r.*p); }, m);
}
// The value is cast to the field's own type, so a fraction written to an integer field is cut
// toward zero. The write goes past the click code and so sets no stale flag.
void write(OptionRecord& r, Member m, double v) {
  std::visit([&](auto p) { r.*p = static_cast<std::remove_reference_t<decltype(r.*p)>>(v); }, m);
}

// Every input of a record and its flags, to tell that a click changed nothing.
auto inputs(const OptionRecord& r) {
  // std::tuple built this way holds copies, so a snapshot taken before a click keeps the old
  // values. A tuple of references would compare the record with itself and find no difference.
  return std::tuple(r.interestRate, r.underlyingPrice, r.dividend, r.warrantPrice, r.strikePrice,
                    r.assetsPerWarrant, r.optionType, r.maturityDay, r.maturityMonth, r.maturityYear,
                    r.expensesPercent, r.expensesFixed, r.expensesMinimum, r.whatIfVolatility,
                    r.whatIfInterestRate, r.whatIfWeeks, r.securityName, r.actualStale, r.whatIfStale);
}

// Fixture for tests that work on one AppState without running the screen's event loop: a test sets
// the current record, applies a click or a calculation directly, and reads the record or the
// canvas afterwards.
class WarrantInputsTest : public test::ScriptedAppTest {
 protected:
  // Tests with a case table call this again for each case, so that inputs and stale flags left by
  // one case do not reach the next. Whatever a case needs must therefore be set after the call.
  void SetUp() override {
    ScriptedAppTest::SetUp();
    s->stepSize = 1;
    // Starts at 0 so that a 1 found later comes from the click under test. A test that wants the
    // type buttons drawn has to set it itself.
    s->redrawLabels = 0;
  }

  // The slot is looked up on each call, so rec() follows a change of currentOptionSlot. A
  // reference kept from before such a change still points to the old slot.
  OptionRecord& rec() { return s->optionSlots[s->currentOptionSlot]; }

  // What the screen does before it waits: the results of the current slot, with the
  // type buttons when redrawLabels asks for them.
  void showResults() { showWarrantResults(takeResultsView(*s), rec()); }

  // Returns whether the click hit an input zone, not whether a value moved: a click on a field
  // already at its limit still gives true. Direction 1 steps up and -1 steps down.
  bool click(int x, int y, int direction = 1) {
    return applyWarrantClick(*s, test::clickAt(*s, x, y, direction));
  }

  // The worked call: maturity six months ahead (15 December), defaults otherwise.
  void workedCall() { rec().maturityMonth = 12; }

  // The trimmed text visible with its corner at (x, y), "" when none.
  std::string shown(int x, int y) const { return test::textAt(s->canvas, x, y, ""); }
};

// Names the stale flag that a click on a field must raise. The step test also checks that the
// other flag stays 0.
enum class Flag { none, actual, whatIf };

// One click: the field is set to before, clicked at (x, y) with STEP at step, and must then hold
// after.
struct StepCase {
  const char* what;
  Member field;
  int x, y, direction;
  double step;
  double before, after;
  Flag flag;
};

// With auto each constant keeps the pointer type of its field, and that type selects the matching
// alternative of Member in the table.
constexpr auto R = &OptionRecord::interestRate;
constexpr auto S = &OptionRecord::underlyingPrice;
constexpr auto D = &OptionRecord::dividend;
constexpr auto W = &OptionRecord::warrantPrice;
constexpr auto K = &OptionRecord::strikePrice;
constexpr auto A = &OptionRecord::assetsPerWarrant;
constexpr auto Day = &OptionRecord::maturityDay;
constexpr auto Month = &OptionRecord::maturityMonth;
constexpr auto Year = &OptionRecord::maturityYear;
constexpr auto EP = &OptionRecord::expensesPercent;
constexpr auto EF = &OptionRecord::expensesFixed;
constexpr auto EM = &OptionRecord::expensesMinimum;
constexpr auto WV = &OptionRecord::whatIfVolatility;
constexpr auto WR = &OptionRecord::whatIfInterestRate;
constexpr auto WW = &OptionRecord::whatIfWeeks;

// Covers the first and last pixels of many zones as well as values near a limit, where a step that
// overshoots must land on the limit itself.
TEST_F(WarrantInputsTest, EveryFieldStepsByItsZoneAndStaysInItsLimits) {
  // Two examples of clamping: 500 less a STEP of 1000 would be -500 and becomes the floor 1; 9500
  // plus 1000 would be 10500 and becomes 10000. Day and month wrap instead, 31 to 1 and 12 to 1.
  // Rates, tenths and hundredths zones, and the date fields move by their own fixed step whatever
  // STEP says.
  const StepCase cases[] = {
      {"rate, whole per cent", R, 251, 92, 1, 1000, 7, 8, Flag::actual},
      {"rate, whole per cent down", R, 295, 112, -1, 1, 7, 6, Flag::actual},
      {"rate, tenths", R, 297, 100, 1, 1, 7, 7.1, Flag::actual},
      {"rate at its top", R, 260, 100, 1, 1, 98.5, 99, Flag::actual},
      {"rate at its floor", R, 260, 100, -1, 1, 0.5, 0.1, Flag::actual},
      {"price, STEP 1000 down from 500", S, 91, 127, -1, 1000, 500, 1, Flag::actual},
      {"price, STEP 1000 up from 9500", S, 139, 147, 1, 1000, 9500, 10000, Flag::actual},
      {"price, tenths ignore STEP", S, 141, 130, 1, 100, 1000, 1000.1, Flag::actual},
      {"price, STEP 10000", S, 100, 130, 1, 10000, 40, 10000, Flag::actual},
      {"dividend, STEP 10", D, 251, 130, 1, 10, 0, 10, Flag::actual},
      {"dividend, tenths", D, 289, 130, 1, 10, 0, 0.1, Flag::actual},
      {"dividend, tenths up to 299", D, 299, 130, 1, 10, 0, 0.1, Flag::actual},
      {"dividend, hundredths", D, 301, 130, 1, 10, 0, 0.01, Flag::actual},
      {"dividend, STEP 10000", D, 260, 130, 1, 10000, 5, 9999, Flag::actual},
      {"dividend at 0", D, 320, 130, -1, 1, 0, 0, Flag::actual},
      {"warrant, STEP 10000 from 40", W, 100, 170, 1, 10000, 40, 10040, Flag::actual},
      {"warrant, highest price its display shows", W, 100, 170, 1, 10000, 95000, 99999.9, Flag::actual},
      {"warrant at its floor", W, 100, 170, -1, 1, 0.5, 0.1, Flag::actual},
      {"warrant, tenths", W, 164, 182, -1, 1000, 40, 39.9, Flag::actual},
      {"strike, highest price its display shows", K, 100, 240, 1, 10000, 95000, 99999.9, Flag::actual},
      {"strike at its floor", K, 100, 240, -1, 100, 50, 1, Flag::actual},
      {"strike, tenths", K, 150, 240, 1, 100, 1000, 1000.1, Flag::actual},
      {"ratio, STEP", A, 211, 240, 1, 10, 1, 11, Flag::actual},
      {"ratio, tenths", A, 289, 240, 1, 10, 1, 1.1, Flag::actual},
      {"ratio, hundredths from 290", A, 290, 240, 1, 10, 1, 1.01, Flag::actual},
      {"ratio at its floor", A, 300, 240, -1, 1, 0.01, 0.01, Flag::actual},
      {"ratio, STEP 10000 at its top", A, 250, 240, 1, 10000, 95000, 99999, Flag::actual},
      {"day wraps down", Day, 81, 283, -1, 1000, 1, 31, Flag::actual},
      {"day wraps up", Day, 159, 303, 1, 1, 31, 1, Flag::actual},
      {"day steps by one whatever STEP", Day, 120, 290, 1, 100, 15, 16, Flag::actual},
      {"month wraps up", Month, 161, 290, 1, 1, 12, 1, Flag::actual},
      {"month wraps down", Month, 239, 290, -1, 1, 1, 12, Flag::actual},
      {"year never before this year", Year, 241, 290, -1, 1, 2026, 2026, Flag::actual},
      {"year up", Year, 300, 290, 1, 1000, 2026, 2027, Flag::actual},
      {"year at 2200", Year, 319, 290, 1, 1, 2200, 2200, Flag::actual},
      {"expenses %, tenths whatever STEP", EP, 81, 333, 1, 10, 0, 0.1, Flag::actual},
      {"expenses % at 50", EP, 159, 351, 1, 1, 50, 50, Flag::actual},
      {"fixed expenses, STEP 10", EF, 161, 340, 1, 10, 0, 10, Flag::actual},
      {"fixed expenses, STEP 10000 at the top", EF, 239, 340, 1, 10000, 30000, 32000, Flag::actual},
      {"minimum expenses down to 0", EM, 241, 340, -1, 100, 50, 0, Flag::actual},
      {"minimum expenses, STEP 1000", EM, 319, 340, 1, 1000, 0, 1000, Flag::actual},
      {"what-if volatility, STEP 10", WV, 521, 277, 1, 10, 0, 10, Flag::whatIf},
      {"what-if volatility at 200", WV, 589, 297, 1, 10000, 150, 200, Flag::whatIf},
      {"what-if volatility at 0", WV, 550, 290, -1, 1, 0, 0, Flag::whatIf},
      {"what-if rate, whole per cent up to 564", WR, 564, 310, 1, 100, 7, 8, Flag::whatIf},
      {"what-if rate, tenths from 565", WR, 565, 310, -1, 100, 7, 6.9, Flag::whatIf},
      {"what-if rate at its floor", WR, 530, 310, -1, 1, 0.9, 0.1, Flag::whatIf},
      {"what-if rate at its top", WR, 589, 327, 1, 1, 98.95, 99, Flag::whatIf},
      {"weeks never below 0", WW, 521, 340, -1, 10, 5, 0, Flag::whatIf},
  };
  for (const StepCase& c : cases) {
    SetUp();
    // Must follow SetUp, which puts STEP back to 1.
    s->stepSize = c.step;
    write(rec(), c.field, c.before);
    // True is expected even where the value cannot move, as for a dividend stepped down from 0.
    EXPECT_TRUE(click(c.x, c.y, c.direction)) << c.what;
    // Tenths and hundredths have no exact binary form, so the comparison allows a tiny difference
    // here. The last test of the file checks exact values.
    EXPECT_NEAR(read(rec(), c.field), c.after, 1e-9) << c.what;
    // A click at a limit marks the results stale too, although the input keeps its value.
    EXPECT_EQ(rec().actualStale, c.flag == Flag::actual ? 1 : 0) << c.what;
    EXPECT_EQ(rec().whatIfStale, c.flag == Flag::whatIf ? 1 : 0) << c.what;
  }
}

// The upper limit is the remaining life times 52, cut to whole weeks: 0.3 x 52 = 15.6 allows 15.
// The last case has room for 104 weeks, so it is a plain step from 30 down to 20.
TEST_F(WarrantInputsTest, WeeksAreBoundByTheRemainingLife) {
  struct Case {
    double life;
    double step;
    int direction;
    int before, after;
  };
  const Case cases[] = {
      {0.5, 10000, 1, 0, 26},    // 0.5 x 52
      {0.5, 10, 1, 20, 26},
      {0.5, 1, 1, 25, 26},
      {0.3, 100, 1, 0, 15},      // 15.6 truncated
      {0, 1, 1, 0, 0},           // no life, no shortening
      {2, 10, -1, 30, 20},
  };
  for (const Case& c : cases) {
    SetUp();
    // Set by hand because no calculation runs here; the click reads the life as the last
    // calculation would have left it.
    rec().remainingLife = c.life;
    rec().whatIfWeeks = static_cast<std::int16_t>(c.before);
    s->stepSize = c.step;
    click(550, 345, c.direction);
    EXPECT_EQ(rec().whatIfWeeks, c.after) << c.life << " " << c.before;
  }
}

// Border lines belong to no zone. The whole per cent zone of the rate runs from x 251 to 295 and
// its tenths start at 297, so 296 between them must do nothing.
TEST_F(WarrantInputsTest, ClicksOnZoneBordersChangeNothing) {
  const int points[][2] = {
      {250, 100}, {296, 100}, {330, 100}, {260, 91},  {260, 113},  // rate
      {90, 130},  {140, 130}, {165, 130}, {100, 126}, {100, 148},  // price
      {250, 130}, {288, 130}, {300, 130}, {330, 130},              // dividend
      {140, 170}, {165, 170}, {100, 161}, {100, 183},              // warrant
      {140, 240}, {210, 240}, {280, 240}, {330, 240},              // strike, ratio
      {10, 205},  {110, 205}, {120, 205}, {220, 205}, {230, 205},  // type row
      {330, 205}, {50, 196},  {50, 218},
      {80, 290},  {160, 290}, {240, 290}, {320, 290}, {100, 282},  // maturity
      {100, 304}, {80, 340},  {160, 340}, {240, 340}, {320, 340},  // expenses
      {100, 332}, {100, 352}, {520, 290}, {590, 290}, {550, 276},  // what-if
      {550, 298}, {520, 310}, {590, 310}, {550, 306}, {550, 328},
      {520, 345}, {590, 345}, {550, 336}, {550, 358},
      {90, 100},  {165, 100}, {100, 91},  {210, 170}, {330, 170},  // dialogs
      {200, 120}, {600, 300}, {370, 200},                           // nothing there
  };
  s->stepSize = 10;
  for (const auto& p : points) {
    // Taken anew for each point, so a failure names the point that caused it and does not spread
    // to the ones after it.
    const auto before = inputs(rec());
    EXPECT_FALSE(click(p[0], p[1])) << p[0] << "," << p[1];
    // Both directions are tried because a limit can hide a step: a dividend of 0 stays 0 when
    // stepped down, but would move when stepped up.
    EXPECT_FALSE(click(p[0], p[1], -1)) << p[0] << "," << p[1];
    // The snapshot includes both stale flags, so it also catches a click that was accepted at a
    // limit without moving the value.
    EXPECT_TRUE(before == inputs(rec())) << p[0] << "," << p[1];
  }
}

TEST_F(WarrantInputsTest, AClickOnAFigureStepsItsField) {
  test::expectFiguresOnTheirFields(warrantFieldTable(), rec(), s->todayYear);
}

// Clicking the type already chosen still marks the values stale but asks for no redraw. The clicks
// use direction -1 to show that the direction does not matter in this row.
TEST_F(WarrantInputsTest, TypeRowPicksTheTypeAndRedrawsOnlyOnAChange) {
  struct Case {
    int x;
    OptionType type;
  };
  constexpr OptionType call = OptionType::call, americanPut = OptionType::americanPut,
                       europeanPut = OptionType::europeanPut;
  // The order matters, since each case starts from the type the one before it left: 121 changes to
  // the American put, then 219 hits the same button again and must leave redrawLabels at 0.
  const Case cases[] = {{11, call},       {121, americanPut}, {219, americanPut},
                        {231, europeanPut}, {329, europeanPut}, {109, call}};
  // Starts from the record's default type, a call, so the first click at 11 already counts as no
  // change.
  OptionType was = rec().optionType;
  for (const Case& c : cases) {
    // Both marks are reset by hand, because calling SetUp here would also lose the type carried
    // over from the previous case.
    s->redrawLabels = 0;
    rec().actualStale = false;
    EXPECT_TRUE(click(c.x, 205, -1));
    EXPECT_EQ(rec().optionType, c.type) << c.x;
    EXPECT_EQ(rec().actualStale, 1) << c.x;
    EXPECT_EQ(s->redrawLabels, was != c.type ? 1 : 0) << c.x;
    was = c.type;
  }
}

// A request to redraw the type buttons is served by the next results and then dropped:
// results drawn without one leave the buttons as they are.
TEST_F(WarrantInputsTest, TypeButtonsAreDrawnOncePerRequest) {
  // Written straight into the record, so the request on the next line is the only reason for the
  // buttons to be drawn.
  rec().optionType = OptionType::europeanPut;
  s->redrawLabels = 1;
  showResults();
  EXPECT_EQ(s->redrawLabels, 0);
  EXPECT_EQ(s->canvas.pixel(240, 214), colour::black);
  s->canvas.setFillStyle(FillStyle::solid);
  s->canvas.setPen(colour::white);
  // Paints the selected button white. If the second showResults drew the buttons again, the pixel
  // would be black as before.
  s->canvas.filledBox(231, 198, 328, 216);
  showResults();
  EXPECT_EQ(s->canvas.pixel(240, 214), colour::white);
}

// Slot 2 steps by the STEP of 1 from 1000 to 1001, while slot 0 must keep both its price and its
// clear stale flag.
TEST_F(WarrantInputsTest, ClicksGoToTheCurrentSlotOnly) {
  s->currentOptionSlot = 2;
  click(100, 130);
  EXPECT_EQ(s->optionSlots[2].underlyingPrice, 1001);
  EXPECT_EQ(s->optionSlots[0].underlyingPrice, 1000);
  EXPECT_EQ(s->optionSlots[0].actualStale, 0);
}

TEST_F(WarrantInputsTest, ActualValuesOfTheWorkedCall) {
  workedCall();
  // All three marks start at 1 so that the checks below prove the calculation cleared them, rather
  // than finding them at 0 from the start.
  rec().actualStale = true;
  rec().whatIfStale = true;
  rec().volatilityGiven = 1;
  computeActualValues(*s);
  const OptionRecord& r = rec();
  EXPECT_EQ(r.volatilityGiven, 0);
  // The pricing takes the rate in whole tenths of a per cent: 7 % is 70 tenths, and 70 / 1000 is
  // 0.07.
  EXPECT_EQ(s->lastOption.rate, 70 / 1000.0);
  EXPECT_NEAR(r.remainingLife, 0.5002191780821919, 1e-12);
  EXPECT_EQ(r.impliedVolatility, 6);
  EXPECT_EQ(r.currentRow, 100);
  // The value table holds tenths, so these are 48.1 and 32.5. Their difference of 15.6 over a move
  // of 20 in the underlying gives 0.78.
  EXPECT_DOUBLE_EQ(r.delta, 0.78);  // (481 - 325) / 200
  EXPECT_NEAR(r.vega, 2.124, 0.001);
  EXPECT_NEAR(r.theta, -0.1829, 0.0001);
  EXPECT_DOUBLE_EQ(r.intrinsicLessPrice, -40);
  // The loss of 40 spread over the remaining life: -40 / 0.50022 = -79.965.
  EXPECT_NEAR(r.lossPerYear, -79.965, 0.001);
  // The figures add up as 7 % on 1000 - 40 = 960, which is 67.20 a year, less the yearly loss of
  // 79.965.
  EXPECT_NEAR(r.yearlyAmount, -12.765, 0.001);
  EXPECT_EQ(r.valueTable[100], 400);  // the market price at the current price
  EXPECT_EQ(r.actualStale, 0);
  // The actual calculation clears the what-if flag as well, so an earlier what-if change no longer
  // counts as pending.
  EXPECT_EQ(r.whatIfStale, 0);
  EXPECT_EQ(platform.cursor(), CursorShape::arrow);

  // The caption "Call" is among the figures checked below, and the type buttons are drawn only on
  // request.
  s->redrawLabels = 1;
  showResults();
  // Each entry is a text's corner and its trimmed text. Gearing is 1000 / 40 = 25.0; the premium
  // is (1000 + 40 - 1000) / 1000 = 4.0 %, and over half a year that makes 8.0 % a year.
  const std::pair<std::pair<int, int>, const char*> figures[] = {
      {{520, 87}, "0.500"},  {{520, 117}, "6"},    {{218, 21}, "0.78"}, {{263, 21}, "2.12"},
      {{308, 21}, "-0.18"},  {{353, 21}, "25.0"},  {{408, 21}, "4.0 %"}, {{468, 21}, "8.0 %"},
      {{4, 21}, "1000.0"},   {{68, 21}, "40.0"},   {{140, 21}, "0.0"},  {{520, 147}, "-1.28"},
      {{520, 177}, "67.20"}, {{520, 207}, "-79.96"}, {{47, 199}, "Call"}, {{540, 2}, "15.06.2026"},
  };
  for (const auto& [at, text] : figures) EXPECT_EQ(shown(at.first, at.second), text) << text;
}

// Without workedCall the maturity stays at the default, which is today, so the remaining life is 0
// and no volatility can be implied.
TEST_F(WarrantInputsTest, ActualValuesAtExpiry) {
  computeActualValues(*s);
  const OptionRecord& r = rec();
  EXPECT_EQ(r.remainingLife, 0);
  EXPECT_EQ(r.impliedVolatility, 0);
  EXPECT_EQ(r.vega, 0);
  EXPECT_DOUBLE_EQ(r.delta, 0.5);    // (100 - 0) / 200
  EXPECT_DOUBLE_EQ(r.theta, -40);    // intrinsic 0 less the price
  showResults();
  EXPECT_EQ(shown(218, 21), "0.50");
  EXPECT_EQ(shown(308, 21), "-40.00");
  EXPECT_EQ(shown(520, 87), "0.000");
  // The yearly loss is a division by the remaining life; with a life of 0 the panel shows 0.00 and
  // not an infinite figure.
  EXPECT_EQ(shown(520, 207), "0.00");
}

// Expenses are the percentage of the warrant price plus the fixed amount, but at least the
// minimum. For a price of 40, 1 % and 10 fixed give 0.4 + 10 = 10.4, which a minimum of 25
// replaces.
TEST_F(WarrantInputsTest, RateIsRoundedHalvesToEvenAndExpensesTakeTheMinimum) {
  struct Case {
    double rate;
    int tenths;
    double percent;
    int fixed, minimum;
    double expenses;
  };
  // The first two rates belong together: rounding halves up would give 73 for the first, and
  // cutting them off would give 77 for the second.
  const Case cases[] = {
      {7.25, 72, 0, 0, 0, 0},       // 72.5 -> 72
      {7.75, 78, 1.5, 0, 0, 0.6},   // 77.5 -> 78; 1.5 % of 40
      {0.1, 1, 1, 10, 0, 10.4},
      {99, 990, 1, 10, 25, 25},     // the minimum is larger
      {7, 70, 50, 32000, 0, 32020},
  };
  for (const Case& c : cases) {
    SetUp();
    rec().interestRate = c.rate;
    rec().expensesPercent = c.percent;
    rec().expensesFixed = static_cast<std::int16_t>(c.fixed);
    rec().expensesMinimum = static_cast<std::int16_t>(c.minimum);
    computeActualValues(*s);
    EXPECT_EQ(s->lastOption.rate, c.tenths / 1000.0) << c.rate;
    EXPECT_NEAR(rec().expenses, c.expenses, 1e-9) << c.rate;
  }
}

TEST_F(WarrantInputsTest, WhatIfBringsStaleActualValuesUpToDateFirst) {
  workedCall();
  rec().actualStale = true;
  rec().whatIfVolatility = 20;
  rec().whatIfInterestRate = 5.25;  // 52.5 -> 52
  // 13 weeks are 13 / 52 = 0.25 years, the amount by which the life is shortened below.
  rec().whatIfWeeks = 13;
  computeWhatIfValues(*s);
  const OptionRecord& r = rec();
  EXPECT_EQ(r.impliedVolatility, 6);  // the actual calculation ran first
  EXPECT_EQ(r.volatilityGiven, 1);
  EXPECT_EQ(s->lastOption.rate, 52 / 1000.0);
  EXPECT_NEAR(r.whatIfLife, r.remainingLife - 0.25, 1e-12);
  EXPECT_EQ(r.actualStale, 0);
  EXPECT_EQ(r.whatIfStale, 0);
  // No showResults call comes before this, so the text was drawn by computeWhatIfValues itself.
  EXPECT_EQ(shown(520, 117), "6");  // shown before the what-if table was filled
  EXPECT_GT(r.valueTable[100], 400);  // 20 % is worth more than the implied 6 %

  // Not stale: the actual values stay as they were, even when an input moved unflagged.
  rec().warrantPrice = 60;
  // Only the what-if flag is raised. A price of 60 would imply a higher volatility than 40 does,
  // so the 6 found below shows that the actual calculation was skipped.
  rec().whatIfStale = true;
  computeWhatIfValues(*s);
  EXPECT_EQ(rec().impliedVolatility, 6);
  EXPECT_EQ(rec().whatIfStale, 0);
}

TEST_F(WarrantInputsTest, RestoreResetsTheWhatIfInputsAndRecalculates) {
  workedCall();
  computeActualValues(*s);
  rec().whatIfVolatility = 40;
  rec().whatIfInterestRate = 3;
  rec().whatIfWeeks = 10;
  computeWhatIfValues(*s);
  // Raised again to show that the restore clears it through its own calculation.
  rec().whatIfStale = true;
  restoreWhatIfInputs(*s);
  const OptionRecord& r = rec();
  // The restored inputs are the actual ones: the implied volatility of 6, the record's rate of 7
  // and no shortening.
  EXPECT_EQ(r.whatIfVolatility, 6);
  EXPECT_EQ(r.whatIfInterestRate, 7);
  EXPECT_EQ(r.whatIfWeeks, 0);
  EXPECT_EQ(r.whatIfLife, r.remainingLife - 10 / 52.0);  // the what-if before it
  EXPECT_EQ(r.volatilityGiven, 0);
  EXPECT_EQ(r.valueTable[100], 400);  // the actual values again
  EXPECT_EQ(r.whatIfStale, 0);
}

// volatilityGiven records which calculation ran last, and a refresh keeps to it. With 0 even a
// stale what-if input repeats the actual calculation, and with 1 the what-if runs again. With
// neither flag raised nothing runs.
TEST_F(WarrantInputsTest, RefreshRepeatsTheCalculationLastAskedFor) {
  struct Case {
    std::uint8_t given, actualStale, whatIfStale;
    bool recalculated;
    std::uint8_t givenAfter;
  };
  const Case cases[] = {
      {0, 0, 0, false, 0}, {1, 0, 0, false, 1}, {0, 1, 0, true, 0},
      {0, 0, 1, true, 0},  {1, 0, 1, true, 1},  {1, 1, 1, true, 1},
  };
  for (const Case& c : cases) {
    SetUp();
    workedCall();
    rec().volatilityGiven = c.given;
    rec().actualStale = c.actualStale;
    rec().whatIfStale = c.whatIfStale;
    // The worked call has about half a year left, so no calculation can produce 9 by itself.
    rec().remainingLife = 9;  // a marker the implied calculation overwrites
    rec().whatIfLife = -1;    // and the what-if calculation
    refreshStaleResults(*s);
    // Either marker gone is enough, because a what-if over fresh actual values overwrites
    // whatIfLife and leaves remainingLife at 9.
    const bool ran = rec().remainingLife != 9 || rec().whatIfLife != -1;
    EXPECT_EQ(ran, c.recalculated) << int(c.given) << int(c.actualStale) << int(c.whatIfStale);
    EXPECT_EQ(rec().volatilityGiven, c.givenAfter);
    // The bitwise or is 0 only when both flags are 0.
    EXPECT_EQ(rec().actualStale | rec().whatIfStale, 0);
  }
}

// Gearing keeps its size of 1000 / 40 and takes a minus sign for a put. Both premium columns stay
// empty, which shown reports as an empty string.
TEST_F(WarrantInputsTest, PutShowsANegativeGearingAndNoPremium) {
  workedCall();
  rec().optionType = OptionType::europeanPut;
  computeActualValues(*s);
  s->redrawLabels = 1;
  showResults();
  EXPECT_EQ(shown(353, 21), "-25.0");
  EXPECT_EQ(shown(408, 21), "");
  EXPECT_EQ(shown(468, 21), "");
  // The selected type's button is black with a yellow caption, the others white.
  EXPECT_EQ(s->canvas.pixel(240, 214), colour::black);
  EXPECT_EQ(s->canvas.pixel(20, 214), colour::white);
  EXPECT_EQ(s->canvas.pixel(130, 214), colour::white);
}

// The warning needs a shortening longer than the life, not equal to it: 26 / 52 is exactly 0.5 and
// leaves the box white, while 27 / 52 is about 0.519 and turns it black.
TEST_F(WarrantInputsTest, WeeksBoxWarnsWhenTheShorteningOutlastsTheLife) {
  rec().remainingLife = 0.5;
  rec().whatIfWeeks = 26;
  showResults();
  EXPECT_EQ(s->canvas.pixel(580, 350), colour::white);
  rec().whatIfWeeks = 27;
  showResults();
  EXPECT_EQ(s->canvas.pixel(580, 350), colour::black);
  EXPECT_EQ(shown(522, 340), "27");
}

TEST_F(WarrantInputsTest, ResultsAreNeverShownCut) {
  // shownFigure measures its text with the canvas's current font, so the font has to be set before
  // the pixel rooms below mean anything.
  s->canvas.setFont(FontId::font13);
  struct Case {
    double value;
    int width, decimals, room;
    const char* text;
  };
  // Several rooms are column widths of the results line: 64 is 68 - 4, 78 is 218 - 140, 45 is 263
  // - 218 and 55 is 408 - 353. Decimals are given up first; a whole number may exceed its
  // character width if the pixels allow it, and otherwise the field fills with # signs.
  const Case cases[] = {
      {40, 7, 1, 64, "      40.0"},      // formatNumber as it stands
      {-0.1829, 6, 2, 45, "   -0.18"},
      {-32020, 7, 1, 78, "   -32020"},     // loses its decimal, keeps its sign
      {123.456, 5, 2, 45, "123.5"},
      {123456.7, 5, 2, 100, "123457"},   // whole, without decimals
      {123456.7, 5, 2, 45, "#####"},     // too wide for its room
      {-3.3e9, 8, 2, 70, "########"},
      // The pixels of the column count too: the doubled blanks go before any digit.
      {-1040, 6, 2, 45, "  -1040"},   // theta in the 45 pixels up to gearing: one blank less
      {-10000, 7, 1, 55, "  -10000"},  // a put's gearing in the 55 pixels up to the premium
  };
  for (const Case& c : cases)
    EXPECT_EQ(shownFigure(s->canvas, c.value, c.width, c.decimals, c.room), c.text) << c.value;

  // The largest inputs are checked on the real panel, where the net figure has to drop its decimal
  // while both prices still show theirs.
  rec().expensesFixed = 32000;
  rec().warrantPrice = kMaxWarrantPrice;
  rec().strikePrice = kMaxWarrantPrice;
  computeActualValues(*s);
  showResults();
  EXPECT_EQ(shown(140, 21), "-32000");
  EXPECT_EQ(shown(68, 21), "99999.9");
  EXPECT_EQ(shown(97, 165), "99999.9");
  EXPECT_EQ(shown(97, 235), "99999.9");
}

TEST_F(WarrantInputsTest, LeavingKeepsTheSlotAndADeclinedQuitKeepsTheLastCalculation) {
  // Hides the fixture's click inside this test: events are queued for the screen's own loop
  // instead of being applied at once. The whole script must be queued before runWarrantScreen,
  // which returns only when the screen is left.
  const auto click = [&](int x, int y) { test::queueClick(platform, {x, y}); };
  click(390, 377);  // slot 3
  click(585, 382);  // what-if GO
  platform.queueEvent({EventKind::close, 0, 0, 0});
  platform.queueAnswer(2);  // stay
  click(60, 382);   // RETURN
  EXPECT_EQ(runWarrantScreen(*s), Module::menu);
  // Slots count from 0, so the button for slot 3 stores 2.
  EXPECT_EQ(s->lastWarrantSlot, 2);
  // Still 1 after the declined quit and the return, so the slot remembers that a what-if was its
  // last calculation.
  EXPECT_EQ(s->optionSlots[2].volatilityGiven, 1);
  EXPECT_FALSE(s->moduleScreen.has_value());
}

TEST_F(WarrantInputsTest, ResultsLineFiguresStayInTheirColumns) {
  // Results-line columns: x of each figure and where the next one starts.
  const std::pair<int, int> columns[] = {{4, 68},    {68, 140},  {140, 218}, {218, 263},
                                         {263, 308}, {308, 353}, {353, 408}};
  struct Case {
    const char* what;
    std::uint8_t type;
    double S, W, K, a;
    int fixed;
  };
  // A European put priced 0.1 on an underlying of 1000 has a gearing of -10000; a call
  // deep in the money with a price of 0.1 has a gearing of 100000; expenses of 32000
  // give a net of -32000.
  const Case cases[] = {
      {"put gearing", 3, 1000, 0.1, 1, 1, 0},
      {"huge call", 2, 10000, 0.1, 1, 1, 32000},
      {"long put", 1, 10000, 99999.9, 99999.9, 99999, 32000},
  };
  // SetUp is not called between cases, so each one overwrites every input that differs between
  // them.
  for (const Case& c : cases) {
    rec().optionType = static_cast<OptionType>(c.type);
    rec().underlyingPrice = c.S;
    rec().warrantPrice = c.W;
    rec().strikePrice = c.K;
    rec().assetsPerWarrant = c.a;
    rec().expensesFixed = static_cast<std::int16_t>(c.fixed);
    // Moves the maturity years ahead, so the figures come from a running warrant and not from one
    // at expiry.
    rec().maturityYear = 2030;
    computeActualValues(*s);
    showResults();
    s->canvas.setFont(FontId::font13);
    for (const auto& [x, next] : columns) {
      const std::string text = shown(x, 21);
      ASSERT_FALSE(text.empty()) << c.what << " at " << x;
      // shown trims its text, but the leading blanks take up pixels as well, so the untrimmed text
      // is fetched for the width check.
      std::string drawn;
      for (const VisibleText& t : s->canvas.visibleTexts())
        if (t.x == x && t.y == 21) drawn = t.text;
      // The text may end exactly where the next column starts, but not beyond it.
      EXPECT_LE(x + s->canvas.textWidth(drawn), next) << c.what << ": \"" << drawn << "\" at " << x;
      EXPECT_EQ(text.find('#'), std::string::npos) << c.what << " at " << x;
    }
  }
  // The put's gearing is the whole figure, sign included.
  rec().optionType = OptionType::europeanPut;
  // The strike and the expenses still hold the last case's values. They do not enter the gearing,
  // which is -(1000 / 0.1) = -10000.
  rec().underlyingPrice = 1000;
  rec().warrantPrice = 0.1;
  rec().assetsPerWarrant = 1;
  computeActualValues(*s);
  showResults();
  EXPECT_EQ(shown(353, 21), "-10000");
}

TEST_F(WarrantInputsTest, SteppedFieldsHoldTheDecimalsTheyShow) {
  // 7 % down by ten tenths reaches 6.0 % exactly (binary steps leave 6.0000000000000036),
  // and then down by 1 % and up by 1 % stays on the grid.
  ASSERT_EQ(rec().interestRate, 7.0);
  // x 310 lies in the tenths zone of the rate, while 260 further down lies in the whole per cent
  // zone.
  for (int i = 0; i < 10; ++i) click(310, 100, -1);
  // Compared exactly on purpose: a tolerance would accept the small binary remainder that each
  // step has to remove.
  EXPECT_EQ(rec().interestRate, 6.0);
  click(260, 100, -1);
  click(260, 100, 1);
  EXPECT_EQ(rec().interestRate, 6.0);
  // The dividend in hundredths: ten steps of 0.01 give 0.1 exactly (binary steps leave
  // 0.09999999999999999).
  for (int i = 0; i < 10; ++i) click(310, 137);
  EXPECT_EQ(rec().dividend, 0.1);
}

}  // namespace
}  // namespace qv
