// The click protocol shared by every screen and dialog.
#pragma once

#include <cstddef>

#include "shell/state.h"

namespace qv {

enum class WaitResult : std::uint8_t { click, close, repaint };

// Waits for the next event. A mouse event with a button held becomes a click: the
// position and buttons go into mouseX, mouseY, mouseButtons, the pause of pauseTicks
// (clickPause by default) runs, and clickDirection becomes -1 for the right button
// alone, else +1. Close and repaint requests are returned for the caller to handle.
WaitResult readClick(AppState& s, int pauseTicks = -1);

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

// Repaint answer of the screens: blocks input, restores the image at (0, 0), allows
// input again. Nothing happens when there is no image.
void restoreScreen(AppState& s, const std::optional<SavedImage>& image);
// Saves the drawing area (0, 0)-(637, bottom) into slot after ensureScreenMemory.
void saveScreen(AppState& s, std::optional<SavedImage>& slot, int bottom = 399);

}  // namespace qv
