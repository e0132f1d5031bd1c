// The inputs of the warrant screen and the drivers behind its buttons: the table of
// mouse-stepped fields with their zones, increments and limits, the zones that open a
// dialog or pick the option type, and the actual and what-if calculations that fill the
// current option slot.
#pragma once

#include <cstdint>
#include <span>

#include "app/state.h"
#include "engines/option_limits.h"
#include "ui/click.h"
#include "ui/field_table.h"

namespace qv {

// One mouse-stepped field of the warrant screen. The zones of `geometry` are strict
// (left < x < right, top < y < bottom), so a click on a zone's border changes nothing.
using WarrantFieldRow = FieldRow<OptionRecord>;

// Every stepped field of the screen, in the order of the screen's rows: the layout
// draws their frames, the results their figures, and a click steps them, from this one
// table.
std::span<const WarrantFieldRow> warrantFieldTable();

// The highest warrant price and strike.
inline constexpr double kMaxWarrantPrice = optionLimits::warrantPrice.high;

// Zones that are not number fields.
enum class WarrantZone : std::uint8_t { none, todayDate, securityName, call, americanPut, europeanPut };

// The zone at (x, y), strict on every border; none where there is none.
WarrantZone warrantZoneAt(int x, int y);
// The zones with the frames the layout draws around them.
std::span<const ZoneBox<WarrantZone>> warrantZoneTable();

// Applies the click to the current option slot: steps and limits the
// field under it and sets the field's stale flag, picks the option type (actualStale; the
// type buttons are redrawn only when the type changed), or opens the date dialog or the
// name dialog and then puts the screen back from moduleScreen (nothing becomes stale).
// Returns whether the click hit a field or zone.
bool applyWarrantClick(AppState& s, const Click& click);

// The "GO" of the input box: values the current slot in implied mode at the market
// interest rate (rounded to tenths of a per cent, halves to even), copies the results,
// derives expenses, the current row and delta, and clears both stale flags.
void computeActualValues(AppState& s);

// The "GO" of the what-if box: brings stale actual values up to date first (and shows
// them), then fills the value table in given mode with the what-if volatility, rate and
// shortening; clears whatIfStale.
void computeWhatIfValues(AppState& s);

// "RESTORE": the what-if inputs back to the implied volatility, the market rate and no
// shortening, then the actual values again.
void restoreWhatIfInputs(AppState& s);

// Repeats the calculation last asked for (actual or what-if) when an input changed since.
void refreshStaleResults(AppState& s);

// The current option slot.
inline OptionRecord& currentOption(AppState& s) { return s.optionSlots[s.currentOptionSlot % 3]; }

}  // namespace qv
