// One option or warrant (a slot of the warrant screen). The warrant screen edits the
// inputs and stores the option engine's results.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qv {

// The values are the ones a security file stores.
enum class OptionType : std::uint8_t { americanPut = 1, call = 2, europeanPut = 3 };

struct OptionRecord {
  // inputs
  std::string securityName;         // up to 8 characters
  OptionType optionType{};          // unset until start-up or a file gives one
  double interestRate = 0;          // market interest rate in %
  double whatIfInterestRate = 0;    // what-if interest rate in %
  double underlyingPrice = 0;
  double warrantPrice = 0;
  double strikePrice = 0;
  double assetsPerWarrant = 0;
  double dividend = 0;
  std::int16_t maturityDay = 0, maturityMonth = 0, maturityYear = 0;
  bool volatilityGiven = false;
  bool actualStale = false, whatIfStale = false;
  double expensesPercent = 0;            // % of the warrant price
  std::int16_t expensesFixed = 0;        // currency per trade
  std::int16_t expensesMinimum = 0;      // currency per trade
  std::int32_t whatIfVolatility = 0;     // whole %
  std::int16_t whatIfWeeks = 0;          // shortening of the life for the what-if
  // results of valueOption, stored by the screens
  double remainingLife = 0;              // years, from the last implied-mode valuation
  std::int16_t rowCount = 0;             // last filled row N of valueTable
  std::uint8_t priceStep = 10;           // underlying price between rows of valueTable
  // row i = warrant value x 10 at an underlying price of i x priceStep; 0 above rowCount
  std::array<std::int32_t, 1002> valueTable{};
  // results copied or derived by the warrant screen
  std::int32_t impliedVolatility = 0;    // whole %
  double vega = 0, theta = 0;            // currency per warrant (per point, per day)
  double intrinsicLessPrice = 0;         // per unit of underlying
  double lossPerYear = 0, yearlyAmount = 0, yearlyYield = 0;
  double whatIfLife = 0;                 // years used by the last what-if valuation
  double expenses = 0;                   // currency per warrant
  std::int32_t currentRow = 0;           // row of the current underlying price
  double delta = 0;                      // currency per warrant per unit of the price
};

}  // namespace qv
