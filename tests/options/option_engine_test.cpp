// The option engine on the worked examples, its grids, modes and guards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engines/option_engine.h"
#include "support/option_run.h"

namespace qv {
namespace {

constexpr std::int16_t kYear = 2024;

class OptionEngineTest : public ::testing::Test {
 protected:
  void SetUp() override { buildNormalTable(table); }

  // The call of the worked example: S = K = 1000, W = 40, a = 1, 7 %, maturity 15 Dec,
  // today 15 June of the same year.
  static OptionRecord exampleCall() {
    OptionRecord r;
    r.optionType = OptionType::call;
    r.underlyingPrice = 1000;
    r.warrantPrice = 40;
    r.strikePrice = 1000;
    r.assetsPerWarrant = 1;
    r.maturityDay = 15;
    r.maturityMonth = 12;
    r.maturityYear = kYear;
    return r;
  }

  void valueImplied(OptionRecord& r, std::int32_t rateTenths = 70) {
    r.volatilityGiven = 0;
    state.rateTenths = rateTenths;
    state.shorteningWeeks = 0;
    valueOption(r, state, table, today);
  }

  void valueGiven(OptionRecord& r, std::int32_t volatility, std::int32_t rateTenths = 70,
                  std::int16_t weeks = 0) {
    r.volatilityGiven = 1;
    state.volatilityPercent = volatility;
    state.rateTenths = rateTenths;
    state.shorteningWeeks = weeks;
    valueOption(r, state, table, today);
  }

  NormalTable table;
  OptionRun state;
  Today today{dayNumber(15, 6), kYear};
};

TEST_F(OptionEngineTest, WorkedCallExample) {
  OptionRecord r = exampleCall();
  valueImplied(r);

  EXPECT_DOUBLE_EQ(r.remainingLife, 0.5002191780821919);  // (349.73 - 167.15) / 365
  EXPECT_EQ(r.rowCount, 200);
  EXPECT_EQ(r.priceStep, 10);
  EXPECT_EQ(state.priceStep, 10);
  EXPECT_EQ(state.volatilityPercent, 6);  // reached at n = 7, continues with 0.065
  EXPECT_NEAR(state.calibrationFactor, 1.00554, 5e-6);
  const std::int32_t rows[] = {108, 149, 199, 258, 325, 400, 481, 567, 657, 750, 846};
  for (int i = 0; i < 11; ++i) EXPECT_EQ(r.valueTable[95 + i], rows[i]) << "row " << 95 + i;
  EXPECT_EQ(optionCurrentRow(r), 100);
  // Delta, vega and theta of the worked example, confirmed by a separate Black-Scholes in
  // Python (tools/check_figures/expected_figures.py, which also gives the figures of the
  // other engine and what-if tests that cite "a separate valuation"): it builds its own N table (exact Phi at the points 0.01 apart, raised
  // by 44 to 100 units of 1e-8 as the stored constants are, linear in between, read at the
  // rounded 0.001), searches the volatility on the same 1 % grid and gives delta 0.78 (rows
  // 481 and 325), vega 2.12408 and theta -0.182934 per day. Across the 44 ... 100 offsets
  // these move by less than 2e-6; the tolerances cover the worked example's four digits.
  EXPECT_DOUBLE_EQ(optionDelta(r), 0.78);
  EXPECT_NEAR(state.resultVega, 2.1241, 2e-4);
  EXPECT_NEAR(state.resultTheta, -0.18293, 2e-5);
  EXPECT_DOUBLE_EQ(state.resultIntrinsicLessPrice, -40);
  EXPECT_NEAR(state.resultLossPerYear, -79.965, 5e-4);
  EXPECT_NEAR(state.resultYearlyAmount, -12.765, 5e-4);  // interest 960 x 0.07 = 67.2
  EXPECT_NEAR(state.resultYearlyYield, -0.012765, 5e-7);
  EXPECT_DOUBLE_EQ(state.lifeUsed, r.remainingLife);
  EXPECT_EQ(r.valueTable[0], r.valueTable[1]);
}

// The implied volatility's table gives back the market price at the current price.
TEST_F(OptionEngineTest, ImpliedTableReproducesMarketPriceAtCurrentPrice) {
  struct Case {
    std::uint8_t type;
    double s, k, w, a, dividend;
    const char* what;
  };
  const Case cases[] = {
      {2, 1000, 1000, 40, 1, 0, "worked call"},
      {2, 8000, 8000, 320, 1, 0, "the benchmark's large call, 1000 rows"},
      {2, 150, 140, 2.5, 10, 0, "step 1 grid, ratio 10"},
      {1, 500, 550, 6.2, 0.1, 0, "American put in the money"},
      {3, 2500, 2400, 9, 0.1, 30, "European put with a dividend"},
      {2, 3000, 3600, 12.3, 0.5, 60, "call out of the money with a dividend"},
      {2, 1000, 1000, 990, 1, 0, "priced beyond 200 % volatility"},
  };
  for (const Case& c : cases) {
    OptionRecord r = exampleCall();
    r.optionType = static_cast<OptionType>(c.type);
    r.underlyingPrice = c.s;
    r.strikePrice = c.k;
    r.warrantPrice = c.w;
    r.assetsPerWarrant = c.a;
    r.dividend = c.dividend;
    r.maturityYear = kYear + 1;
    valueImplied(r);
    const int row = static_cast<int>(c.s) / r.priceStep;
    EXPECT_EQ(r.valueTable[row], std::lround(c.w * 10)) << c.what;
    EXPECT_GT(state.calibrationFactor, 0) << c.what;
  }
}

TEST_F(OptionEngineTest, MarketPriceBeyondTwoHundredPercentGives199) {
  OptionRecord r = exampleCall();
  r.warrantPrice = 990;
  valueImplied(r);
  EXPECT_EQ(state.volatilityPercent, 199);
  EXPECT_LT(state.calibrationFactor, 1.0);
  EXPECT_EQ(r.valueTable[100], 9900);
}

TEST_F(OptionEngineTest, GridFollowsTheUnderlyingPrice) {
  struct Case {
    double s;
    int rows, step;
  };
  const Case cases[] = {{1, 250, 1},       {164.9, 250, 1},    {165, 50, 10},     {299.9, 50, 10},
                        {300, 100, 10},    {549.9, 100, 10},   {550, 200, 10},    {1099.9, 200, 10},
                        {1100, 300, 10},   {1700, 400, 10},    {2500, 600, 10},   {4000, 800, 10},
                        {5999.9, 800, 10}, {6000, 1000, 10},   {10000, 1000, 10}};
  for (const Case& c : cases) {
    OptionRecord r = exampleCall();
    r.underlyingPrice = c.s;
    r.strikePrice = c.s;
    valueImplied(r);
    EXPECT_EQ(r.rowCount, c.rows) << c.s;
    EXPECT_EQ(r.priceStep, c.step) << c.s;
    EXPECT_EQ(state.priceStep, c.step) << c.s;
  }
}

TEST_F(OptionEngineTest, AtExpiryTheTableHoldsIntrinsicValues) {
  struct Case {
    std::int16_t day, month, year;
    const char* what;
  };
  const Case cases[] = {{15, 6, kYear, "maturity today"},
                        {14, 6, kYear, "maturity yesterday"},
                        {31, 12, kYear - 1, "maturity last year"}};
  for (const Case& c : cases) {
    OptionRecord r = exampleCall();
    r.maturityDay = c.day;
    r.maturityMonth = c.month;
    r.maturityYear = c.year;
    r.assetsPerWarrant = 2;
    state.calibrationFactor = 1.7;  // from an earlier valuation
    state.volatilityPercent = 33;
    valueImplied(r);
    EXPECT_EQ(r.remainingLife, 0) << c.what;
    EXPECT_EQ(state.lifeUsed, 0) << c.what;
    EXPECT_EQ(state.volatilityPercent, 0) << c.what;
    EXPECT_EQ(state.calibrationFactor, 1.0) << c.what;  // nothing calibrated
    EXPECT_EQ(state.resultVega, 0) << c.what;
    EXPECT_EQ(state.resultTheta, -40) << c.what;  // intrinsic 0 less W
    EXPECT_EQ(state.resultLossPerYear, 0) << c.what;
    EXPECT_EQ(r.valueTable[100], 0) << c.what;
    EXPECT_EQ(r.valueTable[101], 200) << c.what;  // (1010 - 1000) x 2 x 10
    EXPECT_EQ(r.valueTable[200], 20000) << c.what;
    EXPECT_DOUBLE_EQ(optionDelta(r), 1.0) << c.what;  // (200 - 0) / 200
  }
  // A put at expiry: theta is the intrinsic value less the price.
  OptionRecord put = exampleCall();
  put.optionType = OptionType::europeanPut;
  put.underlyingPrice = 900;
  put.maturityMonth = 6;
  valueImplied(put);
  EXPECT_EQ(put.valueTable[0], 10000);
  EXPECT_EQ(put.valueTable[90], 1000);
  EXPECT_EQ(put.valueTable[101], 0);
  EXPECT_DOUBLE_EQ(state.resultTheta, 100 - 40);
}

TEST_F(OptionEngineTest, OneDayLeftIsRaisedToTheMinimumLifeAndThetaStepsOneDay) {
  OptionRecord r = exampleCall();
  r.maturityDay = 16;
  r.maturityMonth = 6;
  r.warrantPrice = 12;
  valueImplied(r);
  EXPECT_EQ(r.remainingLife, 0.003);
  // The separate Python valuation (see the worked example): implied volatility 56 %, and
  // the warrant one day later, 0.003 - 1/365 years, is worth 8.421 less (from 8.4205 to
  // 8.4213 across the constants' 44 ... 100 unit offsets in its own N table, hence the
  // tolerance of 2e-3).
  EXPECT_EQ(state.volatilityPercent, 56);
  EXPECT_NEAR(state.resultTheta, -8.421, 2e-3);
}

TEST_F(OptionEngineTest, AmericanPutIsFlooredAtIntrinsicPlusOne) {
  OptionRecord r = exampleCall();
  r.optionType = OptionType::americanPut;
  r.assetsPerWarrant = 2;
  r.remainingLife = 0.5;
  valueGiven(r, 20);
  for (int i = 1; i <= 30; ++i)
    EXPECT_EQ(r.valueTable[i], std::lround(((1000.0 - i * 10) + 1) * 2 * 10)) << "row " << i;
  EXPECT_EQ(state.calibrationFactor, 1.0);

  // The European put of the same terms stays below the intrinsic value there.
  r.optionType = OptionType::europeanPut;
  valueGiven(r, 20);
  for (int i = 1; i <= 30; ++i) EXPECT_LT(r.valueTable[i], (1000 - i * 10) * 2 * 10) << "row " << i;
}

TEST_F(OptionEngineTest, DividendYieldIsFixedAtTheCurrentPrice) {
  // 7 % less a dividend of 50 on 1000 prices every row with b = 0.02.
  OptionRecord withDividend = exampleCall();
  withDividend.dividend = 50;
  withDividend.remainingLife = 0.75;
  valueGiven(withDividend, 25, 70);
  OptionRecord atTwoPercent = exampleCall();
  atTwoPercent.remainingLife = 0.75;
  valueGiven(atTwoPercent, 25, 20);
  for (int i = 0; i <= 200; ++i)
    EXPECT_NEAR(withDividend.valueTable[i], atTwoPercent.valueTable[i], 1) << "row " << i;
}

TEST_F(OptionEngineTest, GivenModeUsesStoredLifeLessTheShortening) {
  OptionRecord r = exampleCall();
  valueImplied(r);
  const auto actual = r.valueTable;

  valueGiven(r, 6, 70, 0);
  EXPECT_EQ(state.calibrationFactor, 1.0);
  EXPECT_DOUBLE_EQ(state.lifeUsed, r.remainingLife);
  // Uncalibrated and with 6 % instead of 6.5 %, the value at the money is lower.
  EXPECT_LT(r.valueTable[100], actual[100]);
  EXPECT_GT(r.valueTable[100], actual[100] * 0.9);

  valueGiven(r, 6, 70, 13);
  EXPECT_DOUBLE_EQ(state.lifeUsed, r.remainingLife - 0.25);

  // A shortening beyond the life leaves intrinsic values (the combination's Final).
  valueGiven(r, 6, 70, 10000);
  EXPECT_EQ(state.lifeUsed, 0);
  EXPECT_EQ(r.valueTable[100], 0);
  EXPECT_EQ(r.valueTable[150], 5000);

  // A volatility of 0 is priced as 0.001: the forward-discounted intrinsic value.
  valueGiven(r, 0, 70, 0);
  // (1500 - 1000 x exp(-0.07 x 0.50022)) x 10 = 5344.09 by hand.
  EXPECT_EQ(r.valueTable[150], 5344);
}

// Each record keeps the grid of its own valuation; rows above it are cleared.
TEST_F(OptionEngineTest, EachRecordKeepsItsOwnGridAndNoStaleRows) {
  OptionRecord small = exampleCall();
  small.underlyingPrice = 150;
  small.strikePrice = 150;
  small.warrantPrice = 6;
  valueImplied(small);
  const double smallDelta = optionDelta(small);

  OptionRecord large = exampleCall();
  large.underlyingPrice = 8000;
  large.strikePrice = 8000;
  large.warrantPrice = 320;
  valueImplied(large);
  EXPECT_EQ(state.priceStep, 10);
  EXPECT_EQ(small.priceStep, 1);
  EXPECT_EQ(small.rowCount, 250);
  EXPECT_DOUBLE_EQ(optionDelta(small), smallDelta);
  EXPECT_GT(smallDelta, 0.5);  // on a grid of 10 it would read the empty rows 14 and 16
  EXPECT_LT(smallDelta, 1.0);

  EXPECT_GT(large.valueTable[1000], 0);
  large.underlyingPrice = 1000;
  large.strikePrice = 1000;
  large.warrantPrice = 40;
  valueImplied(large);
  EXPECT_EQ(large.rowCount, 200);
  for (int i = 201; i <= 1001; ++i) ASSERT_EQ(large.valueTable[i], 0) << "row " << i;
}

TEST_F(OptionEngineTest, DeltaAtTheTopRowIsOneSided) {
  OptionRecord r = exampleCall();
  r.underlyingPrice = 10000;
  r.strikePrice = 5000;
  r.warrantPrice = 5200;
  valueImplied(r);
  ASSERT_EQ(optionCurrentRow(r), 1000);
  ASSERT_EQ(r.rowCount, 1000);
  EXPECT_EQ(r.valueTable[1001], 0);
  // The separate Python valuation gives rows 999 and 1000 of 51897 and 52000 (implied
  // volatility 53 %): delta (52000 - 51897) / 100 = 1.03, one-sided over one step. Reading
  // the empty row 1001 would give -row 999 / 200. The tolerance is one unit of a row.
  EXPECT_EQ(state.volatilityPercent, 53);
  EXPECT_NEAR(optionDelta(r), 1.03, 0.01 + 1e-12);

  OptionRecord never;
  EXPECT_EQ(optionCurrentRow(never), 0);
  EXPECT_EQ(optionDelta(never), 0);
}

// Expected rows by hand (checked with python3's round, which rounds halves to even):
// value x 10 to the nearest integer, halves to the even one, kept within 0 ... 2^31 - 1.
TEST(ValueTableRow, RoundsHalvesToEvenSaturatesAndCutsNegatives) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const std::int32_t max = std::numeric_limits<std::int32_t>::max();
  struct Case {
    double tenfold;
    std::int32_t row;
  };
  const Case cases[] = {{0.5, 0},           {1.5, 2},          {2.5, 2},         {399.99999, 400},
                        {400.5, 400},       {401.5, 402},      {-0.4, 0},        {-3, 0},
                        {3.5, 4},           {4.5, 4},          {1234567.5, 1234568},
                        {0.49999999999999994, 0},  // the largest double below a half
                        {5e-324, 0},               // the smallest positive double
                        {2147483646.4, 2147483646}, {2147483646.5, 2147483646},
                        {2147483646.7, max},  // rounds up onto the top itself
                        {2147483647.0, max}, {2147483648.0, max},
                        {1e10, max},        {inf, max},        {-inf, 0},        {nan, 0}};
  for (const Case& c : cases) EXPECT_EQ(valueTableRow(c.tenfold), c.row) << c.tenfold;
}

TEST_F(OptionEngineTest, PriceOptionLimits) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double s, k, T, b, sigma;
    bool put, american;
    double expected;
    const char* what;
  };
  const Case cases[] = {
      {1200, 1000, 0, 0.07, 0.2, false, false, 200, "no life: intrinsic call"},
      {800, 1000, -0.1, 0.07, 0.2, true, false, 200, "negative life: intrinsic put"},
      {800, 1000, 1, 0.07, 0, false, false, 0, "no volatility: intrinsic"},
      {100, 1000, 0.5, 0.07, 0.2, true, true, 901, "American put floor"},
      {1, 1, 30, 0.07 - 9999, 0.2, false, false, 0, "exploding discount: call worthless"},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(priceOption(c.s, c.k, c.T, c.b, c.sigma, c.put, c.american, table), c.expected) << c.what;
  // The put behind an exploding discount is huge but finite.
  const double put = priceOption(1, 1, 30, 0.07 - 9999, 0.2, true, false, table);
  EXPECT_TRUE(std::isfinite(put));
  EXPECT_NEAR(put, std::exp(kMaxDiscountExponent) - 1, std::exp(kMaxDiscountExponent) * 1e-12);
  EXPECT_LT(put, inf);
}

// Inputs that drive the formulas to their limits leave only finite figures.
TEST_F(OptionEngineTest, GuardsKeepEveryFigureFinite) {
  struct Case {
    std::uint8_t type;
    double s, k, w, a, dividend;
    std::int16_t maturityDay, maturityMonth, maturityYear;
    const char* what;
  };
  const Case cases[] = {
      {2, 1, 20000, 1000, 0.01, 0, 16, 6, kYear, "calibration factor 0: model price 0 at 199 %"},
      {1, 1, 1, 0.1, 1, 9999, 15, 8, kYear, "dividend 9999 on 1, two months"},
      {3, 1, 50000, 0.1, 99999, 9999, 31, 12, 2200, "dividend 9999 on 1 until 2200, European put"},
      {1, 1, 50000, 0.1, 99999, 9999, 31, 12, 2200, "the same as an American put"},
      {2, 10000, 1, 1e6, 99999, 0, 31, 12, 2200, "rows beyond the 32-bit range"},
      {3, 0, 0, 0, 0, 5, 1, 1, kYear + 1, "a file's zeros: price, strike, warrant and ratio"},
      {2, 1000, 1000, 40, 1, -50, 1, 1, kYear + 1, "a file's negative dividend"},
  };
  for (const Case& c : cases) {
    OptionRecord r = exampleCall();
    r.optionType = static_cast<OptionType>(c.type);
    r.underlyingPrice = c.s;
    r.strikePrice = c.k;
    r.warrantPrice = c.w;
    r.assetsPerWarrant = c.a;
    r.dividend = c.dividend;
    r.maturityDay = c.maturityDay;
    r.maturityMonth = c.maturityMonth;
    r.maturityYear = c.maturityYear;
    for (int given = 0; given <= 1; ++given) {
      if (given) {
        valueGiven(r, 150, 990, 3);
      } else {
        valueImplied(r, 990);
      }
      for (double x : {r.remainingLife, state.lifeUsed, state.calibrationFactor, state.resultVega,
                       state.resultTheta, state.resultIntrinsicLessPrice, state.resultLossPerYear,
                       state.resultYearlyAmount, state.resultYearlyYield, optionDelta(r)})
        EXPECT_TRUE(std::isfinite(x)) << c.what << (given ? " (given)" : " (implied)");
      EXPECT_GT(state.calibrationFactor, 0) << c.what;
      for (int i = 0; i <= 1001; ++i) ASSERT_GE(r.valueTable[i], 0) << c.what << " row " << i;
    }
  }
  // A model price of 0 even at 199 % would make the calibration factor 0: it counts as 1.
  OptionRecord hopeless = exampleCall();
  hopeless.underlyingPrice = 1;
  hopeless.strikePrice = 20000;
  hopeless.warrantPrice = 1000;
  hopeless.maturityDay = 16;
  hopeless.maturityMonth = 6;
  valueImplied(hopeless);
  EXPECT_EQ(state.volatilityPercent, 199);
  EXPECT_EQ(state.calibrationFactor, 1.0);
  EXPECT_EQ(hopeless.valueTable[1], 0);
  EXPECT_DOUBLE_EQ(state.resultVega, -1000);
  EXPECT_DOUBLE_EQ(state.resultTheta, -1000);

  // Rows beyond the 32-bit range saturate instead of wrapping.
  OptionRecord big = exampleCall();
  big.underlyingPrice = 10000;
  big.strikePrice = 1;
  big.warrantPrice = 1e6;
  big.assetsPerWarrant = 99999;
  big.maturityYear = kYear + 1;
  valueImplied(big);
  valueGiven(big, 20);  // uncalibrated: 9999 x 99999 x 10
  EXPECT_EQ(big.valueTable[1000], std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace qv
