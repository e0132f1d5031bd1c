// The cumulative standard normal distribution as the option engine reads it: 480 stored
// constants 0.01 apart, a working table of 4,801 entries 0.001 apart built from them,
// and a lookup that costs one rounding and one array read.
#pragma once

#include <array>
#include <cstdint>

namespace qv {

inline constexpr int kNormalConstantCount = 480;
inline constexpr int kNormalTableSize = 4801;
inline constexpr double kNormalScale = 100000000.0;

// v(k) = 100000000 x Phi(k/100 - 0.0005), 44 to 100 units above the nearest integer,
// never decreasing, 100000000 from k = 476 on. Made by tools/normal_constants.
extern const std::array<std::int32_t, kNormalConstantCount> normalConstants;

// Entry i ~ 100000000 x Phi((i - 0.5)/1000). Entries 0 ... 4770 are filled; the rest
// stay 0 and are never read.
struct NormalTable {
  std::array<std::int32_t, kNormalTableSize> entry{};
  // entry[i] / 100000000 for the entries the lookup reads (0 ... 4759), divided once
  // here rather than twice in every price.
  std::array<double, 4760> probability{};
};

// Fills the working table: entry 10k = v(k), the nine entries between two stored
// constants by a slope truncated in integer arithmetic.
void buildNormalTable(NormalTable& table);

// N(d) in [0, 1]. |d| x 1000 is rounded halves to even; from 4759.5 on (|d| >= 4.7595)
// the result is 1 for a positive d and 0 otherwise. A NaN gives 0. No value outside
// the table ever reaches an integer conversion.
inline double normalCdf(double d, const NormalTable& table) {
  const double scaled = (d < 0 ? -d : d) * 1000.0;
  if (!(scaled < 4759.5)) return d > 0 ? 1.0 : 0.0;  // also catches NaN
  // Adding and removing 2^52 rounds a value in [0, 2^52) to the nearest integer,
  // halves to even, without a library call.
  constexpr double kRounder = 4503599627370496.0;
  const auto idx = static_cast<std::int32_t>((scaled + kRounder) - kRounder);
  const double p = table.probability[static_cast<std::size_t>(idx)];
  return d > 0 ? p : 1 - p;
}

}  // namespace qv
