// One future (a slot of the future screen).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qv {

// What the future screen computes.
enum class FutureCompute : std::uint8_t {
  fairValue = 1,  // the future price from the rate
  interest = 2,   // the rate implied by the future price
};

struct FutureRecord {
  std::string securityName;
  double spotPrice = 0;
  double futurePrice = 0;
  std::int16_t discountPercent = 0;    // whole % taken off the spot price before the carry
  FutureCompute futureComputeMode{};   // unset until start-up sets it
  double interestRate = 0;             // fraction
  double whatIfInterestRate = 0;       // fraction
  std::int16_t maturityDay = 0, maturityMonth = 0, maturityYear = 0;
  double remainingLife = 0;
  double lifeUsed = 0;                 // life of the last valuation: full or shortened
  std::int16_t whatIfWeeks = 0;        // what-if shortening of the life
  double expensesPercent = 0;
  std::int16_t expensesFixed = 0, expensesMinimum = 0;
  double expenses = 0;                 // result: expenses of buying one future
  bool shortenedLife = false;          // valueTable holds the shortened life and what-if rate
  bool actualStale = false, whatIfStale = false;
  std::int16_t tableScroll = 0;
  // Row i = future price x 10 at the spot price i x futureSpotStep; row 0 is not written.
  // The step is the one of this record's own last valuation.
  std::uint8_t futureSpotStep = 10;
  std::array<std::int32_t, 1001> valueTable{};
};

}  // namespace qv
