// The option valuation engine: a closed-form price of one unit of underlying with N(d)
// from the normal table, the implied-volatility search and the value table. valueOption
// takes its inputs and returns its results; the screens store them into their record.
#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "common/dates.h"
#include "common/saturate.h"
#include "engines/normal_table.h"
#include "engines/option_record.h"

namespace qv {

// Price of one unit of underlying: s underlying price, k strike (>= 1), T life in years,
// b rate used for carry and discount (a fraction, interest less dividend yield), sigma
// volatility as a fraction. An American put is raised to (k - s) + 1 when s + price does
// not exceed k. The discount exponent -b x T is capped (kMaxDiscountExponent), so the
// result is never NaN; a life or volatility that is not positive gives the value at
// expiry, max(s - k, 0) for a call and max(k - s, 0) for a put.
double priceOption(double s, double k, double T, double b, double sigma, bool put,
                   bool american, const NormalTable& table);

// e^300 ~ 2e130: a strike, a ratio and the x10 of a row still fit in a double behind it.
// Reached only with a dividend yield of hundreds of per cent over years.
inline constexpr double kMaxDiscountExponent = 300.0;

// A row of a value table from value x 10: rounded halves to even and saturated to the
// 32-bit range as saturateRound<int32_t> does, then cut to 0 when negative; NaN gives 0.
// Inline without a library call: adding and removing 2^52 rounds a value below 2^31 to
// the nearest integer, halves to even.
inline std::int32_t valueTableRow(double tenfoldValue) {
  if (!(tenfoldValue > 0)) return 0;
  if (tenfoldValue >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  constexpr double kRounder = 4503599627370496.0;
  return static_cast<std::int32_t>((tenfoldValue + kRounder) - kRounder);
}

// What an option valuation reads. Implied mode (volatilityGiven false) searches the
// volatility that prices the warrant, from the life up to the maturity date; given mode
// values at `volatilityPercent` over remainingLife, the life of the last implied-mode
// valuation.
struct OptionInputs {
  OptionType optionType{};  // an unset type is valued as a call
  double underlyingPrice = 0;
  double warrantPrice = 0;
  double strikePrice = 0;      // below 1 counts as 1
  double assetsPerWarrant = 0;
  double dividend = 0;         // currency per unit of underlying per year
  double rate = 0;             // interest rate, a fraction per year
  bool volatilityGiven = false;
  std::int32_t volatilityPercent = 0;  // given mode: whole %; 0 or less counts as 0.1 %
  std::int16_t maturityDay = 0, maturityMonth = 0, maturityYear = 0;  // implied mode
  double remainingLife = 0;            // years; given mode
  std::int16_t shorteningWeeks = 0;    // weeks cut from the life behind the table
};

// Rows of a value table: row i = warrant value x 10 at an underlying price of i x step.
using OptionTable = std::array<std::int32_t, 1002>;

// What it gives back. The implied-mode figures (impliedVolatility, vega, theta and the
// per-unit figures) are 0 in given mode.
struct OptionValuation {
  double remainingLife = 0;            // implied mode: from today; given mode: the input
  std::int16_t rowCount = 0;           // last filled row N of valueTable
  std::uint8_t priceStep = 10;         // underlying price between rows
  // Rows above rowCount are 0. Left uninitialised here: valueOption writes every row.
  OptionTable valueTable;
  double lifeUsed = 0;                 // years behind the table, after the shortening
  double calibrationFactor = 1.0;      // model price / market price (implied mode)
  std::int32_t impliedVolatility = 0;  // whole %
  double vega = 0, theta = 0;          // per warrant
  double intrinsicLessPrice = 0, lossPerYear = 0;  // per unit of underlying
  double yearlyAmount = 0, yearlyYield = 0;
};

// Values one option in the mode inputs.volatilityGiven names. Nothing it returns is NaN
// or infinite: a calibration factor that is not positive or not finite counts as 1, a
// vega or theta that is not finite is 0, and every row is rounded halves to even and
// saturated to the 32-bit range.
OptionValuation valueOption(const OptionInputs& inputs, const NormalTable& table,
                            const Today& today);

// The inputs of an option slot in the given mode, at `rate` (a fraction), with the
// record's type, prices, dividend, maturity and remainingLife; the volatility and the
// shortening are 0.
OptionInputs optionInputs(const OptionRecord& record, bool volatilityGiven, double rate);

// The interest rate of an option as the engine takes it, from a rate field in per cent:
// rounded to tenths of a per cent (halves to even, saturated), then a fraction.
inline double optionRateFromPercent(double percent) {
  return saturateRound<std::int32_t>(percent * 10) / 1000.0;
}

// The rate and volatility of the program's last option valuation (in implied mode the
// volatility found). The combination's Final valuation values its options at them: its
// shortening of 10000 weeks leaves no life, so they matter only to a life beyond 192 years.
struct LastOptionValuation {
  double rate = 0;
  std::int32_t volatilityPercent = 0;
};
inline void noteOptionValuation(LastOptionValuation& last, const OptionInputs& inputs,
                                const OptionValuation& valuation) {
  last.rate = inputs.rate;
  last.volatilityPercent =
      inputs.volatilityGiven ? inputs.volatilityPercent : valuation.impliedVolatility;
}

// Stores the table of a valuation into the record: remainingLife, rowCount, priceStep
// and valueTable. The other results are the caller's to store.
void storeOptionTable(OptionRecord& record, const OptionValuation& valuation);

// Grid of the value table for an underlying price s: the last row N and the price step
// between rows, 1 below a price of 165 and 10 from there on, N x step covering about twice s.
struct OptionGrid {
  std::int16_t rowCount;
  std::uint8_t priceStep;
};
OptionGrid optionGrid(double underlyingPrice);

// Row of the record's table at its underlying price: the price truncated, divided by the
// record's own priceStep in integer arithmetic, at least 1 and at most rowCount.
// 0 for a record never valued.
int optionCurrentRow(const OptionRecord& record);

// Whether an option type (1 American put, 2 call, 3 European put) is valued as a put;
// any other type is valued as a call.
inline bool optionIsPut(OptionType optionType) {
  return optionType == OptionType::americanPut || optionType == OptionType::europeanPut;
}

// Change of the warrant's value per unit of the underlying's price at row `row` of the
// record's table, in currency per warrant: the central difference
// (row + 1 - row - 1) / (20 x step) below the top row N = rowCount, the one-sided
// (row N - row N-1) / (10 x step) at N, with step = priceStep (at least 1). 0 for a row
// outside 1 ... N (or outside the table) and for a record never valued.
double optionRowDelta(const OptionRecord& record, int row);

// The delta at the current row (optionCurrentRow): 0 for a record never valued.
double optionDelta(const OptionRecord& record);

// Net result of one warrant bought now at warrantPrice with its expenses (both currency per
// warrant), when the warrant is worth `value`: value - warrantPrice - expenses.
double optionNetResult(const OptionRecord& record, double value);

// The premium of a call in % of the underlying's price, from the results of an implied-mode
// valuation: -intrinsicLessPrice x 100 / S, and the same per year, -lossPerYear x 100 / S.
double optionPremiumPercent(const OptionRecord& record);
double optionPremiumPerYearPercent(const OptionRecord& record);

// What holding the warrant instead of the underlying saves in interest per year, per unit
// of underlying: yearlyAmount - lossPerYear.
double optionInterestPerYear(const OptionRecord& record);

// Gearing: the underlying's price over the warrant's, per unit of underlying,
// S / W x assetsPerWarrant, negated for a put (optionIsPut). A warrant price that is not
// positive gives 0 (-0 for a put).
double optionGearing(const OptionRecord& record);

}  // namespace qv
