// The normal table built once for a whole test program, for tests that value many
// securities and need no table of their own.
#pragma once

#include "engines/normal_table.h"

namespace qv::test {

inline const NormalTable& sharedNormalTable() {
  static const NormalTable table = [] {
    NormalTable t;
    buildNormalTable(t);
    return t;
  }();
  return table;
}

}  // namespace qv::test
