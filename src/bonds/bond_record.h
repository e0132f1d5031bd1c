// One bond or zero bond (a slot of the bond screen).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qv {

struct BondRecord {
  std::string securityName;
  double redemption = 0;
  double couponPerYear = 0;
  std::uint8_t bondComputeMode = 0;  // 1 fair value from marketRate, 2 yield from bondPrice
  double marketRate = 0;             // fraction
  double bondPrice = 0;
  std::int16_t maturityDay = 0, maturityMonth = 0, maturityYear = 0;
  double remainingLife = 0;
  double lifeUsed = 0;
  std::uint8_t actualStale = 0, whatIfStale = 0;
  std::array<std::int32_t, 301> valueTable{};
};

}  // namespace qv
