// The option table's rows against the price of each row's own underlying price, and the
// search that finds where the rows whose normal lookups read no table entry end.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engines/option_engine.h"
#include "engines/row_run.h"
#include "support/shared_normal_table.h"

namespace qv {
namespace {

// The predicate holds for rows 1 to A and fails above, so the answer is A itself, and 0 when no
// row passes. The last, possibly partial, step of the run is covered for every table size,
// including one with no rows.
TEST(LastRowOfRun, FindsTheEndOfTheRunFromAnyGuessTestingOnlyTableRows) {
  for (const int rows : {0, 1, 2, 3, 10, 250, 1000}) {
    std::vector<int> ends;
    for (int A = 0; A <= rows; A += (rows > 20 ? 37 : 1)) ends.push_back(A);
    // The steps of 37 can miss the top end: with 250 rows they stop at 222, so 249 and 250 are
    // added by hand. For 0 rows this adds -1, which the loop below skips.
    ends.push_back(rows - 1);
    ends.push_back(rows);
    for (const int A : ends) {
      if (A < 0) continue;
      for (const int guess : {-3, 0, 1, A - 7, A - 2, A - 1, A, A + 1, A + 2, A + 9, rows,
                              rows + 5}) {
        int tests = 0;
        bool outside = false;
        const int found = lastRowOfRun(
            [&](int i) {
              ++tests;
              // Noted in a flag for every call, because a search could touch row 0 or rows + 1 and
              // still return the right answer.
              outside = outside || i < 1 || i > rows;
              return i <= A;
            },
            guess, rows);
        EXPECT_EQ(found, A) << rows << " rows, guess " << guess;
        EXPECT_FALSE(outside) << rows << " rows, A " << A << ", guess " << guess;
        // Logarithmic bound: for 1000 rows log2(1001) rounds up to 10, giving at most 22 tests
        // from the worst guess.
        EXPECT_LE(tests, 2 * static_cast<int>(std::ceil(std::log2(rows + 1))) + 2)
            << rows << " rows, A " << A << ", guess " << guess;
        // Row A passing and row A + 1 failing settle the end between them, so a guess on either
        // needs no third test.
        if ((guess == A || guess == A + 1) && guess >= 1 && guess <= rows) {
          EXPECT_LE(tests, 2) << rows << " rows, A " << A << ", guess " << guess;
        }
      }
    }
  }
}

// Row i of a given-mode table (calibration factor 1), priced on its own by priceOption
// at i x step with the strike, carry and volatility valueOption uses.
std::int32_t expectedRow(const OptionInputs& in, const OptionValuation& v, int i) {
  const double s = in.underlyingPrice;
  const double k = in.strikePrice < 1.0 ? 1.0 : in.strikePrice;
  // The dividend yield is taken at the option's own underlying price, not the row's, so one carry
  // serves the whole table. A dividend of 500 on 1000 at rate 0.02 gives -0.48.
  const double b = in.dividend > 0 ? in.rate - in.dividend / s : in.rate;
  double sigma = in.volatilityPercent / 100.0;
  if (!(sigma > 0)) sigma = 0.001;
  // The life comes from the valuation under test, so this checks the rows for that life, not how
  // the life was derived.
  const double price =
      priceOption(static_cast<double>(i) * v.priceStep, k, v.lifeUsed, b, sigma,
                  optionIsPut(in.optionType), in.optionType == OptionType::americanPut,
                  test::sharedNormalTable());
  return valueTableRow(price * in.assetsPerWarrant * 10);
}

// Whether every row of a given-mode valuation of `in` is its own price; reports the first
// that is not.
void expectRowsArePrices(const OptionInputs& in, const std::string& what) {
  const Today today{dayNumber(15, 6), 2024};
  const OptionValuation v = valueOption(in, test::sharedNormalTable(), today);
  // An expired option's rows are intrinsic values, not prices, so the comparison needs a positive
  // life. ASSERT leaves only this helper; the calling test goes on.
  ASSERT_GT(v.lifeUsed, 0) << what;
  for (int i = 1; i <= v.rowCount; ++i) {
    // Both sides are whole table units, so they must match exactly, with no tolerance.
    if (v.valueTable[i] != expectedRow(in, v, i)) {
      ADD_FAILURE() << what << ": row " << i << " is " << v.valueTable[i] << ", its price gives "
                    << expectedRow(in, v, i);
      return;
    }
  }
  // Row 0 has no price of its own, since ln(0 / k) is not finite; it repeats row 1.
  EXPECT_EQ(v.valueTable[0], v.valueTable[1]) << what;
  for (int i = v.rowCount + 1; i < static_cast<int>(v.valueTable.size()); ++i) {
    ASSERT_EQ(v.valueTable[i], 0) << what << ": row " << i;
  }
}

TEST(OptionTable, EveryRowIsThePriceOfItsOwnUnderlyingPrice) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The dividend is an amount per underlying, the rate a fraction, the volatility whole per cents
  // and the life years.
  struct Case {
    const char* what;
    OptionType type;
    double s, k, dividend, rate;
    std::int32_t volatility;
    double life;
  };
  const OptionType call = OptionType::call, put = OptionType::europeanPut,
                   american = OptionType::americanPut;
  // At 3e-8 years and 20 %, sqrt(T) x sigma is about 3.5e-5, so with strike 1000.5 d1 is about
  // -14.4 at price 1000 and +14.4 at 1001: no row falls between the tails. The NaN and infinite
  // inputs can be compared too, as valueTableRow turns both prices into integers.
  const Case cases[] = {
      {"1000-row call, both tails", call, 8000, 8000, 0, 0.07, 25, 0.5},
      {"1000-row put, both tails", put, 8000, 8000, 0, 0.07, 25, 0.5},
      {"American put floored in its low tail", american, 8000, 8000, 0, 0.07, 25, 0.5},
      {"American put, wide tails", american, 1000, 1000, 0, 0.07, 1, 0.5},
      {"American put, negative carry", american, 1000, 1000, 500, 0.02, 3, 2},
      {"call at 1 %: almost all rows in a tail", call, 100, 100, 0, 0.07, 1, 0.1},
      {"put at 1 %", put, 100, 100, 0, 0.07, 1, 0.1},
      {"no tails at 400 %", call, 5000, 5000, 0, 0.07, 400, 3},
      {"every row in the high tail", call, 8000, 1, 0, 0.07, 5, 0.5},
      {"every row in the low tail", call, 8000, 99999.9, 0, 0.07, 5, 0.5},
      {"put, every row in the low tail", put, 8000, 99999.9, 0, 0.07, 5, 0.5},
      {"a second of life: the tails meet at the strike", call, 1000, 1000.5, 0, 0.07, 20, 3e-8},
      {"a second of life, put", put, 1000, 1000.5, 0, 0.07, 20, 3e-8},
      {"strike on a row", call, 100, 37, 0, 0.07, 2, 0.01},
      {"huge dividend", call, 1000, 900, 9999, 0.07, 30, 1},
      {"negative rate", put, 300, 310, 0, -0.5, 10, 4},
      {"volatility 0 counts as 0.1 %", call, 200, 210, 0, 0.07, 0, 1},
      {"largest volatility", call, 1000, 1000, 0, 0.07, std::numeric_limits<std::int32_t>::max(), 1},
      {"strike beyond the discount's range", call, 1000, 1e300, 0, 0.07, 25, 1},
      {"infinite strike", put, 1000, inf, 0, 0.07, 25, 1},
      {"NaN strike", call, 1000, nan, 0, 0.07, 25, 1},
      {"NaN rate", american, 1000, 1000, 0, nan, 25, 1},
      {"infinite rate", call, 1000, 1000, 0, inf, 25, 1},
      {"infinite life", american, 1000, 1000, 0, 0.07, 25, inf},
      {"life far beyond the discount's cap", call, 1000, 1000, 0, 0.07, 25, 1e30},
      {"tiniest life", put, 1000, 1000, 0, 0.07, 25, 5e-324},
  };
  for (const Case& c : cases) {
    OptionInputs in;
    in.optionType = c.type;
    in.underlyingPrice = c.s;
    in.strikePrice = c.k;
    in.assetsPerWarrant = 1;
    in.dividend = c.dividend;
    in.rate = c.rate;
    in.volatilityGiven = true;
    in.volatilityPercent = c.volatility;
    in.remainingLife = c.life;
    expectRowsArePrices(in, c.what);
  }
}

TEST(OptionTable, RandomGivenModeTablesHaveEveryRowAtItsPrice) {
  std::mt19937_64 rng(0x7a11'5e3d);
  std::uniform_real_distribution<double> unit(0, 1);
  // Stops at the first failing case, so one fault does not print thousands of reports.
  for (int n = 0; n < 20000 && !HasFailure(); ++n) {
    OptionInputs in;
    in.optionType = static_cast<OptionType>(rng() % 4);
    in.underlyingPrice = 1 + unit(rng) * unit(rng) * 9999;
    // Strikes run from e^-2 to e^2 times the underlying price, about 0.135 to 7.39.
    in.strikePrice = in.underlyingPrice * std::exp(4 * (unit(rng) - 0.5));
    in.assetsPerWarrant = 0.01 + unit(rng) * 100;
    in.dividend = unit(rng) < 0.5 ? 0 : unit(rng) * unit(rng) * in.underlyingPrice;
    // The cast comes before the subtraction because rng() is unsigned and a draw below 100 would
    // wrap. Rates run from -0.1 to 0.899.
    in.rate = (static_cast<int>(rng() % 1000) - 100) / 1000.0;
    in.volatilityGiven = true;
    // One case in eight is held to 0, 1 or 2 %, where the tails cover most of the table.
    in.volatilityPercent = static_cast<std::int32_t>(rng() % 8 == 0 ? rng() % 3 : rng() % 150);
    // Spread evenly over the decades from 1e-8 to 100 years, so never 0, as the helper requires.
    in.remainingLife = std::pow(10.0, -8 + 10 * unit(rng));
    expectRowsArePrices(in, "random case " + std::to_string(n));
  }
}

}  // namespace
}  // namespace qv
