// Random valuations over the whole range the warrant screen allows: no NaN, no infinity,
// no crash, every row within its type and cleared above the record's own grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "engines/option_engine.h"
#include "support/option_run.h"

namespace qv {
namespace {

class Inputs {
 public:
  explicit Inputs(std::uint64_t seed) : gen_(seed) {}

  double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(gen_); }
  int integer(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen_); }
  // Spread evenly over the decades, so that both ends of a wide range are reached.
  double logUniform(double lo, double hi) { return std::exp(uniform(std::log(lo), std::log(hi))); }
  // A value on the screen's 0.1 grid, within [lo, hi].
  double tenths(double v, double lo, double hi) { return std::clamp(std::round(v * 10) / 10, lo, hi); }
  bool chance(double p) { return uniform(0, 1) < p; }

 private:
  std::mt19937_64 gen_;
};

void expectSound(const OptionRecord& r, const OptionRun& st, int valuation) {
  const double figures[] = {r.remainingLife, st.lifeUsed, st.calibrationFactor, st.resultVega,
                            st.resultTheta, st.resultIntrinsicLessPrice, st.resultLossPerYear,
                            st.resultYearlyAmount, st.resultYearlyYield, optionDelta(r)};
  for (double x : figures) ASSERT_TRUE(std::isfinite(x)) << "valuation " << valuation;
  ASSERT_GT(st.calibrationFactor, 0) << "valuation " << valuation;
  ASSERT_GE(r.remainingLife, 0) << "valuation " << valuation;
  ASSERT_TRUE(r.priceStep == 1 || r.priceStep == 10) << "valuation " << valuation;
  ASSERT_EQ(st.priceStep, r.priceStep);
  ASSERT_GE(st.volatilityPercent, 0);
  ASSERT_LE(st.volatilityPercent, 200);
  for (int i = 0; i <= r.rowCount; ++i) ASSERT_GE(r.valueTable[i], 0) << "valuation " << valuation << " row " << i;
  for (int i = r.rowCount + 1; i <= 1001; ++i)
    ASSERT_EQ(r.valueTable[i], 0) << "valuation " << valuation << " row " << i;
}

TEST(OptionProperty, RandomValuationsWithinTheScreensLimitsStayFinite) {
  NormalTable table;
  buildNormalTable(table);
  Inputs in(20240615);
  OptionRun st;
  constexpr int kRecords = 60000;  // an implied and a given valuation each
  int valuations = 0;
  for (int n = 0; n < kRecords; ++n) {
    const int todayYear = in.integer(1990, 2150);
    const Today today{dayNumber(in.integer(1, 31), in.integer(1, 12)), static_cast<std::int16_t>(todayYear)};

    OptionRecord r;
    r.optionType = static_cast<OptionType>(in.integer(1, 3));
    r.underlyingPrice = in.tenths(in.logUniform(1, 10000), 1, 10000);
    r.warrantPrice = in.tenths(in.logUniform(0.1, 1e6), 0.1, 1e6);
    r.strikePrice = in.tenths(in.logUniform(1, 1e6), 1, 1e6);
    r.assetsPerWarrant = std::clamp(std::round(in.logUniform(0.01, 99999) * 100) / 100, 0.01, 99999.0);
    r.dividend = in.chance(0.3) ? 0.0 : std::round(in.logUniform(0.01, 9999) * 100) / 100;
    r.maturityDay = static_cast<std::int16_t>(in.integer(1, 31));
    r.maturityMonth = static_cast<std::int16_t>(in.integer(1, 12));
    // Most maturities within a few years, some out to the year 2200.
    const int years = in.chance(0.8) ? in.integer(0, 3) : in.integer(0, 2200 - todayYear);
    r.maturityYear = static_cast<std::int16_t>(todayYear + years);
    r.interestRate = in.tenths(in.uniform(0.1, 99), 0.1, 99);

    r.volatilityGiven = 0;
    st.rateTenths = static_cast<std::int32_t>(std::nearbyint(r.interestRate * 10));
    st.shorteningWeeks = 0;
    valueOption(r, st, table, today);
    expectSound(r, st, ++valuations);

    // What-if: the screen's limits, and the combination's 10000 weeks for Final.
    r.volatilityGiven = 1;
    st.volatilityPercent = in.integer(0, 200);
    st.rateTenths = in.integer(1, 990);
    const int maxWeeks = static_cast<int>(r.remainingLife * 52);
    st.shorteningWeeks = static_cast<std::int16_t>(in.chance(0.1) ? 10000 : in.integer(0, std::min(maxWeeks, 10000)));
    valueOption(r, st, table, today);
    expectSound(r, st, ++valuations);
  }
  EXPECT_EQ(valuations, 2 * kRecords);
}

// A call's value never falls as the underlying price rises, a put's never rises; the
// American put's floor at intrinsic value plus one keeps that order where it takes over.
// Random records over the screen's limits, valued once for the actual values and once
// for a what-if; the rows are checked over the record's own grid.
TEST(OptionProperty, CallRowsRiseAndPutRowsFallWithTheUnderlyingPrice) {
  NormalTable table;
  buildNormalTable(table);
  Inputs in(0x0b7105);
  OptionRun st;
  const Today today{dayNumber(15, 6), 2024};
  for (int n = 0; n < 20000; ++n) {
    OptionRecord r;
    r.optionType = static_cast<OptionType>(1 + n % 3);
    r.underlyingPrice = in.tenths(in.logUniform(1, 10000), 1, 10000);
    r.strikePrice = in.tenths(r.underlyingPrice * in.logUniform(0.3, 3), 1, 1e6);
    r.warrantPrice = in.tenths(r.underlyingPrice * in.logUniform(0.002, 0.5), 0.1, 1e6);
    r.assetsPerWarrant = std::round(in.logUniform(0.01, 100) * 100) / 100;
    r.dividend = in.chance(0.5) ? 0.0 : std::round(r.underlyingPrice * in.uniform(0, 0.1) * 100) / 100;
    r.maturityDay = static_cast<std::int16_t>(in.integer(1, 31));
    r.maturityMonth = static_cast<std::int16_t>(in.integer(1, 12));
    r.maturityYear = static_cast<std::int16_t>(2024 + in.integer(0, in.chance(0.9) ? 3 : 40));

    for (int given = 0; given <= 1; ++given) {
      r.volatilityGiven = static_cast<std::uint8_t>(given);
      st.rateTenths = in.integer(1, 990);
      st.volatilityPercent = in.integer(0, 200);
      st.shorteningWeeks = static_cast<std::int16_t>(given ? in.integer(0, static_cast<int>(r.remainingLife * 52)) : 0);
      valueOption(r, st, table, today);
      const bool call = r.optionType == OptionType::call;
      // The table's N is not the exact one. It is read at d rounded to 0.001, which is off
      // the exact value by up to 0.0005 x phi(d) <= 0.0005 x 0.3989, and d1 and d2 fall at
      // different places in their cells; its entries stand 44 to 100 units of 1e-8 above
      // the exact N, interpolated ones up to 9 below their line. From one row to the next
      // s N(d1) - D N(d2) can so move against the trend by up to (s + D) x (0.001 x 0.3989
      // + 1.3e-6) per unit of underlying, divided by the calibration factor and times
      // a x 10 in the table, plus one for the rounding. Random records meet it where the trend is flat, far from the strike
      // (a separate Python valuation with its own table shows the same dips there).
      const double b = st.rateTenths / 1000.0 - (r.dividend > 0 ? r.dividend / r.underlyingPrice : 0);
      const double discounted = std::max(r.strikePrice, 1.0) * std::exp(-b * st.lifeUsed);
      for (int i = 1; i <= r.rowCount; ++i) {
        const std::int32_t before = r.valueTable[i - 1], row = r.valueTable[i];
        const double slack = (i * r.priceStep + discounted) * (0.001 * 0.3989 + 1.3e-6) / st.calibrationFactor * r.assetsPerWarrant * 10 + 1;
        ASSERT_TRUE(call ? row >= before - slack : row <= before + slack)
            << "record " << n << (given ? " what-if" : " actual") << " type " << int(r.optionType)
            << " S " << r.underlyingPrice << " K " << r.strikePrice << " W " << r.warrantPrice
            << " a " << r.assetsPerWarrant << " dividend " << r.dividend << " life " << st.lifeUsed << " vol " << st.volatilityPercent << " rate "
            << st.rateTenths << " row " << i << ": " << before << " -> " << row;
      }
    }
  }
}

}  // namespace
}  // namespace qv
