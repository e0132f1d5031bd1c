// One bond or zero bond (a slot of the bond screen).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qv {

// What the bond screen computes; the values are the ones a security file stores.
enum class BondCompute : std::uint8_t {
  fairValue = 1,  // the fair value from marketRate
  yield = 2,      // the yield from bondPrice
};

struct BondRecord {
  std::string securityName;
  double redemption = 0;
  double couponPerYear = 0;
  BondCompute bondComputeMode{};     // unset until start-up or a file gives one
  double marketRate = 0;             // fraction
  double bondPrice = 0;
  std::int16_t maturityDay = 0, maturityMonth = 0, maturityYear = 0;
  double remainingLife = 0;
  double lifeUsed = 0;                // life of the last valuation: full or shortened
  std::int16_t shorteningMonths = 0;  // what-if shortening of the life
  double bondYield = 0;               // fraction; 0 when the price lies outside the table
  double vola = 0;                    // % change of value per percentage point; 0 = none
  double duration = 0;                // years; 0 = none
  bool shortenedLife = false;         // valueTable holds the shortened life
  bool actualStale = false, whatIfStale = false;
  std::int16_t tableScroll = 0;       // row shown at the bottom of the what-if table
  // Row i = value x 100 at the rate i / 1000 for lifeUsed; row 0 = value at 0 %.
  std::array<std::int32_t, 301> valueTable{};
};

}  // namespace qv
