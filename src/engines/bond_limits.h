// The ranges the bond screen keeps a bond's inputs in; the security file reader holds a
// loaded bond in the same ranges.
#pragma once

#include "common/input_range.h"

namespace qv::bondLimits {

inline constexpr InputRange redemption{1, 250000, 1};
inline constexpr InputRange couponPerYear{0, 9999, 2};
inline constexpr InputRange marketRate{0.001, 0.3, 4};  // a fraction: 0.01 % steps
// The price has no upper bound of its own; this is the largest its file field holds.
inline constexpr InputRange bondPrice{1, 9999999.99, 2};

}  // namespace qv::bondLimits
