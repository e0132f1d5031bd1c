// The inputs of the warrant screen and the drivers behind its buttons: the table of
// mouse-stepped fields with their zones, increments and limits, the zones that open a
// dialog or pick the option type, and the actual and what-if calculations that fill the
// current option slot.
#pragma once

#include <cstdint>
#include <span>
#include <variant>

#include "controls/number_field.h"
#include "options/option_limits.h"
#include "shell/state.h"

namespace qv {

// How a field is forced back into its limits after a click.
enum class WarrantLimit : std::uint8_t {
  clamp,        // the field's lower and upper bound
  wrap,         // day and month: 0 or less gives the upper bound, above it gives 1
  fromThisYear, // the year: today's year up to the upper bound
  lifeWeeks,    // the what-if weeks: 0 up to the remaining life in weeks
};

// One mouse-stepped field of the warrant screen. The zones of `geometry` are strict
// (left < x < right, top < y < bottom), so a click on a zone's border changes nothing.
struct WarrantFieldRow {
  std::variant<double OptionRecord::*, std::int16_t OptionRecord::*, std::int32_t OptionRecord::*>
      value;
  NumberField geometry;
  WarrantLimit limit;
  std::uint8_t OptionRecord::*stale;  // actualStale or whatIfStale
};

// Every stepped field of the screen, in the order of the screen's rows.
std::span<const WarrantFieldRow> warrantFieldTable();

// The highest warrant price and strike.
inline constexpr double kMaxWarrantPrice = optionLimits::warrantPrice.high;

// The three calculation buttons of the screen, all on the button row y 370 ... 395.
enum class WarrantButton : std::uint8_t { actualGo, restore, whatIfGo };
struct ButtonRect {
  int left, right, top, bottom;
  int captionIndex;  // generalTexts
};
ButtonRect warrantButton(WarrantButton b);

// Zones that are not number fields.
enum class WarrantZone : std::uint8_t { none, todayDate, securityName, call, americanPut, europeanPut };

// The zone at (x, y), strict on every border; none where there is none.
WarrantZone warrantZoneAt(int x, int y);

// Applies the click at (mouseX, mouseY) to the current option slot: steps and limits the
// field under it and sets the field's stale flag, picks the option type (actualStale; the
// type buttons are redrawn only when the type changed), or opens the date dialog or the
// name dialog and then puts the screen back from moduleScreen (nothing becomes stale).
// Returns whether the click hit a field or zone.
bool applyWarrantClick(AppState& s);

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
