// Saturating conversion of a computed double to an integer type: NaN gives 0, values
// beyond the type give its limit, everything else truncates toward zero. Every place
// that turns a computed value into a pixel coordinate or an integer field goes through it.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace qv {

template <std::integral T>
constexpr T saturateCast(double v) {
  if (std::isnan(v)) return T{0};
  constexpr double lo = static_cast<double>(std::numeric_limits<T>::min());
  constexpr double hi = static_cast<double>(std::numeric_limits<T>::max());
  if (v <= lo) return std::numeric_limits<T>::min();
  if (v >= hi) return std::numeric_limits<T>::max();
  return static_cast<T>(v);
}

// Rounds to the nearest integer, halves to even, then saturates like saturateCast.
template <std::integral T>
inline T saturateRound(double v) {
  if (std::isnan(v)) return T{0};
  return saturateCast<T>(std::nearbyint(v));
}

}  // namespace qv
