// The range a screen keeps an input in, and the decimals its finest step leaves: the
// same figures serve the screen's field table and the security file reader.
#pragma once

#include <cmath>

namespace qv {

struct InputRange {
  double low;
  double high;
  int decimals = -1;  // decimals of the finest step; -1 for a whole-number field
};

// value rounded to `decimals` decimals, halves away from zero; -1 or a value that is
// not finite returns value. An exact power of ten and one correctly rounded division
// give the double nearest to the decimal figure.
inline double roundToDecimals(double value, int decimals) {
  if (decimals < 0 || decimals > 15 || !std::isfinite(value)) return value;
  const double power = std::pow(10.0, decimals);
  const double scaled = std::round(value * power);
  return std::isfinite(scaled) ? scaled / power : value;
}

}  // namespace qv
