// The ranges the warrant screen keeps an option's inputs in. A security file read from
// disk is held in the same ranges, so nothing loaded can break a lookup or a division.
#pragma once

#include "common/input_range.h"

namespace qv {

namespace optionLimits {
inline constexpr InputRange interestRate{0.1, 99, 1};  // per cent, also the what-if rate
inline constexpr InputRange underlyingPrice{1, 10000, 1};
inline constexpr InputRange dividend{0, 9999, 2};
// The warrant price and strike end at the largest figure their 7-character display with
// one decimal can show.
inline constexpr InputRange warrantPrice{0.1, 99999.9, 1};
inline constexpr InputRange strikePrice{1, 99999.9, 1};
inline constexpr InputRange assetsPerWarrant{0.01, 99999, 2};
inline constexpr InputRange expensesPercent{0, 50, 1};
inline constexpr InputRange expensesAmount{0, 32000};  // fixed and minimum
}  // namespace optionLimits

}  // namespace qv
