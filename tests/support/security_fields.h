// The fields a security file holds, one tuple per record kind, for comparing records.
#pragma once

#include <tuple>

#include "engines/bond_record.h"
#include "engines/future_record.h"
#include "engines/option_record.h"

namespace qv::test {

// Tuple equality uses each field's own ==, so a floating-point NaN makes even a record's own
// tuples unequal, while -0 equals 0, unlike sameBits. volatilityGiven isn't listed, so options
// differing only there compare equal.
inline auto fileFields(const OptionRecord& r) {
  return std::tuple(r.securityName, r.dividend, r.optionType, r.maturityDay, r.maturityMonth, r.maturityYear,
                    r.expensesFixed, r.expensesMinimum, r.interestRate, r.underlyingPrice, r.warrantPrice,
                    r.strikePrice, r.expensesPercent, r.assetsPerWarrant);
}
inline auto fileFields(const FutureRecord& r) {
  return std::tuple(r.securityName, r.discountPercent, r.maturityDay, r.maturityMonth, r.maturityYear,
                    r.expensesFixed, r.expensesMinimum, r.interestRate, r.spotPrice, r.futurePrice,
                    r.expensesPercent);
}
// bondComputeMode takes part, so bonds with identical figures but different modes compare unequal;
// a field added to the record goes uncompared until listed here.
inline auto fileFields(const BondRecord& r) {
  return std::tuple(r.securityName, r.maturityDay, r.maturityMonth, r.maturityYear, r.bondComputeMode,
                    r.couponPerYear, r.redemption, r.marketRate, r.bondPrice);
}

}  // namespace qv::test
