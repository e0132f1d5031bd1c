// Where a click falls: strict bounds and tables of zones.
#pragma once

#include <cstddef>

#include "common/rect.h"

namespace qv {

// Strict rectangle test: a point on a bound belongs to neither side.
inline bool inside(int v, int low, int high) { return low < v && v < high; }

// A screen's zones that are not number fields (a dialog field, a tab) as a table, each
// box the pixels the zone covers, its border included; the zone's frame line lies
// outside the box and belongs to neither side. zoneAt gives the first zone whose box
// holds (x, y), else `none`.
template <typename Zone>
struct ZoneBox {
  Zone zone;
  Rect box;
};
template <typename Zone, std::size_t N>
Zone zoneAt(const ZoneBox<Zone> (&zones)[N], int x, int y, Zone none) {
  for (const ZoneBox<Zone>& z : zones)
    if (z.box.containsInclusive(x, y)) return z.zone;
  return none;
}

}  // namespace qv
