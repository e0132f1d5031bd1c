// The combination screen's field table: every row's limits, the 1 / 0.1 splits, the
// touching areas at x = 200 where two rows take one click, the conditions under Final,
// positions out of use, and the what-if shortening held at the largest one allowed.
// Expected figures are the limits and steps the screen's field list gives.
#include "combinations/combination_fields.h"

#include <gtest/gtest.h>

#include "combination_screen_fixture.h"

namespace qv::test {
namespace {

using R = CombinationRecord;

// One row is one click on a fresh record: prepare sets the starting figures, the click lands at x,
// y with the given mode, step and direction, and read fetches the figure to compare. The three
// callbacks are plain function pointers, so the lambdas in the table cannot capture anything;
// whatever a case needs must sit in the record or in these fields.
struct FieldCase {
  const char* note;
  std::uint8_t mode;  // finalOrActual: 0 Final, 1 Actual
  // Applied in full to the counts and amounts, but not to the rates: share expenses move by 0.1
  // with a step of 1 and equally with 10000, and the account rate moves by 1 or 0.1 with a step of
  // 100.
  double step;
  // The point selects the row, and within the account and what-if rates also the size of the
  // change: x 228 moves the account rate by 1, x 229 by 0.1. A direction of 1 raises a figure and
  // -1 lowers it.
  int x, y, direction;
  void (*prepare)(R&);
  double (*read)(const R&);
  double expected;
  // Tells a click that was taken but had no room to move from one that was ignored. Share expenses
  // at 0 lowered by 0.1 stay 0 and count 1; the account under Final also stays 0 but counts 0.
  int rowsApplied;
};

// The cases around x = 200 fold two fields into one number, 255 for FIXED plus the rate. Starting
// from VARIABLE and 3, a result of 259 means both rows acted, 258 the cell alone and 4 the rate
// alone. At y 351 FIXED is already set beforehand, so 259 there with one row applied means the
// cell was left as it was.
const FieldCase cases[] = {
    {"shares 99500 + 1000 stops at 100000", 0, 1000, 290, 20, 1,
     [](R& c) { c.shareCount = 99500; }, [](const R& c) { return double(c.shareCount); }, 100000, 1},
    {"shares 500 - 1000 stops at 0", 0, 1000, 290, 20, -1,
     [](R& c) { c.shareCount = 500; }, [](const R& c) { return double(c.shareCount); }, 0, 1},
    {"option 1 at -9500 - 1000 stops at -10000", 0, 1000, 290, 56, -1,
     [](R& c) { c.optionCount[0] = -9500; }, [](const R& c) { return double(c.optionCount[0]); }, -10000, 1},
    {"option 3 + 10", 0, 10, 326, 144, 1,
     [](R& c) { c.optionCount[2] = 5; }, [](const R& c) { return double(c.optionCount[2]); }, 15, 1},
    {"share expenses 0.1 - 0.1 is 0", 0, 1, 230, 20, -1,
     [](R& c) { c.shareExpensesPercent = 0.1; }, [](const R& c) { return c.shareExpensesPercent; }, 0, 1},
    {"share expenses 0 - 0.1 stays 0", 0, 1, 230, 20, -1,
     [](R& c) { c.shareExpensesPercent = 0; }, [](const R& c) { return c.shareExpensesPercent; }, 0, 1},
    {"share expenses 89.95 + 0.1 is 90", 0, 1, 230, 20, 1,
     [](R& c) { c.shareExpensesPercent = 89.95; }, [](const R& c) { return c.shareExpensesPercent; }, 90, 1},
    {"share expenses step 3 x 0.1 holds 0.3", 0, 10000, 257, 6, 1,
     [](R& c) { c.shareExpensesPercent = 0.2; }, [](const R& c) { return c.shareExpensesPercent; }, 0.3, 1},
    {"account rate left of 229 steps 1", 1, 100, 228, 350, 1,
     [](R& c) { c.accountRatePercent = 5; }, [](const R& c) { return c.accountRatePercent; }, 6, 1},
    {"account rate from 229 on steps 0.1", 1, 100, 229, 350, 1,
     [](R& c) { c.accountRatePercent = 5; }, [](const R& c) { return c.accountRatePercent; }, 5.1, 1},
    {"account rate 89.5 + 1 stops at 90", 1, 1, 210, 350, 1,
     [](R& c) { c.accountRatePercent = 89.5; }, [](const R& c) { return c.accountRatePercent; }, 90, 1},
    {"what-if rate left of 565 steps 1", 1, 100, 564, 320, -1,
     [](R& c) { c.whatIfRateChange = 0; }, [](const R& c) { return c.whatIfRateChange; }, -1, 1},
    {"what-if rate from 565 on steps 0.1", 1, 100, 565, 320, -1,
     [](R& c) { c.whatIfRateChange = 0; }, [](const R& c) { return c.whatIfRateChange; }, -0.1, 1},
    {"what-if rate -29.5 - 1 stops at -30", 1, 1, 530, 320, -1,
     [](R& c) { c.whatIfRateChange = -29.5; }, [](const R& c) { return c.whatIfRateChange; }, -30, 1},
    {"what-if volatility + 100 stops at 50", 1, 100, 550, 290, 1,
     [](R& c) { c.whatIfVolatilityChange = 0; }, [](const R& c) { return double(c.whatIfVolatilityChange); }, 50, 1},
    {"what-if volatility - 10000 stops at -50", 1, 10000, 550, 290, -1,
     [](R& c) { c.whatIfVolatilityChange = 0; }, [](const R& c) { return double(c.whatIfVolatilityChange); }, -50, 1},
    {"what-if weeks held at the largest shortening", 1, 10, 550, 345, 1,
     [](R& c) { c.maxWhatIfWeeks = 26; c.whatIfWeeks = 20; }, [](const R& c) { return double(c.whatIfWeeks); }, 26, 1},
    {"what-if weeks not below 0", 1, 10, 550, 345, -1,
     [](R& c) { c.maxWhatIfWeeks = 26; c.whatIfWeeks = 5; }, [](const R& c) { return double(c.whatIfWeeks); }, 0, 1},
    {"account 9995000 + 10000 stops at 10000000", 1, 10000, 290, 350, 1,
     [](R& c) { c.accountAmount = 9995000; }, [](const R& c) { return double(c.accountAmount); }, 10000000, 1},
    {"account -9995000 - 10000 stops at -10000000", 1, 10000, 290, 350, -1,
     [](R& c) { c.accountAmount = -9995000; }, [](const R& c) { return double(c.accountAmount); }, -10000000, 1},
    {"future 2 margin 50 + 100 stops at 100", 1, 100, 230, 230, 1,
     [](R& c) { c.futureMarginPercent[1] = 50; }, [](const R& c) { return double(c.futureMarginPercent[1]); }, 100, 1},
    {"future 1 count - 10000", 1, 10000, 300, 200, -1,
     [](R& c) { c.futureCount[0] = 0; }, [](const R& c) { return double(c.futureCount[0]); }, -10000, 1},
    {"bond 1 expenses + 0.1", 1, 1, 230, 280, 1,
     [](R& c) { c.bondExpensesPercent[0] = 1; }, [](const R& c) { return c.bondExpensesPercent[0]; }, 1.1, 1},
    {"bond 2 amount 0 - 1 stays 0", 1, 1, 300, 320, -1,
     [](R& c) { c.bondAmount[1] = 0; }, [](const R& c) { return double(c.bondAmount[1]); }, 0, 1},
    {"bond 2 amount 9990 + 100 stops at 10000", 1, 100, 300, 320, 1,
     [](R& c) { c.bondAmount[1] = 9990; }, [](const R& c) { return double(c.bondAmount[1]); }, 10000, 1},
    // Under Final only the shares, the options and the FIXED / VARIABLE cells take clicks.
    {"Final: account unchanged", 0, 1000, 290, 350, 1,
     [](R& c) { c.accountAmount = 0; }, [](const R& c) { return double(c.accountAmount); }, 0, 0},
    {"Final: future count unchanged", 0, 1, 300, 200, 1,
     [](R& c) { c.futureCount[0] = 3; }, [](const R& c) { return double(c.futureCount[0]); }, 3, 0},
    {"Final: what-if volatility unchanged", 0, 1, 550, 290, 1,
     [](R& c) { c.whatIfVolatilityChange = 4; }, [](const R& c) { return double(c.whatIfVolatilityChange); }, 4, 0},
    {"Final: FIXED is set", 0, 1, 170, 343, 1,
     [](R& c) { c.accountRateFixed = false; }, [](const R& c) { return c.accountRateFixed ? 255.0 : 0.0; }, 255, 1},
    {"Final: VARIABLE is set", 0, 1, 170, 358, -1,
     [](R& c) { c.accountRateFixed = true; }, [](const R& c) { return c.accountRateFixed ? 255.0 : 0.0; }, 0, 1},
    // x = 200 lies in the per-cent column and the FIXED cell: both rows apply.
    {"x 200: FIXED and the rate together", 1, 1, 200, 345, 1,
     [](R& c) { c.accountRateFixed = false; c.accountRatePercent = 3; },
     [](const R& c) { return (c.accountRateFixed ? 255 : 0) + c.accountRatePercent; }, 255 + 4, 2},
    {"x 200 under Final: FIXED alone", 0, 1, 200, 345, 1,
     [](R& c) { c.accountRateFixed = false; c.accountRatePercent = 3; },
     [](const R& c) { return (c.accountRateFixed ? 255 : 0) + c.accountRatePercent; }, 255 + 3, 1},
    {"x 199: the FIXED cell alone", 1, 1, 199, 345, 1,
     [](R& c) { c.accountRateFixed = false; c.accountRatePercent = 3; },
     [](const R& c) { return (c.accountRateFixed ? 255 : 0) + c.accountRatePercent; }, 255 + 3, 1},
    {"x 201: the rate alone", 1, 1, 201, 345, 1,
     [](R& c) { c.accountRateFixed = false; c.accountRatePercent = 3; },
     [](const R& c) { return (c.accountRateFixed ? 255 : 0) + c.accountRatePercent; }, 4, 1},
    {"y 351, the border of FIXED and VARIABLE: the rate alone", 1, 1, 200, 351, 1,
     [](R& c) { c.accountRateFixed = true; c.accountRatePercent = 3; },
     [](const R& c) { return (c.accountRateFixed ? 255 : 0) + c.accountRatePercent; }, 255 + 4, 1},
    {"x 327 is outside the counts", 0, 1, 327, 20, 1,
     [](R& c) { c.shareCount = 7; }, [](const R& c) { return double(c.shareCount); }, 7, 0},
    {"y 34 is outside the shares", 0, 1, 290, 34, 1,
     [](R& c) { c.shareCount = 7; }, [](const R& c) { return double(c.shareCount); }, 7, 0},
};

TEST_F(CombinationScreenTest, FieldTableRows) {
  for (const FieldCase& k : cases) {
    // The expectations below do not stop the loop, so a failing row needs its note to be found
    // among the others.
    SCOPED_TRACE(k.note);
    // All rows share one fixture, so without this a figure changed by one row would leak into the
    // next.
    s->combination = CombinationRecord{};
    // Must follow the reset, which replaces the flags as well. The option, future and bond rows
    // need their position in use before they take a click.
    s->combination.positionInUse = {1, 1, 1, 1, 1, 1, 1};
    s->finalOrActual = k.mode == 1 ? Valuation::actual : Valuation::final;
    s->stepSize = k.step;
    // Has to run after the reset, which would wipe its figures, and before the click that works on
    // them.
    k.prepare(s->combination);
    EXPECT_EQ(applyCombinationClick(*s, test::clickAt(*s, k.x, k.y, k.direction)), k.rowsApplied);
    // Equal here means within a few units in the last place, which 0.2 + 0.1 against 0.3 needs, as
    // the binary sum is not exactly 0.3.
    EXPECT_DOUBLE_EQ(k.read(s->combination), k.expected);
  }
}

// What the screen draws and what it clicks come from one row: each figure (and cash
// line) starts inside the row's white box, and a click in the middle of the box is taken.
TEST_F(CombinationScreenTest, FiguresLieInTheirBoxesAndTheBoxesTakeClicks) {
  s->combination.positionInUse = {true, true, true, true, true, true, true};
  // Under Final most of the table ignores clicks, so the loop could not expect one from each row.
  s->finalOrActual = Valuation::actual;
  s->stepSize = 1;
  // Walks the screen's own table rather than a copy, so a row added there is tested without a
  // change here.
  for (const ComboFieldRow& row : combinationFieldTable()) {
    SCOPED_TRACE(testing::Message() << "box " << row.box.left << "," << row.box.top);
    // Edges count as inside. Only the starting point is tested, so a long figure could still run
    // past the right edge.
    EXPECT_TRUE(row.box.containsInclusive(row.x, row.y));
    if (row.cash) {
      EXPECT_TRUE(row.box.containsInclusive(row.x, row.cashY));
    }
    const int x = (row.box.left + row.box.right) / 2, y = (row.box.top + row.box.bottom) / 2;
    // At least one, not exactly one, because boxes may touch or overlap. The record is not reset
    // between rows, which does no harm: a figure already at its limit still counts as a taken
    // click.
    EXPECT_GE(applyCombinationClick(*s, clickAt(*s, x, y)), 1);
  }
}

TEST_F(CombinationScreenTest, PositionOutOfUseTakesNoClick) {
  // The order is options 1 to 3, futures 1 and 2, bonds 1 and 2, so this takes option 2, future 1
  // and bond 1 out of use.
  s->combination.positionInUse = {1, 0, 1, 0, 1, 0, 1};
  s->finalOrActual = Valuation::actual;
  s->stepSize = 1;
  // In turn: the count of option 2, the count and margin of future 1, and the amount and expenses
  // of bond 1. Both columns are tried where a position has two.
  for (const auto& [x, y] : {std::pair{290, 100}, std::pair{290, 200}, std::pair{230, 200}, std::pair{290, 280},
                             std::pair{230, 280}}) {
    EXPECT_EQ(applyCombinationClick(*s, test::clickAt(*s, x, y)), 0) << x << "," << y;
  }
  // The return value only reports rows applied, so the record is read as well to show that nothing
  // was written.
  EXPECT_EQ(s->combination.optionCount[1], 0);
  EXPECT_EQ(s->combination.futureCount[0], 0);
}

// A shorter-lived position added after the shortening reached its limit lowers it at
// the next refresh: a call of six months allows 26 weeks.
TEST_F(CombinationScreenTest, RefreshLowersTheShorteningToANewLimit) {
  valueOption(0);
  s->finalOrActual = Valuation::actual;
  s->combination.positionInUse = {1, 0, 0, 0, 0, 0, 0};
  // Written straight into the record, since a click would be held at the limit. At 5200 it lies
  // far above any limit a six-month call could give.
  s->combination.whatIfWeeks = 5200;
  s->combination.optionCount[0] = 1;
  refreshCombinationFields(*s);
  EXPECT_EQ(s->combination.maxWhatIfWeeks, 26);
  // Checked apart from the limit: a refresh that recomputed the limit without applying it would
  // leave 5200 here.
  EXPECT_EQ(s->combination.whatIfWeeks, 26);
  // The drawn figure must be the lowered one, so the refresh has to adjust the weeks before it
  // draws them.
  EXPECT_EQ(textAt(522, 340), "26");
}

}  // namespace
}  // namespace qv::test
