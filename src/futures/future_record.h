// One future (a slot of the future screen) and the valuation's shared state.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qv {

struct FutureRecord {
  std::string securityName;
  double spotPrice = 0;
  double futurePrice = 0;
  std::uint8_t futureComputeMode = 0;  // 1 future price from the rate, 2 rate from the price
  double interestRate = 0;             // fraction
  std::int16_t maturityDay = 0, maturityMonth = 0, maturityYear = 0;
  double remainingLife = 0;
  double lifeUsed = 0;
  std::uint8_t actualStale = 0, whatIfStale = 0;
  std::array<std::int32_t, 1001> valueTable{};
};

struct FutureEngineState {
  std::uint8_t futureSpotStep = 10;
};

}  // namespace qv
