// The combination screen's mouse-stepped fields and the figures it draws after every
// click, one row per field: its click area, limits and condition, the white box its
// figure lies in (the frame one pixel outside), and how the figure is drawn. Every row
// whose area holds the click and whose condition holds is applied, in table order, so
// two rows that touch (x = 200: the per-cent column and the FIXED / VARIABLE cells) both
// take a click on their common edge.
#pragma once

#include <span>
#include <variant>

#include "app/input_targets.h"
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

// How a row's figure is drawn, black on white, clipped to the row's box.
enum class ComboFigure : std::uint8_t {
  count,         // font13, ending at the box's right edge (counts, the what-if settings)
  percent,       // font13, ending before the "%" sign at x 243
  account,       // the box cleared; from eight characters on in font11 two rows lower
  fixedCell,     // the FIXED and VARIABLE cells: the chosen one black with yellow text
  variableCell,
};

// Where the panels group the rows: the layout draws the frames of one group at a time.
enum class ComboBlock : std::uint8_t { shares, position, account, whatIf };

struct ComboFieldRow {
  // The member the row steps (nullptr for FIXED and VARIABLE).
  ComboValueRef (*member)(CombinationRecord&);
  NumberField field;  // strict band and zones, limits, decimals
  ComboCondition condition = ComboCondition::always;
  int position = -1;  // the position whose positionInUse the condition reads
  ComboChange change = ComboChange::step;
  ComboBlock block = ComboBlock::shares;
  Rect box;  // the white field; its black frame lies one pixel outside
  ComboFigure figure = ComboFigure::count;
  int x = 0, y = 0, width = 0, decimals = 0;  // the figure's corner and format
  // The cash line under a count, in font10 at (x, cashY): nullptr for none.
  double (*cash)(const CombinationRecord&) = nullptr;
  int cashY = 0;
};

// The rows in the order the screen draws them.
std::span<const ComboFieldRow> combinationFieldTable();

// The wheel zones and typed fields of the number rows that take clicks now (never the
// FIXED / VARIABLE cells), the typed fields in reading order: the left half line by line,
// each line from left to right, then the what-if panel. A value typed is stored as a
// click would leave it (rounded, the weeks within the last refresh's largest shortening)
// and, where it moved the cost basis of a valued combination, the view is drawn anew
// at the next wait (s.redrawLabels).
void addCombinationFieldTargets(AppState& s, InputTargets& t);

// The white fields with their black frames of one block (and, for ComboBlock::position,
// one position), in table order.
void drawCombinationFieldFrames(Canvas& c, ComboBlock block, int position = -1);

// Applies every matching row to the click. Returns the number of rows that took it.
int applyCombinationClick(AppState& s, const Click& click);

// The toggle of the view, the cash figures (refreshCombinationCash) and every figure of
// the screen for the current mode: counts, per cents, cash lines, the account with its
// FIXED / VARIABLE cells, the what-if settings and the total. Each figure stays inside
// its field with all its digits and its sign.
void refreshCombinationFields(AppState& s);

}  // namespace qv
