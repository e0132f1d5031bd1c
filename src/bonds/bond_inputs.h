// The inputs of the bond screen and the drivers behind its buttons: the table of
// mouse-stepped fields with their zones, increments and limits, the zones that open a
// dialog or pick the compute mode, and the GO, RESTORE and settling operations on the
// current bond slot.
#pragma once

#include <cstdint>
#include <span>

#include "app/state.h"
#include "engines/bond_limits.h"
#include "ui/click.h"
#include "ui/field_table.h"

namespace qv {

using BondFieldRow = FieldRow<BondRecord, BondCompute>;

// Every stepped field of the screen: the layout draws their frames, the results their
// figures, and a click steps them, from this one table. Zones are strict (left < x <
// right, top < y < bottom), so a click on a zone's border changes nothing; the rate and
// the price share their frame and band and count only in their compute mode.
std::span<const BondFieldRow> bondFieldTable();

// Zones that are not number fields, with the frames the layout draws around them.
enum class BondZone : std::uint8_t { none, securityName, todayDate, fairValueTab, yieldTab };
std::span<const ZoneBox<BondZone>> bondZoneTable();

// The current bond slot.
inline BondRecord& currentBond(AppState& s) { return s.bondSlots[s.currentBondSlot % 3]; }

// Applies the click to the current bond slot: steps and limits the
// field under it (actualStale, or whatIfStale for the shortening), picks the compute
// mode (redrawLabels and actualStale when it changed), or opens the name or the date
// dialog (actualStale; the screen is put back). Returns whether the click hit anything.
bool applyBondClick(AppState& s, const Click& click);

// GO of the input panel: values the bond over its full life, button pressed meanwhile.
void bondActualGo(AppState& s);
// GO of the what-if panel: values the table for the shortened life, after a full GO
// first (with the results shown) when an input is pending.
void bondWhatIfGo(AppState& s);
// RESTORE: no shortening, the results shown, then a full GO.
void bondRestore(AppState& s);
// A pending calculation of the current slot carried out the way the table was last
// built: full life, or shortened. Nothing runs when neither stale flag is set.
void settleBond(AppState& s);

}  // namespace qv
