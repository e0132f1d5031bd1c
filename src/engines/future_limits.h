// The ranges the future screen keeps a future's inputs in; the security file reader
// holds a loaded future in the same ranges.
#pragma once

#include "common/input_range.h"

namespace qv::futureLimits {

inline constexpr InputRange spotPrice{1, 9999, 1};
inline constexpr InputRange discountPercent{0, 90};
inline constexpr InputRange interestRate{-0.5, 0.5, 3};  // a fraction: 0.1 % steps
inline constexpr InputRange whatIfInterestRate{-0.5, 0.5, 3};
// The price has no upper bound of its own; this is the largest its file field holds.
inline constexpr InputRange futurePrice{1, 99999999.9, 1};
inline constexpr InputRange expensesPercent{0, 50, 1};
inline constexpr InputRange expensesAmount{0, 32000};

}  // namespace qv::futureLimits
