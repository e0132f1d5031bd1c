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
// holds (x, y), else `none`. frame is the outline a screen draws around the zone, if any.
template <typename Zone>
struct ZoneBox {
  Zone zone;
  Rect box;
  Rect frame{};
};
// A zone inside its frame: one pixel in from the frame's left and right lines, the
// frame's rows with its top and bottom lines.
template <typename Zone>
constexpr ZoneBox<Zone> zoneInFrame(Zone zone, const Rect& frame) {
  return {zone, {frame.left + 1, frame.top, frame.right - 1, frame.bottom}, frame};
}

template <typename Zone, std::size_t N>
Zone zoneAt(const ZoneBox<Zone> (&zones)[N], int x, int y, Zone none) {
  for (const ZoneBox<Zone>& z : zones)
    if (z.box.containsInclusive(x, y)) return z.zone;
  return none;
}

}  // namespace qv
