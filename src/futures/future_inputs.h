// The inputs of the future screen and the drivers behind its buttons: the table of
// mouse-stepped fields with their zones, increments and limits, the zones that open a
// dialog or pick the compute mode, and the full and what-if valuations of the current
// future slot.
#pragma once

#include <cstdint>
#include <span>

#include "app/state.h"
#include "engines/future_limits.h"
#include "ui/click.h"
#include "ui/field_table.h"

namespace qv {

// One mouse-stepped field of the future screen. The zones of `geometry` are strict
// (left < x < right, top < y < bottom), so a click on a zone's border changes nothing.
using FutureFieldRow = FieldRow<FutureRecord, FutureCompute>;

// Every stepped field of the screen, in the order of the screen's rows: the layout draws
// their frames, the results their figures, and a click steps them, from this one table.
// The interest rate counts only in compute mode 1, the future price only in mode 2.
std::span<const FutureFieldRow> futureFieldTable();

// Zones that are not number fields.
enum class FutureZone : std::uint8_t { none, todayDate, securityName, fairValueTab, interestTab };

// The zone at (x, y), strict on every border; none where there is none.
FutureZone futureZoneAt(int x, int y);
// The zones with the frames the layout draws around them.
std::span<const ZoneBox<FutureZone>> futureZoneTable();

// Applies the click to the current future slot: steps and limits the
// field under it and sets its stale flag, picks the compute mode (a change sets
// actualStale and redrawLabels), or opens the date or the name dialog, after which the
// slot is stale and the screen is put back. Returns whether the click hit a field or zone.
bool applyFutureClick(AppState& s, const Click& click);

// "GO" of the input panel: the full valuation with its button pressed. When a mode-2
// valuation returns the mode to 1 the compute tabs and labels are redrawn next.
void futureGo(AppState& s);

// "GO" of the what-if panel: a pending full valuation first (its results are shown at
// once), then the table for the shortened life at the what-if rate.
void futureWhatIfGo(AppState& s);

// "RESTORE": the what-if rate back to the interest rate, no shortening, then the full
// valuation.
void futureRestore(AppState& s);

// Brings the slot up to date before it is left, printed, shown in the what-if table or
// exchanged for another: the calculation last asked for (full or shortened) runs again
// when an input changed since.
void settleFuture(AppState& s);

// The current future slot.
inline FutureRecord& currentFuture(AppState& s) { return s.futureSlots[s.currentFutureSlot % 3]; }
inline const FutureRecord& currentFuture(const AppState& s) {
  return s.futureSlots[s.currentFutureSlot % 3];
}

}  // namespace qv
