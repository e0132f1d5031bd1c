// The combination's checks, cash figures and valuations on small hand-made portfolios.
#include "engines/combination_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "combination_fixture.h"

namespace qv::test {
namespace {

constexpr Valuation kFinal = Valuation::final;
constexpr Valuation kActual = Valuation::actual;

// Option slot 0: a call at S = 1000, W = 40 (implied volatility 6 %, life 0.5002 years);
// future slot 0 at spot 1000; bond slot 0 the ten-year 7 % bond at 6 %.
struct CashRow {
  const char* note;
  Valuation mode;
  std::function<void(CombinationWorld&)> setup;
  std::function<double(const CombinationRecord&)> figure;
  double expected;
  double total;
  double costBasis;
};

TEST(CombinationCash, WorkedExamples) {
  const std::vector<CashRow> rows = {
      {"written option: -(-5 x 2 + 0.1)", kActual,
       [](CombinationWorld& w) {
         w.options[0].warrantPrice = 2;
         w.options[0].expensesPercent = 1;
         w.combination.optionCount[0] = -5;
       },
       [](const CombinationRecord& c) { return c.optionCash[0]; }, 9.9, 9.9, 9.9},
      {"option expenses raised to the minimum 5", kFinal,
       [](CombinationWorld& w) {
         w.options[0].warrantPrice = 2;
         w.options[0].expensesPercent = 1;
         w.options[0].expensesMinimum = 5;
         w.combination.optionCount[0] = 3;
       },
       [](const CombinationRecord& c) { return c.optionExpenses[0]; }, 5, -11, -11},
      {"option expenses 1 % of 10 x 2 plus fixed 3", kFinal,
       [](CombinationWorld& w) {
         w.options[0].warrantPrice = 2;
         w.options[0].expensesPercent = 1;
         w.options[0].expensesFixed = 3;
         w.combination.optionCount[0] = 10;
       },
       [](const CombinationRecord& c) { return c.optionCash[0]; }, -23.2, -23.2, -23.2},
      {"option count 0: no cash although expenses are fixed", kFinal,
       [](CombinationWorld& w) { w.options[0].expensesFixed = 3; },
       [](const CombinationRecord& c) { return c.optionCash[0]; }, 0, 0, 0},
      {"one bought future at 1000, margin 10 %: cash -100, cost -1000", kActual,
       [](CombinationWorld& w) {
         w.futures[0].futurePrice = 1000;
         w.combination.futureCount[0] = 1;
         w.combination.futureMarginPercent[0] = 10;
       },
       [](const CombinationRecord& c) { return c.futureCost[0]; }, -1000, -100, -1000},
      {"two sold futures, expenses 0.5 %: margin on |n|, cost positive", kActual,
       [](CombinationWorld& w) {
         w.futures[0].futurePrice = 1000;
         w.futures[0].expensesPercent = 0.5;
         w.combination.futureCount[0] = -2;
         w.combination.futureMarginPercent[0] = 10;
       },
       [](const CombinationRecord& c) { return c.futureCash[0]; }, -210, -210, 1990},
      {"future count 0: no cash and no cost, expenses still 10", kActual,
       [](CombinationWorld& w) { w.futures[0].expensesFixed = 10; },
       [](const CombinationRecord& c) { return c.futureExpenses[0]; }, 10, 0, 0},
      {"deposit of 1000 lowers the total", kActual,
       [](CombinationWorld& w) { w.combination.accountAmount = 1000; },
       [](const CombinationRecord& c) { return c.totalCashInvestment; }, -1000, -1000, -1000},
      {"credit of 1000 raises the total", kActual,
       [](CombinationWorld& w) { w.combination.accountAmount = -1000; },
       [](const CombinationRecord& c) { return c.totalCashInvestment; }, 1000, 1000, 1000},
      {"under Final futures, bonds and the account are out", kFinal,
       [](CombinationWorld& w) {
         w.combination.futureCount[0] = 1;
         w.combination.futureMarginPercent[0] = 10;
         w.combination.bondAmount[0] = 5;
         w.combination.accountAmount = 1000;
       },
       [](const CombinationRecord& c) { return c.costBasis; }, 0, 0, 0},
      {"100 shares at 1000 with 1 % expenses", kFinal,
       [](CombinationWorld& w) {
         w.combination.shareCount = 100;
         w.combination.shareExpensesPercent = 1;
       },
       [](const CombinationRecord& c) { return c.shareCash; }, -101000, -101000, -101000},
      {"10 bonds at 95 with 2 % expenses", kActual,
       [](CombinationWorld& w) {
         w.bonds[0].bondPrice = 95;
         w.combination.bondAmount[0] = 10;
         w.combination.bondExpensesPercent[0] = 2;
       },
       [](const CombinationRecord& c) { return c.bondCash[0]; }, -969, -969, -969},
  };
  for (const CashRow& row : rows) {
    SCOPED_TRACE(row.note);
    CombinationWorld w;
    w.setCall(0, 1000, 1000, 40);
    w.setFuture(0, 1000);
    w.setBond(0);
    row.setup(w);
    const CombinationContext ctx = w.context(row.mode);
    w.check(ctx);
    w.cash(ctx);
    EXPECT_NEAR(row.figure(w.combination), row.expected, 1e-9);
    EXPECT_NEAR(w.combination.totalCashInvestment, row.total, 1e-9);
    EXPECT_NEAR(w.combination.costBasis, row.costBasis, 1e-9);
  }
}

struct CheckRow {
  const char* note;
  Valuation mode;
  std::function<void(CombinationWorld&)> setup;
  std::array<int, 7> inUse;
  int position;  // the position whose faults are compared
  PositionFault fault;
};

TEST(CombinationChecks, PositionsInUseAndTheirFaults) {
  const std::vector<CheckRow> rows = {
      {"everything matches", kActual, [](CombinationWorld&) {}, {1, 1, 1, 1, 1, 1, 1}, 1, {}},
      {"Final: futures and bonds out and not checked", kFinal,
       [](CombinationWorld& w) { w.futures[0].spotPrice = 500; }, {1, 1, 1, 0, 0, 0, 0}, 3,
       {}},
      {"option price 1000.04 rounds to S", kActual,
       [](CombinationWorld& w) { w.options[1].underlyingPrice = 1000.04; },
       {1, 1, 1, 1, 1, 1, 1}, 1, {}},
      {"option price 1000.06 rounds to 1000.1", kActual,
       [](CombinationWorld& w) { w.options[1].underlyingPrice = 1000.06; },
       {1, 0, 1, 1, 1, 1, 1}, 1, {true, false, false}},
      {"dividend 0.004 rounds to slot 0's 0.00", kActual,
       [](CombinationWorld& w) { w.options[2].dividend = 0.004; }, {1, 1, 1, 1, 1, 1, 1}, 2,
       {}},
      {"dividend 0.006 rounds to 0.01", kActual,
       [](CombinationWorld& w) { w.options[2].dividend = 0.006; }, {1, 1, 0, 1, 1, 1, 1}, 2,
       {false, true, false}},
      {"option without life, price also wrong: both messages", kFinal,
       [](CombinationWorld& w) {
         w.options[2].remainingLife = 0;
         w.options[2].underlyingPrice = 900;
       },
       {1, 1, 0, 0, 0, 0, 0}, 2, {true, false, true}},
      {"future spot 999.94 rounds to 999.9", kActual,
       [](CombinationWorld& w) { w.futures[1].spotPrice = 999.94; }, {1, 1, 1, 1, 0, 1, 1}, 4,
       {true, false, false}},
      {"future whose life used is 0", kActual,
       [](CombinationWorld& w) { w.futures[0].lifeUsed = 0; }, {1, 1, 1, 0, 1, 1, 1}, 3,
       {false, false, true}},
      {"bond whose life used is 0", kActual,
       [](CombinationWorld& w) { w.bonds[1].lifeUsed = 0; }, {1, 1, 1, 1, 1, 1, 0}, 6,
       {false, false, true}},
  };
  for (const CheckRow& row : rows) {
    SCOPED_TRACE(row.note);
    CombinationWorld w;
    for (int j = 0; j < 3; ++j) w.setCall(j, 1000, 1000, 40);
    for (int k = 0; k < 2; ++k) w.setFuture(k, 1000);
    for (int b = 0; b < 2; ++b) w.setBond(b);
    row.setup(w);
    const PositionFaults faults = w.check(w.context(row.mode));
    for (int p = 0; p < kCombinationPositions; ++p)
      EXPECT_EQ(w.combination.positionInUse[p], row.inUse[p]) << "position " << p;
    EXPECT_EQ(faults[row.position].wrongUnderlyingPrice, row.fault.wrongUnderlyingPrice);
    EXPECT_EQ(faults[row.position].wrongDividend, row.fault.wrongDividend);
    EXPECT_EQ(faults[row.position].noRemainingLife, row.fault.noRemainingLife);
  }
}

TEST(CombinationCash, LargestShorteningFollowsTheShortestHeldPosition) {
  struct Row {
    const char* note;
    std::function<void(CombinationWorld&)> setup;
    int maxWeeks;
  };
  const std::vector<Row> rows = {
      {"nothing held: 100 years", [](CombinationWorld&) {}, 5200},
      {"a held option of 0.5002 years", [](CombinationWorld& w) { w.combination.optionCount[0] = 1; },
       26},
      {"a held future of 0.5002 years",
       [](CombinationWorld& w) { w.combination.futureCount[0] = -1; }, 26},
      {"a bond counts with its life used (shortened to 2 years)",
       [](CombinationWorld& w) {
         w.bonds[0].lifeUsed = 2;
         w.combination.bondAmount[0] = 1;
       },
       104},
      {"an option out of use does not count",
       [](CombinationWorld& w) {
         w.options[1].underlyingPrice = 1200;
         w.options[1].remainingLife = 0.1;
         w.combination.optionCount[1] = 1;
       },
       5200},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    CombinationWorld w;
    w.setCall(0, 1000, 1000, 40);
    w.options[1] = w.options[0];
    w.setFuture(0, 1000);
    w.setBond(0);
    row.setup(w);
    w.combination.whatIfWeeks = 6000;
    const CombinationContext ctx = w.context(kActual);
    w.check(ctx);
    w.cash(ctx);
    EXPECT_EQ(w.combination.maxWhatIfWeeks, row.maxWeeks);
    EXPECT_EQ(w.combination.whatIfWeeks, row.maxWeeks);
  }
}

TEST(CombinationValuation, FinalValuesOptionsAtMaturity) {
  CombinationWorld w;
  w.setCall(0, 1000, 1000, 40);
  w.setCall(1, 1000, 1000, 40, 3);  // European put, count 0: valued but adds nothing
  w.setFuture(0, 1000);
  CombinationRecord& c = w.combination;
  c.shareCount = 10;
  c.optionCount[0] = 2;
  c.futureCount[0] = 5;  // out of every sum under Final
  c.accountAmount = 1000;
  CombinationContext ctx = w.context(kFinal);
  w.go(ctx);

  EXPECT_EQ(c.priceStep, 10);
  EXPECT_EQ(c.whatIfComputed, 0);
  for (int i : {0, 50, 99, 100, 101, 150, 200}) {
    const double x = i * 10.0;
    EXPECT_DOUBLE_EQ(c.combinationValues[i], 10 * x + 2 * std::max(x - 1000, 0.0)) << i;
  }
  EXPECT_EQ(w.options[1].volatilityGiven, 1);
  EXPECT_EQ(w.options[1].valueTable[50], 5000);  // (1000 - 500) x 10: intrinsic
  EXPECT_DOUBLE_EQ(c.maxAbsValue, c.combinationValues[1000]);
}

TEST(CombinationValuation, ActualNetProfitAtTodaysPriceIsMinusTheExpenses) {
  CombinationWorld w;
  w.setCall(0, 1000, 1000, 40);
  w.setFuture(0, 1000);
  w.setBond(0);
  CombinationRecord& c = w.combination;
  c.shareCount = 10;
  c.optionCount[0] = 2;
  c.futureCount[0] = -3;
  c.futureMarginPercent[0] = 15;
  c.bondAmount[0] = 2;
  c.accountAmount = 500;
  CombinationContext ctx = w.context(kActual);
  w.go(ctx);
  w.cash(ctx);
  // Row 100 stands for S = 1000: the option's row is W x 10, the future's its price x 10
  // rounded, the bond at its price and the account at its amount, all paid for in full.
  EXPECT_NEAR(c.combinationValues[100] + c.costBasis, 0.0, 3 * 0.05 + 1e-9);

  w.options[0].expensesFixed = 7;
  w.bonds[0].bondPrice = 100;  // bought at 100, valued at 100
  c.shareExpensesPercent = 1;
  w.go(ctx);
  w.cash(ctx);
  EXPECT_NEAR(c.combinationValues[100] + c.costBasis, -7 - 100.0, 3 * 0.05 + 1e-9);
}

TEST(CombinationValuation, ActualLeavesAnOptionWithCountZeroAlone) {
  CombinationWorld w;
  w.setCall(0, 1000, 1000, 40);
  w.setCall(1, 1000, 900, 120);
  w.options[1].valueTable[3] = 4242;  // marks the table as not rebuilt
  w.combination.optionCount[0] = 1;
  CombinationContext ctx = w.context(kActual);
  w.go(ctx);
  EXPECT_EQ(w.options[1].valueTable[3], 4242);
  EXPECT_EQ(w.combination.positionInUse[1], 1);
}

TEST(CombinationValuation, GridStepComesFromTheUnderlyingPrice) {
  struct Row {
    double S;
    int step;
  };
  for (const Row row : {Row{100, 1}, Row{164.9, 1}, Row{165, 10}, Row{4000, 10}}) {
    SCOPED_TRACE(row.S);
    CombinationWorld w;
    w.options[0].underlyingPrice = row.S;  // never valued: not in use
    w.combination.shareCount = 3;
    CombinationContext ctx = w.context(kActual);
    w.go(ctx);
    EXPECT_EQ(w.combination.positionInUse[0], 0);
    EXPECT_EQ(w.combination.priceStep, row.step);
    EXPECT_DOUBLE_EQ(w.combination.combinationValues[250], 3.0 * 250 * row.step);
  }
}

// The options' price and a future's spot price agree to 0.1 but lie on either side of
// 165, so the future's table stands on the other grid. Every row must still hold the
// future at the row's own price: (1 + g) x price, g the carry over the future's life.
TEST(CombinationValuation, MixedGridsReadTheFutureAtEachRowsPrice) {
  struct Row {
    double S, spot;
    int step;
  };
  for (const Row row : {Row{164.96, 165.04, 1}, Row{165.04, 164.96, 10}}) {
    SCOPED_TRACE(row.S);
    CombinationWorld w;
    w.setCall(0, row.S, 160, 10);
    const FutureRecord& f = w.setFuture(0, row.spot);
    ASSERT_NE(f.futureSpotStep, row.step);
    CombinationRecord& c = w.combination;
    c.futureCount[0] = 3;
    CombinationContext ctx = w.context(kActual);
    w.go(ctx);
    ASSERT_EQ(c.positionInUse[3], 1);
    ASSERT_EQ(c.priceStep, row.step);
    const double perUnit = 1.029576163;  // 1.06 ^ (182.58 / 365), by hand
    for (int i = 0; i <= 1000; ++i) {
      const double x = static_cast<double>(i) * row.step;
      const double tolerance = 3 * 0.05 * std::max(1.0, x / 1000) + 1e-9;
      ASSERT_NEAR(c.combinationValues[i], 3 * perUnit * x, tolerance) << "row " << i;
    }
  }
}

// An option on the other grid is read at the row's price between its own rows; one
// whose grid ends below the prices the table shows continues along its last slope.
TEST(CombinationValuation, MixedGridsReadOptionsAtEachRowsPrice) {
  CombinationWorld w;
  w.setCall(0, 164.96, 160, 10);
  const OptionRecord& other = w.setCall(1, 165.04, 160, 10);
  ASSERT_EQ(other.priceStep, 10);
  w.combination.optionCount[1] = 4;
  CombinationContext ctx = w.context(kActual);
  w.go(ctx);
  ASSERT_EQ(w.combination.positionInUse[1], 1);
  // The call at 165.04 (K 160, W 10) on its grid of 10, by a separate Python valuation:
  // implied volatility 0 % (0.5 % used), calibration factor 1.05455, rows 16, 17, 18, 25
  // and 26 (prices 160 ... 260) of 52, 147, 242, 906 and 1000, rows up to 11 zero. At
  // 0.5 % every d lies beyond the table's reach, so the table's fine detail plays no part;
  // the nearest raw row (1000.479) stays 0.02 off a rounding half. Four calls: 4 x row / 10
  // on the other grid's prices, the mean of two rows halfway between them.
  struct Read {
    int row;
    double value;
  };
  const Read reads[] = {{10, 0},     {15, 0},     {100, 0},    {105, 0},    {160, 20.8},
                        {165, 39.8}, {170, 58.8}, {175, 77.8}, {250, 362.4}, {255, 381.2}};
  for (const Read& r : reads) EXPECT_NEAR(w.combination.combinationValues[r.row], r.value, 1e-9) << r.row;

  // S = 300.04 shows rows up to 100 (price 1000); the call at 299.96 has rows up to 50.
  CombinationWorld v;
  v.setCall(0, 300.04, 300, 20);
  const OptionRecord& shortGrid = v.setCall(1, 299.96, 300, 20);
  ASSERT_EQ(shortGrid.rowCount, 50);
  OptionRecord reference = shortGrid;
  reference.underlyingPrice = 300.04;
  storeOptionTable(reference, valueOption(optionInputs(reference, false, 70 / 1000.0),
                                          sharedNormalTable(), v.today));
  ASSERT_EQ(reference.rowCount, 100);
  v.combination.optionCount[1] = 1;
  CombinationContext vctx = v.context(kActual);
  v.go(vctx);
  // Within 0.5 % of the same call valued on the longer grid (the last slope is a little
  // below the deep in-the-money slope of 1); left at 0 it would be off by all of it.
  for (int i = 51; i <= 100; ++i) {
    const double expected = reference.valueTable[i] / 10.0;
    EXPECT_NEAR(v.combination.combinationValues[i], expected, 0.005 * expected) << i;
  }
  EXPECT_EQ(v.combination.combinationValues[101], 0.0);
}

TEST(CombinationWhatIf, AccountInterest) {
  struct Row {
    const char* note;
    std::int32_t amount;
    bool fixed;
    double rateChange;
    std::int16_t weeks;
    double endValue;
  };
  const std::vector<Row> rows = {
      {"deposit, fixed 5 %, 52 weeks", 1000, true, 2, 52, 1050},
      {"deposit, variable: mean of 5 % and 7 %", 1000, false, 2, 52, 1060},
      {"credit, fixed 5 %, 104 weeks", -1000, true, 0, 104, -1102.5},
      {"no shortening: the amount", 1000, true, 2, 0, 1000},
      {"no amount", 0, true, 2, 52, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    CombinationWorld w;
    w.setCall(0, 1000, 1000, 40);
    CombinationRecord& c = w.combination;
    c.accountAmount = row.amount;
    c.accountRatePercent = 5;
    c.accountRateFixed = row.fixed;
    c.whatIfRateChange = row.rateChange;
    c.whatIfWeeks = row.weeks;
    CombinationContext ctx = w.context(kActual);
    w.check(ctx);
    w.cash(ctx);
    w.whatIf(ctx);
    EXPECT_EQ(c.whatIfComputed, 1);
    EXPECT_NEAR(c.accountEndValue, row.endValue, 1e-9);
    // Net effect on every row: interest earned or paid.
    EXPECT_NEAR(c.combinationValues[7] + c.costBasis, row.endValue - row.amount, 1e-9);
  }
}

// Hand values for the ten-year 7 % bond at 6 %: fair value 107.36009 over ten years,
// 107.08496 over 9.5 and 106.20979 over 8 (plus 14 of coupons and 0.42 of interest on
// them), 168.62201 at 0.1 %.
TEST(CombinationWhatIf, BondEndValue) {
  struct Row {
    const char* note;
    std::int16_t weeks;
    double rateChange;
    double endValue;
  };
  const std::vector<Row> rows = {
      {"no shortening: fair value, not the price", 0, 0, 107.36008705},
      {"26 weeks: half a coupon accrued", 26, 0, 107.08495651 + 3.5},
      {"104 weeks: coupons with interest on interest", 104, 0, 120.62979381},
      {"a rate driven below 0.001 uses 0.001", 0, -30, 168.62201308},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    CombinationWorld w;
    w.setCall(0, 1000, 1000, 40);
    w.setBond(0);
    w.bonds[0].bondPrice = 95;
    w.setBond(1);
    w.bonds[1].lifeUsed = 0;  // out of use: still gets its end value, not summed
    CombinationRecord& c = w.combination;
    c.bondAmount = {2, 1};
    c.whatIfRateChange = row.rateChange;
    c.whatIfWeeks = row.weeks;
    CombinationContext ctx = w.context(kActual);
    w.check(ctx);
    w.whatIf(ctx);
    EXPECT_NEAR(c.bondEndValue[0], row.endValue, 1e-6);
    EXPECT_NEAR(c.bondEndValue[1], row.endValue, 1e-6);
    EXPECT_NEAR(c.combinationValues[0], 2 * row.endValue, 1e-6);
  }
}

// Two futures bought at spot 1000 and 6 % (life 182.58 / 365 = 0.500219 years), nothing
// else held: every row is 2 x the future's row / 10, the row 10 x x x (1 + r) ^ T rounded
// halves to even. Figures by python3, cost of carry with r = 6 % + the change and T the
// life less weeks / 52; the rows at spot 500, 1000 and 2000.
TEST(CombinationWhatIf, FutureFollowsTheRateChange) {
  struct Row {
    const char* note;
    double rateChange;
    std::int16_t weeks;
    double at500, at1000, at2000;
  };
  const std::vector<Row> rows = {
      {"no change: the full valuation, 1.06 ^ 0.500219", 0, 0, 1029.6, 2059.2, 4118.4},
      {"+1.5 points: 7.5 %, not 150 %", 1.5, 0, 1036.8, 2073.6, 4147.4},
      {"-2 points over the life less 13 weeks: 1.04 ^ 0.250219", -2, 13, 1009.8, 2019.8, 4039.4},
      {"+1.5 points with 0.000219 years left: the spot price", 1.5, 26, 1000.0, 2000.0, 4000.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    CombinationWorld w;
    w.setCall(0, 1000, 1000, 40);
    const double fullLifePrice = w.setFuture(0, 1000).futurePrice;
    CombinationRecord& c = w.combination;
    c.futureCount[0] = 2;
    CombinationContext ctx = w.context(kActual);
    w.go(ctx);
    w.cash(ctx);
    c.whatIfRateChange = row.rateChange;
    c.whatIfWeeks = row.weeks;
    w.whatIf(ctx);
    ASSERT_EQ(c.positionInUse[3], 1);
    EXPECT_NEAR(c.combinationValues[50], row.at500, 1e-9);
    EXPECT_NEAR(c.combinationValues[100], row.at1000, 1e-9);
    EXPECT_NEAR(c.combinationValues[200], row.at2000, 1e-9);
    // The what-if rebuilds the table only: the price paid stays the full-life price.
    EXPECT_EQ(w.futures[0].futurePrice, fullLifePrice);
  }
}

TEST(CombinationWhatIf, OptionVolatilityAndRateFloors) {
  struct Row {
    std::int16_t volChange;
    double rateChange;
    std::int32_t volatilityPercent, rateTenths;
  };
  for (const Row row : {Row{5, 1, 11, 80}, Row{-5, -5.5, 1, 15}, Row{-6, -6.9, 0, 1},
                        Row{-50, -30, 0, 1}}) {
    SCOPED_TRACE(row.volChange);
    CombinationWorld w;
    w.setCall(0, 1000, 1000, 40);  // implied volatility 6 %, rate 7 %
    ASSERT_EQ(w.options[0].impliedVolatility, 6);
    w.combination.optionCount[0] = 1;
    w.combination.whatIfVolatilityChange = row.volChange;
    w.combination.whatIfRateChange = row.rateChange;
    CombinationContext ctx = w.context(kActual);
    w.check(ctx);
    w.whatIf(ctx);
    EXPECT_EQ(w.lastOption.volatilityPercent, row.volatilityPercent);
    EXPECT_EQ(w.lastOption.rate, row.rateTenths / 1000.0);
    EXPECT_EQ(w.options[0].volatilityGiven, 1);
  }
}

// A what-if that runs a future out of life drops it at the next check; the next Actual
// valuation gives it its life back, and leaving the screen revalues exactly the future
// slots the combination changed.
TEST(CombinationLeaving, RevaluesExactlyTheChangedFutures) {
  CombinationWorld w;
  w.setCall(0, 1000, 1000, 40);
  FutureRecord& held = w.setFuture(0, 1000);
  held.remainingLife = held.lifeUsed = 0.5;  // 26 weeks exactly
  FutureRecord& idle = w.setFuture(1, 1000);
  idle.valueTable[3] = 4242;  // marks the table as not rebuilt
  FutureRecord fullLife = held;
  storeFutureValuation(fullLife, valueFuture(futureInputs(fullLife, fullLife.interestRate)));

  CombinationRecord& c = w.combination;
  c.optionCount[0] = 1;
  c.futureCount[0] = 2;
  CombinationContext ctx = w.context(kActual);
  w.go(ctx);
  w.cash(ctx);
  ASSERT_EQ(c.maxWhatIfWeeks, 26);
  c.whatIfWeeks = 26;
  w.whatIf(ctx);
  EXPECT_EQ(held.lifeUsed, 0.0);
  EXPECT_EQ(held.shortenedLife, 1);
  EXPECT_EQ(held.valueTable[100], 10000);  // at settlement the future is the spot

  const PositionFaults faults = w.check(ctx);
  EXPECT_TRUE(faults[3].noRemainingLife);
  EXPECT_EQ(c.positionInUse[3], 0);

  // Under Final the futures are out of use; leaving must still restore the held one.
  CombinationContext finalCtx = w.context(kFinal);
  w.go(finalCtx);
  w.leave(finalCtx);
  EXPECT_EQ(held.shortenedLife, 0);
  EXPECT_EQ(held.lifeUsed, 0.5);
  EXPECT_EQ(held.valueTable, fullLife.valueTable);
  EXPECT_EQ(idle.valueTable[3], 4242);
  EXPECT_EQ(c.futureSlotChanged[0], 0);
  EXPECT_EQ(w.options[0].volatilityGiven, 0);
  EXPECT_EQ(w.options[0].valueTable[100], 400);  // actual again: W x 10 at S
}

TEST(CombinationValuation, ActualGivesMatchingFuturesTheirLifeBack) {
  CombinationWorld w;
  w.setCall(0, 1000, 1000, 40);
  FutureRecord& dropped = w.setFuture(0, 1000);
  dropped.remainingLife = 0.5;
  dropped.lifeUsed = 0;
  dropped.shortenedLife = 1;
  FutureRecord& other = w.setFuture(1, 900);  // another underlying: left as it is
  other.lifeUsed = 0.1;
  other.shortenedLife = 1;
  CombinationRecord& c = w.combination;
  c.futureCount = {1, 1};
  CombinationContext ctx = w.context(kActual);
  w.check(ctx);
  ASSERT_EQ(c.positionInUse[3], 0);

  w.go(ctx);
  EXPECT_EQ(c.positionInUse[3], 1);
  EXPECT_EQ(dropped.lifeUsed, 0.5);
  EXPECT_EQ(dropped.shortenedLife, 0);
  EXPECT_NEAR(c.combinationValues[100], dropped.futurePrice, 0.05);
  EXPECT_EQ(other.lifeUsed, 0.1);
  EXPECT_EQ(other.shortenedLife, 1);
  EXPECT_EQ(c.futureSlotChanged[1], 0);
}

TEST(CombinationWhatIf, RestoreClearsTheSettingsAndRevalues) {
  CombinationWorld w;
  w.setCall(0, 1000, 1000, 40);
  w.setFuture(0, 1000);
  CombinationRecord& c = w.combination;
  c.optionCount[0] = 1;
  c.futureCount[0] = 1;
  CombinationContext ctx = w.context(kActual);
  w.go(ctx);
  const auto actualValues = c.combinationValues;
  c.whatIfVolatilityChange = 10;
  c.whatIfRateChange = 2.5;
  c.whatIfWeeks = 10;
  w.whatIf(ctx);
  ASSERT_NE(c.combinationValues, actualValues);

  w.restore(ctx);
  EXPECT_EQ(c.whatIfVolatilityChange, 0);
  EXPECT_EQ(c.whatIfRateChange, 0);
  EXPECT_EQ(c.whatIfWeeks, 0);
  EXPECT_EQ(c.whatIfComputed, 0);
  EXPECT_EQ(w.futures[0].shortenedLife, 0);
  EXPECT_EQ(w.futures[1].lifeUsed, w.futures[1].remainingLife);
  EXPECT_EQ(c.combinationValues, actualValues);
}

// Bond 1 valued at a 30 % market rate over `life` years, beside the call of slot 1.
void setLongBond(CombinationWorld& w, double redemption, double coupon, double life) {
  w.setCall(0, 1000, 1000, 40);
  BondRecord& b = w.bonds[0];
  b.redemption = redemption;
  b.couponPerYear = coupon;
  b.bondComputeMode = BondCompute::fairValue;
  b.marketRate = 0.3;
  b.remainingLife = b.lifeUsed = life;
}

// A coupon of 9999 on a redemption of 1, reinvested over 100 years, overflows a double;
// the bond's end value is held at the value limit and every row stays finite.
TEST(CombinationWhatIf, HugeCouponIncomeStaysFinite) {
  CombinationWorld w;
  setLongBond(w, 1, 9999, 175);
  CombinationRecord& c = w.combination;
  c.bondAmount[0] = 10000;
  c.shareCount = 100000;
  c.whatIfWeeks = 5200;
  c.whatIfRateChange = 30;
  CombinationContext ctx = w.context(kActual);
  w.check(ctx);
  w.whatIf(ctx);
  EXPECT_TRUE(std::isfinite(c.bondEndValue[0]));
  EXPECT_GT(c.bondEndValue[0], 1e200);
  for (double v : c.combinationValues) ASSERT_TRUE(std::isfinite(v));
  EXPECT_TRUE(std::isfinite(c.maxAbsValue));
}

// A bond priced by hand far beyond any field's range, 10000 of it: the rows it takes past
// the value limit are held at it, those it leaves below keep their sum.
TEST(CombinationValuation, RowsBeyondTheValueLimitAreHeldAtIt) {
  struct Row {
    double bondPrice;
    double expected;  // every row and maxAbsValue
  };
  for (const Row row : {Row{2e296, 1e300}, Row{-2e296, -1e300}, Row{5e295, 5e299}}) {
    SCOPED_TRACE(row.bondPrice);
    CombinationWorld w;
    w.setBond(0).bondPrice = row.bondPrice;
    CombinationRecord& c = w.combination;
    c.bondAmount[0] = 10000;
    c.shareCount = 100;
    CombinationContext ctx = w.context(kActual);
    w.go(ctx);
    ASSERT_EQ(c.positionInUse[5], 1);
    for (double v : c.combinationValues) ASSERT_DOUBLE_EQ(v, row.expected);
    EXPECT_DOUBLE_EQ(c.maxAbsValue, std::abs(row.expected));
  }
}

// A life far beyond any maturity date (2000 years, set by hand) at 30 % + 30 points:
// 1.6 ^ 2000 overflows a double. The bond is then worth its coupons for ever, the
// perpetual annuity coupon / rate = 7 / 0.6, and its redemption nothing.
TEST(CombinationWhatIf, OverflowingGrowthGivesThePerpetualAnnuity) {
  CombinationWorld w;
  setLongBond(w, 100, 7, 2000);
  CombinationRecord& c = w.combination;
  c.bondAmount[0] = 1;
  c.whatIfRateChange = 30;
  CombinationContext ctx = w.context(kActual);
  w.check(ctx);
  w.whatIf(ctx);
  EXPECT_NEAR(c.bondEndValue[0], 7 / 0.6, 1e-9);
}

// Final values the options in given mode with a shortening of 10000 weeks, at the rate
// and volatility of the program's last option valuation. Only a life beyond 192 years
// keeps something of it, and then the table depends on that last rate and volatility.
TEST(CombinationFinal, ALifeBeyondTheShorteningUsesTheLastOptionValuation) {
  CombinationWorld w;
  w.today = Today{dayNumber(1, 1), 1990};
  OptionRecord& o = w.setCall(0, 1000, 1000, 40);
  o.maturityYear = 2200;  // about 210 years
  w.valueActual(0);
  ASSERT_GT(o.remainingLife, 10000 / 52.0 + 10);
  w.combination.optionCount[0] = 1;

  // The call valued at 9 % and 30 % last, then at 2 % and 10 %: two different tables.
  std::int32_t rows[2] = {};
  const LastOptionValuation last[2] = {{0.09, 30}, {0.02, 10}};
  for (int n = 0; n < 2; ++n) {
    w.lastOption = last[n];
    CombinationContext ctx = w.context(kFinal);
    w.go(ctx);
    ASSERT_EQ(w.combination.positionInUse[0], 1);
    OptionInputs in = optionInputs(o, true, last[n].rate);
    in.volatilityPercent = last[n].volatilityPercent;
    in.shorteningWeeks = 10000;
    EXPECT_EQ(o.valueTable, valueOption(in, sharedNormalTable(), w.today).valueTable);
    rows[n] = o.valueTable[100];
  }
  EXPECT_GT(rows[0], rows[1]);
}

}  // namespace
}  // namespace qv::test
