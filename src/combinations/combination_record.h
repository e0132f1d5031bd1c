// The one combination of shares, options, futures, bonds and an account.
#pragma once

#include <cstdint>

namespace qv {

struct CombinationRecord {
};

}  // namespace qv
