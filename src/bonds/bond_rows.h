// One row of a bond's value table as the what-if table and the printout show it.
#pragma once

#include "bonds/bond_record.h"
#include "bonds/bond_results.h"

namespace qv {

struct BondRow {
  bool hasVola = false;  // only for 5 < k < 295, where both neighbours 0.5 % away exist
  double vola = 0;       // % change of value for one percentage point around k / 10 %
  double duration = 0;   // years; a zero bond's is the life the table describes
};

// Row k (the rate k / 10 %) of the value table.
inline BondRow bondRow(const BondRecord& r, int k) {
  BondRow row;
  if (!(5 < k && k < 295)) return row;
  const auto& t = r.valueTable;
  const double base = t[k] != 0 ? t[k] : 1;
  row.hasVola = true;
  row.vola = (static_cast<double>(t[k - 5]) - t[k + 5]) / base * 100;
  row.duration = r.couponPerYear > 0 ? row.vola * (1 + k / 1000.0) : bondTableLife(r);
  return row;
}

}  // namespace qv
