// Bit-for-bit comparison of results: two doubles are the same only when every bit is,
// so -0 differs from 0 and a NaN only matches a NaN with the same bits.
#pragma once

#include <bit>
#include <cstdint>

namespace qv {

inline bool sameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

}  // namespace qv
