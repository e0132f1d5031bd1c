// The future screen on the scripted platform: which flag each field sets and which
// compute mode it belongs to, rates that hold the figure they show after 1 % and 0.1 %
// steps, the figures of the results bar at their extremes, and the slot the screen is
// left with.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "futures/future_inputs.h"
#include "futures/future_results.h"
#include "futures/future_screen.h"
#include "support/field_table_checks.h"
#include "support/scripted_app.h"

namespace qv {
namespace {

class FutureScreenTest : public test::ScriptedAppTest {
 protected:
  void SetUp() override {
    ScriptedAppTest::SetUp();
    screenModule = Module::future;
    s->stepSize = 1;
    s->redrawLabels = 0;
  }

  FutureRecord& rec() { return s->futureSlots[s->currentFutureSlot]; }

  bool click(int x, int y, int direction = 1) {
    return applyFutureClick(*s, test::clickAt(*s, x, y, direction));
  }
};

TEST_F(FutureScreenTest, WhatIfFieldsSetWhatIfStaleAndTheOthersActualStale) {
  struct Case {
    const char* what;
    int x, y;
    bool whatIf;
  };
  rec().remainingLife = 1;
  const Case cases[] = {
      {"spot", 240, 137, false},     {"discount", 270, 172, false}, {"rate", 300, 240, false},
      {"day", 120, 293, false},      {"month", 200, 293, false},    {"year", 280, 293, false},
      {"expenses %", 120, 340, false}, {"fixed", 200, 340, false},  {"minimum", 280, 340, false},
      {"weeks", 540, 287, true},     {"what-if rate", 540, 317, true},
  };
  for (const Case& c : cases) {
    rec().actualStale = false;
    rec().whatIfStale = false;
    EXPECT_TRUE(click(c.x, c.y)) << c.what;
    EXPECT_EQ(rec().actualStale, c.whatIf ? 0 : 1) << c.what;
    EXPECT_EQ(rec().whatIfStale, c.whatIf ? 1 : 0) << c.what;
  }
}

// A value typed goes where a click in the same place goes, in the units the field shows:
// the rates in per cent to one decimal (their 0.1 % zones), held as fractions; the price
// only in interest mode, the rate only in fair-value mode; the weeks up to the remaining
// life.
TEST_F(FutureScreenTest, ATypedValueGoesWhereAClickGoesInTheUnitsShown) {
  using F = FutureRecord;
  const struct {
    const char* note;
    FutureCompute mode;
    int x, y;
    double lower, upper;
    int decimals;
    double typed;
    double (*read)(const F&);
    double held;
    bool whatIf;  // whatIfStale set rather than actualStale
  } cases[] = {
      {"spot", FutureCompute::fairValue, 240, 137, 1, 9999, 1, 1234.5, [](const F& f) { return f.spotPrice; },
       1234.5, false},
      {"discount in whole per cent", FutureCompute::fairValue, 270, 172, 0, 90, 0, 12,
       [](const F& f) { return double(f.discountPercent); }, 12, false},
      {"rate in per cent", FutureCompute::fairValue, 240, 240, -50, 50, 1, 6.5,
       [](const F& f) { return f.interestRate; }, 0.065, false},
      {"price in interest mode", FutureCompute::interest, 240, 240, 1, 99999999.9, 1, 1050.5,
       [](const F& f) { return f.futurePrice; }, 1050.5, false},
      {"day", FutureCompute::fairValue, 120, 293, 1, 31, 0, 31, [](const F& f) { return double(f.maturityDay); },
       31, false},
      {"expenses in tenths", FutureCompute::fairValue, 120, 340, 0, 50, 1, 0.8,
       [](const F& f) { return f.expensesPercent; }, 0.8, false},
      {"weeks within 1.5 years", FutureCompute::interest, 540, 287, 0, 78, 0, 78,
       [](const F& f) { return double(f.whatIfWeeks); }, 78, true},
      {"what-if rate in per cent", FutureCompute::fairValue, 540, 317, -50, 50, 1, -1.5,
       [](const F& f) { return f.whatIfInterestRate; }, -0.015, true},
  };
  for (const auto& c : cases) {
    FutureRecord r = rec();
    r.futureComputeMode = c.mode;
    r.remainingLife = 1.5;
    const FutureRecord before = r;
    const std::optional<TypedField> f = test::typedFieldAt(futureFieldTable(), r, s->todayYear, c.x, c.y);
    ASSERT_TRUE(f) << c.note;
    EXPECT_NEAR(f->lower, c.lower, 1e-9) << c.note;
    EXPECT_NEAR(f->upper, c.upper, 1e-9) << c.note;
    EXPECT_EQ(f->decimals, c.decimals) << c.note;
    f->store(c.typed);
    EXPECT_EQ(c.read(r), c.held) << c.note;
    EXPECT_EQ(r.actualStale, !c.whatIf) << c.note;
    EXPECT_EQ(r.whatIfStale, c.whatIf) << c.note;
    // The other compute mode's member sharing the field is left alone.
    const bool rateField = c.x == 240 && c.y == 240;
    EXPECT_EQ(r.interestRate, rateField && c.mode == FutureCompute::fairValue ? c.held : before.interestRate)
        << c.note;
    EXPECT_EQ(r.futurePrice, rateField && c.mode == FutureCompute::interest ? c.held : before.futurePrice)
        << c.note;
  }
}

TEST_F(FutureScreenTest, AClickOnAFigureStepsItsField) {
  test::expectFiguresOnTheirFields(futureFieldTable(), rec(), s->todayYear);
}

TEST_F(FutureScreenTest, TheRateFieldStepsTheRateInModeOneAndThePriceInModeTwo) {
  click(300, 240);
  EXPECT_DOUBLE_EQ(rec().interestRate, 0.061);
  EXPECT_EQ(rec().futurePrice, 1000);
  click(280, 207);  // "Interest"
  EXPECT_EQ(rec().futureComputeMode, FutureCompute::interest);
  EXPECT_EQ(s->redrawLabels, 1);
  click(300, 240);
  EXPECT_DOUBLE_EQ(rec().futurePrice, 1000.1);
  EXPECT_DOUBLE_EQ(rec().interestRate, 0.061);
  // The chosen tab again: nothing changes, nothing is redrawn.
  s->redrawLabels = 0;
  rec().actualStale = false;
  click(280, 207);
  EXPECT_EQ(s->redrawLabels, 0);
  EXPECT_EQ(rec().actualStale, 0);
}

// 5 % plus ten 0.1 % steps is 0.06 itself, not 0.06000000000000001, so the fair value is
// that of 6 %: 1000 x 1.06 ^ 0.500219 = 1029.576 (life (349.73 - 167.15) / 365).
TEST_F(FutureScreenTest, RatesSteppedThroughBothZonesHoldTheFigureTheyShow) {
  rec().maturityMonth = 12;
  rec().interestRate = 0;
  for (int i = 0; i < 5; ++i) click(240, 240);
  for (int i = 0; i < 11; ++i) click(300, 240);
  click(300, 240, -1);
  EXPECT_EQ(rec().interestRate, 0.06);
  for (int i = 0; i < 5; ++i) click(554, 317);
  for (int i = 0; i < 10; ++i) click(555, 317);
  EXPECT_EQ(rec().whatIfInterestRate, 0.06);
  for (int i = 0; i < 3; ++i) click(579, 317, -1);
  for (int i = 0; i < 3; ++i) click(556, 317);
  EXPECT_EQ(rec().whatIfInterestRate, 0.06);

  futureGo(*s);
  EXPECT_NEAR(rec().futurePrice, 1029.576, 0.001);
  s->redrawLabels = 1;
  drawFutureResults(takeResultsView(*s), rec());
  EXPECT_EQ(textAt(80, 21), "1029.6");
  EXPECT_EQ(textAt(230, 235), "6.0 %");
  EXPECT_EQ(textAt(512, 310), "6.0");
}

// Every figure of the results bar at its largest: the figure keeps all its integer
// digits and its sign, or (when even that cannot fit its column) shows only "#", and
// never reaches the next column.
TEST_F(FutureScreenTest, ResultsBarFiguresKeepTheirDigitsAndStayInTheirColumns) {
  struct Column {
    int x, room;
  };
  const Column spot{4, 76}, future{80, 80}, net{160, 65}, life{225, 67}, shortened{350, 70};
  struct Case {
    const char* what;
    double spotPrice, futurePrice, expenses, remainingLife;
    int weeks;
    std::uint8_t mode;
    Column column;
    std::string expected;  // "#" for a row of "#" only
  };
  const Case cases[] = {
      {"highest spot", 9999, 1000, 0, 0, 0, 1, spot, "9999.0"},
      {"mode-2 price at its limit", 1000, 99999999.9, 0, 0, 0, 2, future, "100000000"},
      // 9999 x 1.5 ^ 174.5 is about 5e34: 35 digits cannot fit 80 pixels.
      {"a price at 50 % over 174 years", 9999, 5.4e34, 0, 174.5, 0, 1, future, "#"},
      {"net of 32000 fixed and 0.5 x 1029.58", 1000, 1029.58, 32514.79, 0.5, 0, 1, net, "-32515"},
      {"net of 32000 and 50 % of the price limit", 1000, 99999999.9, 50031999.95, 0.5, 0, 2, net, "#"},
      {"net of nothing", 1000, 1029.58, 0, 0.5, 0, 1, net, "0.0"},
      {"longest life", 1000, 1000, 0, 174.544, 0, 1, life, "174.544"},
      {"longest shortened life", 1000, 1000, 0, 174.544, 1, 1, shortened, "174.525"},
      {"shortening beyond the life", 1000, 1000, 0, 0.1, 26, 1, shortened, "00.000"},
  };
  for (const Case& c : cases) {
    SetUp();
    FutureRecord& r = rec();
    r.spotPrice = c.spotPrice;
    r.futurePrice = c.futurePrice;
    r.expenses = c.expenses;
    r.remainingLife = c.remainingLife;
    r.whatIfWeeks = static_cast<std::int16_t>(c.weeks);
    r.futureComputeMode = static_cast<FutureCompute>(c.mode);
    s->redrawLabels = 1;
    drawFutureResults(takeResultsView(*s), rec());
    const std::string text = textAt(c.column.x, 21);
    if (c.expected == "#")
      EXPECT_EQ(text.find_first_not_of('#'), std::string::npos) << c.what << ": " << text;
    else
      EXPECT_EQ(text, c.expected) << c.what;
    s->canvas.setFont(FontId::font13);
    EXPECT_LE(s->canvas.textWidth(text), c.column.room) << c.what;
  }
}

// The mode-2 price in the rate field: all its digits inside the field's frame.
TEST_F(FutureScreenTest, AMode2PriceAtItsLimitStaysInsideTheField) {
  rec().futureComputeMode = FutureCompute::interest;
  rec().futurePrice = 99999999.9;
  s->redrawLabels = 1;
  drawFutureResults(takeResultsView(*s), rec());
  EXPECT_EQ(textAt(230, 235), "100000000");
  s->canvas.setFont(FontId::font13);
  EXPECT_LE(230 + s->canvas.textWidth("100000000"), 330);
  EXPECT_EQ(textAt(3, 235), "Future price:");
}

// RETURN after a change of slot: the screen is left with the slot it showed, and the
// pending change of that slot is valued first (1001 x 1.029576 = 1030.6).
TEST_F(FutureScreenTest, LeavingKeepsTheSlotAndValuesItsPendingChange) {
  s->futureSlots[2].maturityMonth = 12;
  const auto click = [&](int x, int y) { test::queueClick(platform, {x, y}); };
  click(390, 377);  // slot 3
  click(240, 137);  // spot 1001
  click(60, 382);   // RETURN
  EXPECT_EQ(runFutureScreen(*s), Module::menu);
  EXPECT_EQ(s->currentFutureSlot, 2);
  EXPECT_EQ(s->lastFutureScreenSlot, 2);
  EXPECT_EQ(s->futureSlots[2].actualStale, 0);
  EXPECT_NEAR(s->futureSlots[2].futurePrice, 1030.6, 0.05);
  EXPECT_EQ(s->futureSlots[0].futurePrice, 1000);
}

}  // namespace
}  // namespace qv
