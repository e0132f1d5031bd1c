// One option or warrant (a slot of the warrant screen) and the engine state shared by
// all option valuations. The option engine fills the results; the warrant screen edits
// the inputs.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qv {

struct OptionRecord {
  // inputs
  std::string securityName;         // up to 8 characters
  std::uint8_t optionType = 0;      // 1 American put, 2 call, 3 European put
  double interestRate = 0;          // market interest rate in %
  double whatIfInterestRate = 0;    // what-if interest rate in %
  double underlyingPrice = 0;
  double warrantPrice = 0;
  double strikePrice = 0;
  double assetsPerWarrant = 0;
  double dividend = 0;
  std::int16_t maturityDay = 0, maturityMonth = 0, maturityYear = 0;
  std::uint8_t volatilityGiven = 0;
  std::uint8_t actualStale = 0, whatIfStale = 0;
  // results
  double remainingLife = 0;
  std::int16_t rowCount = 0;
  std::array<std::int32_t, 1002> valueTable{};
};

struct OptionEngineState {
  std::uint8_t priceStep = 10;  // step of the last valuation's price grid
};

}  // namespace qv
