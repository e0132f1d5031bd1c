// The combination screen's mouse-stepped fields and the figures it draws after every
// click. Every row of the field table whose area holds the click and whose condition
// holds is applied, in table order, so two rows that touch (x = 200: the per-cent column
// and the FIXED / VARIABLE cells) both take a click on their common edge.
#pragma once

#include <span>
#include <variant>

#include "app/state.h"
#include "engines/combination_record.h"
#include "ui/number_field.h"

namespace qv {

// A field of the combination record, whatever its type.
using ComboValueRef = std::variant<double*, std::int16_t*, std::int32_t*>;

// When a row takes clicks.
enum class ComboCondition : std::uint8_t {
  always,
  actual,         // finalOrActual is Valuation::actual
  inUse,          // positionInUse[position]
  actualInUse,    // both
};

// What a row does to its member.
enum class ComboChange : std::uint8_t {
  step,         // NumberField step, rounded to the field's decimals, clamped
  weeks,        // step, clamped to 0 ... maxWhatIfWeeks of the last refresh
  setFixed,     // accountRateFixed = true
  setVariable,  // accountRateFixed = false
};

struct ComboFieldRow {
  // The member the row steps (nullptr for FIXED and VARIABLE).
  ComboValueRef (*member)(CombinationRecord&);
  NumberField field;  // strict band and zones, limits, decimals
  ComboCondition condition = ComboCondition::always;
  int position = -1;  // the position whose positionInUse the condition reads
  ComboChange change = ComboChange::step;
};

std::span<const ComboFieldRow> combinationFieldTable();

// Applies every matching row to the click at (mouseX, mouseY) with clickDirection and
// stepSize. Returns the number of rows that took it.
int applyCombinationClick(AppState& s);

// The toggle of the view, the cash figures (refreshCombinationCash) and every figure of
// the screen for the current mode: counts, per cents, cash lines, the account with its
// FIXED / VARIABLE cells, the what-if settings and the total. Each figure stays inside
// its field with all its digits and its sign.
void refreshCombinationFields(AppState& s);

}  // namespace qv
