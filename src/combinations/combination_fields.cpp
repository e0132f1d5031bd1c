/*
 * Drives the combination screen's input fields from one table, whose rows hold the value, click
 * area, condition, box and number format of a field. Clicks, typed input, frames and figures all
 * loop over that table, so a field is changed in one place. A row applies depending on Final or
 * Actual and on positionInUse, which must be current before these functions run. A typed value
 * refreshes the cash figures at once; after clicks they are brought up to date by
 * refreshCombinationFields.
 */
#include "combinations/combination_fields.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <type_traits>

#include "app/field_targets.h"
#include "app/read_click.h"
#include "combinations/combination_actions.h"
#include "combinations/combination_view.h"
#include "ui/draw.h"
#include "ui/figures.h"

namespace qv {

namespace {

using I = Increment;
using Cond = ComboCondition;

// An area as the screen gives it: left < x < right, top < y < bottom, one zone.
constexpr NumberField area(int left, int right, int top, int bottom, I inc, double lower, double upper,
                           int decimals = -1) {
  // Fields not set here keep NumberField's own defaults. Decimals of -1 marks a field that states
  // no number of decimals.
  NumberField f;
  f.top = top;
  f.bottom = bottom;
  f.zones[0] = {left, right, inc};
  f.zoneCount = 1;
  f.lower = lower;
  f.upper = upper;
  f.decimals = decimals;
  return f;
}

// Whole units left of `split`, tenths from `split` on.
constexpr NumberField splitArea(int left, int split, int right, int top, int bottom, double lower,
                                double upper) {
  NumberField f = area(left, split, top, bottom, I::unit, lower, upper, 1);
  // The bounds are strict, so the second zone begins at split - 1 to take in split itself. With
  // 199, 229, 258 a click at x 228 steps by units and one at 229 by tenths, with no gap and no
  // overlap.
  f.zones[1] = {split - 1, right, I::tenths};
  f.zoneCount = 2;
  return f;
}

// Turns a member into a plain function that returns its address in a given record. The constant
// table can thus name a field before any record exists, and ComboValueRef carries the address
// whether the member is a double or an integer.
template <auto Member>
ComboValueRef member(CombinationRecord& c) {
  return &(c.*Member);
}
// The same for one element of an array member. Index is fixed at compile time and must lie within
// that array.
template <auto Member, int Index>
ComboValueRef element(CombinationRecord& c) {
  return &(c.*Member)[Index];
}

// Read-only counterpart for the cash line under a count; it returns the value, as that line is
// displayed and not edited.
template <auto Member>
double cashOf(const CombinationRecord& c) {
  return c.*Member;
}
template <auto Member, int Index>
double cashAt(const CombinationRecord& c) {
  return (c.*Member)[Index];
}

using R = CombinationRecord;
using B = ComboBlock;
using F = ComboFigure;
// Short names that keep the table rows readable. actualInUse needs both the Actual valuation and
// an occupied position.
constexpr auto always = Cond::always, actual = Cond::actual, inUse = Cond::inUse,
               actualInUse = Cond::actualInUse;
constexpr auto step = ComboChange::step;

// Click areas are strict and given as the screen has them; they stand in no fixed
// relation to the boxes (the shares' area takes the frame lines, the options' does not).
const std::array<ComboFieldRow, 20> fieldTable = {{
    {member<&R::shareCount>, area(262, 327, 5, 34, I::step, 0, 100000), always, -1, step, B::shares,
     {264, 7, 325, 32}, F::count, 265, 7, 7, 0, cashOf<&R::shareCash>, 23},
    {member<&R::shareExpensesPercent>, area(199, 258, 5, 34, I::tenths, 0, 90, 1), always, -1, step, B::shares,
     {201, 7, 256, 32}, F::percent, 202, 17, 5, 1},
    {element<&R::optionCount, 0>, area(262, 327, 43, 70, I::step, -10000, 10000), inUse, 0, step, B::position,
     {264, 44, 325, 69}, F::count, 265, 44, 7, 0, cashAt<&R::optionCash, 0>, 60},
    {element<&R::optionCount, 1>, area(262, 327, 93, 120, I::step, -10000, 10000), inUse, 1, step, B::position,
     {264, 94, 325, 119}, F::count, 265, 94, 7, 0, cashAt<&R::optionCash, 1>, 110},
    {element<&R::optionCount, 2>, area(262, 327, 143, 170, I::step, -10000, 10000), inUse, 2, step, B::position,
     {264, 144, 325, 169}, F::count, 265, 144, 7, 0, cashAt<&R::optionCash, 2>, 160},
    {element<&R::futureCount, 0>, area(262, 327, 186, 213, I::step, -10000, 10000), actualInUse, 3, step,
     B::position, {264, 187, 325, 212}, F::count, 265, 187, 7, 0, cashAt<&R::futureCash, 0>, 203},
    {element<&R::futureMarginPercent, 0>, area(199, 258, 186, 213, I::step, 0, 100), actualInUse, 3, step,
     B::position, {201, 187, 256, 212}, F::percent, 202, 197, 3, 0},
    {element<&R::futureCount, 1>, area(262, 327, 219, 246, I::step, -10000, 10000), actualInUse, 4, step,
     B::position, {264, 220, 325, 245}, F::count, 265, 220, 7, 0, cashAt<&R::futureCash, 1>, 236},
    {element<&R::futureMarginPercent, 1>, area(199, 258, 219, 246, I::step, 0, 100), actualInUse, 4, step,
     B::position, {201, 220, 256, 245}, F::percent, 202, 230, 3, 0},
    // A bond's amount lies a row lower in its box than the other counts.
    {element<&R::bondAmount, 0>, area(262, 327, 266, 293, I::step, 0, 10000), actualInUse, 5, step, B::position,
     {264, 267, 325, 292}, F::count, 265, 268, 7, 0, cashAt<&R::bondCash, 0>, 283},
    {element<&R::bondExpensesPercent, 0>, area(199, 258, 266, 293, I::tenths, 0, 90, 1), actualInUse, 5, step,
     B::position, {201, 267, 256, 292}, F::percent, 202, 277, 5, 1},
    {element<&R::bondAmount, 1>, area(262, 327, 310, 337, I::step, 0, 10000), actualInUse, 6, step, B::position,
     {264, 311, 325, 336}, F::count, 265, 312, 7, 0, cashAt<&R::bondCash, 1>, 327},
    {element<&R::bondExpensesPercent, 1>, area(199, 258, 310, 337, I::tenths, 0, 90, 1), actualInUse, 6, step,
     B::position, {201, 311, 256, 336}, F::percent, 202, 321, 5, 1},
    // FIXED and VARIABLE take clicks under Final too, where they are not shown.
    {nullptr, area(147, 201, 336, 351, I::unit, 0, 0), always, -1, ComboChange::setFixed, B::account,
     {149, 338, 199, 350}, F::fixedCell, 160, 339},
    {nullptr, area(147, 201, 351, 365, I::unit, 0, 0), always, -1, ComboChange::setVariable, B::account,
     {149, 352, 199, 363}, F::variableCell, 150, 352},
    {member<&R::accountAmount>, area(262, 327, 338, 363, I::step, -10000000, 10000000), actual, -1, step,
     B::account, {264, 338, 325, 363}, F::account, 265, 343, 7, 0},
    {member<&R::accountRatePercent>, splitArea(199, 229, 258, 338, 363, 0, 90), actual, -1, step, B::account,
     {201, 338, 256, 363}, F::percent, 202, 348, 5, 1},
    {member<&R::whatIfVolatilityChange>, area(520, 590, 277, 298, I::step, -50, 50), actual, -1, step, B::whatIf,
     {521, 279, 589, 296}, F::count, 522, 280, 5, 0},
    {member<&R::whatIfRateChange>, splitArea(520, 565, 590, 307, 328, -30, 30), actual, -1, step, B::whatIf,
     {521, 309, 589, 326}, F::count, 538, 310, 5, 1},
    {member<&R::whatIfWeeks>, area(520, 590, 337, 358, I::step, 0, 0), actual, -1, ComboChange::weeks, B::whatIf,
     {521, 339, 589, 356}, F::count, 522, 340, 5, 0},
}};

bool conditionHolds(const AppState& s, Cond condition, int position) {
  const bool actual = s.finalOrActual == Valuation::actual;
  // Position -1 means the row belongs to no position. It is tested first so that it never becomes
  // an index; 0 to 2 are options, 3 and 4 futures, 5 and 6 bonds.
  const bool inUse = position >= 0 && s.combination.positionInUse[static_cast<std::size_t>(position)];
  switch (condition) {
    case Cond::always: return true;
    case Cond::actual: return actual;
    case Cond::inUse: return inUse;
    case Cond::actualInUse: return actual && inUse;
  }
  // Reached only by a value outside the enumeration; such a row is treated as inactive.
  return false;
}

// Whether input may change the row. Drawing asks shown instead, because the two differ for FIXED
// and VARIABLE.
bool takesClicks(const AppState& s, const ComboFieldRow& row) {
  return conditionHolds(s, row.condition, row.position);
}

// FIXED and VARIABLE are switches without a number: their member is null, so code that reads a
// value must handle or skip them first.
bool isCell(const ComboFieldRow& row) {
  return row.figure == F::fixedCell || row.figure == F::variableCell;
}

// The cells are shown under Actual only; every other row where it takes clicks.
bool shown(const AppState& s, const ComboFieldRow& row) {
  return conditionHolds(s, isCell(row) ? Cond::actual : row.condition, row.position);
}

// One row applied to the click; false when the click lies outside its area.
bool applyRow(CombinationRecord& c, const ComboFieldRow& row, const Click& click) {
  // Handled before row.member is called below, since it is null for these two rows.
  if (row.change == ComboChange::setFixed || row.change == ComboChange::setVariable) {
    const FieldZone& z = row.field.zones[0];
    if (!inside(click.y, row.field.top, row.field.bottom) || !inside(click.x, z.left, z.right)) return false;
    // Both rows write the same flag, so choosing one releases the other, and clicking the chosen
    // one again changes nothing.
    c.accountRateFixed = row.change == ComboChange::setFixed;
    return true;
  }
  // A copy, because the upper bound may be replaced for this click while the table stays constant.
  NumberField f = row.field;
  // The table holds 0 as a placeholder bound for weeks; the real limit comes from the record. A
  // negative maximum counts as 0, which keeps the range from turning upside down.
  if (row.change == ComboChange::weeks) f.upper = std::max<int>(c.maxWhatIfWeeks, 0);
  const ComboValueRef ref = row.member(c);
  const FieldResult result = std::visit(
      [&](auto* value) {
        // Steps the value in place through the pointer, so the record is already changed when the
        // result comes back.
        FieldResult r = applyClick(f, click, *value);
        // A per cent at its bound is the bound itself, never -0.
        if constexpr (std::is_same_v<decltype(value), double*>)
          if (*value == 0) *value = 0;
        return r;
      },
      ref);
  return result.stepped;
}

// A figure in `font` at (x, y), kept inside `box`, the white field it lies in, and, to
// the right, before `stop` (the "%" sign of a per-cent column).
void figure(Canvas& c, FontId font, int x, int y, const Rect& box, double value, int width, int decimals,
            int stop = -1) {
  const CanvasStyleSaver saved(c);
  // For a per-cent column with stop 243 the last usable pixel is 242; starting at x 202 that
  // leaves 41 pixels. Without a stop the box's right edge is the limit.
  const int right = stop > 0 ? stop - 1 : box.right;
  // Cuts off whatever would reach over the frame; the saver above puts the earlier clip back on
  // return.
  c.clip(box);
  drawFigure(c, x, y, right - x + 1, value, width, decimals, font, colour::black, colour::white);
}

// The account amount reaches nine characters (-10000000); from eight on it is drawn in
// font11, which holds them inside the field.
void accountFigure(Canvas& c, const ComboFieldRow& row, std::int32_t amount) {
  const CanvasStyleSaver saved(c);
  c.setPenWidth(1);
  c.setFillStyle(FillStyle::solid);
  c.setPen(colour::white);
  // The whole box is cleared because the two fonts differ in size and height, so one would not
  // fully cover the other.
  c.filledBox(row.box);
  // True from eight characters on: 10000000 has eight digits, and -1000000 has seven digits and a
  // sign. 9999999 and -999999 still fit in font13.
  const bool wide = amount >= 10000000 || amount <= -1000000;
  figure(c, wide ? FontId::font11 : FontId::font13, row.x, wide ? row.y + 2 : row.y, row.box, amount, row.width,
         row.decimals);
}

void cell(Canvas& c, const ComboFieldRow& row, bool chosen) {
  const CanvasStyleSaver saved(c);
  // The chosen cell is drawn inverted, yellow on black, and the other black on white, so both have
  // to be redrawn when the flag changes.
  const Rgb face = chosen ? colour::black : colour::white;
  c.setPenWidth(1);
  c.setFillStyle(FillStyle::solid);
  c.setPen(face);
  c.filledBox(row.box);
  drawText(c, row.x, row.y, row.figure == F::fixedCell ? "FIXED" : "VARIABLE", FontId::font11,
           chosen ? colour::yellow : colour::black, face);
}

void drawRow(AppState& s, const ComboFieldRow& row) {
  const CanvasStyleSaver saved(s.canvas);
  Canvas& c = s.canvas;
  CombinationRecord& r = s.combination;
  // The value may be a double or an integer; both are widened to double so that one drawing path
  // serves them. Rows without a member get 0, which their cells do not use.
  const double value =
      row.member ? std::visit([](auto* v) { return static_cast<double>(*v); }, row.member(r)) : 0.0;
  switch (row.figure) {
    case F::count: figure(c, FontId::font13, row.x, row.y, row.box, value, row.width, row.decimals); break;
    // 243 is where the per-cent sign stands in this column, and the figure must end before it.
    case F::percent: figure(c, FontId::font13, row.x, row.y, row.box, value, row.width, row.decimals, 243); break;
    case F::account: accountFigure(c, row, r.accountAmount); break;
    case F::fixedCell: cell(c, row, r.accountRateFixed); break;
    case F::variableCell: cell(c, row, !r.accountRateFixed); break;
  }
  // Drawn in the same box under the count, for rows that have a cash amount; the others hold a
  // null function here.
  if (row.cash) figure(c, FontId::font10, row.x, row.cashY, row.box, row.cash(r), 12, 1);
}

// "Total cash investment:" and the total as one text on the panel's face, up to x 327.
void total(AppState& s, int y) {
  const CanvasStyleSaver saved(s.canvas);
  Canvas& c = s.canvas;
  c.setFont(FontId::font13);
  const std::string& caption = s.text(Combination::totalCashInvestment);
  // What remains up to x 327 after the caption, whose width varies with the language.
  const int room = 327 - 5 - c.textWidth(caption);
  // Even when the caption leaves too little room, the figure is fitted to at least 8 pixels, so
  // its width never becomes zero or negative.
  const std::string shown = caption + shownFigure(c, s.combination.totalCashInvestment, 12, 1, std::max(room, 8));
  c.setPenWidth(1);
  c.setFillStyle(FillStyle::solid);
  c.setPen(colour::lightGrey);
  // Clears the full width before drawing, so a shorter total leaves nothing of the previous one.
  c.filledBox(5, y, 327, y + c.textHeight() - 1);
  drawText(c, 5, y, shown, FontId::font13, colour::darkRed, colour::lightGrey);
}

}  // namespace

// The span refers to an array with static lifetime and stays valid for the whole run.
std::span<const ComboFieldRow> combinationFieldTable() { return fieldTable; }

int applyCombinationClick(AppState& s, const Click& click) {
  // The loop does not stop at the first hit: every active row whose area holds the click is
  // applied. The result counts the changes, so 0 tells the caller that nothing needs refreshing.
  int applied = 0;
  for (const ComboFieldRow& row : fieldTable)
    if (takesClicks(s, row) && applyRow(s.combination, row, click)) ++applied;
  return applied;
}

void addCombinationFieldTargets(AppState& s, InputTargets& t) {
  // Targets may already be in the list; remembering its length lets the sort below reorder just
  // the ones added here.
  const std::size_t firstField = t.fields.size();
  for (const ComboFieldRow& row : fieldTable) {
    // The cells take no typed number, and inactive rows must not accept one.
    if (isCell(row) || !takesClicks(s, row)) continue;
    addFieldWheelZones(t, row.field);
    TypedField f;
    f.hit = fieldSpan(row.field);
    // One pixel larger on each side than the white field, which is where
    // drawCombinationFieldFrames puts the frame.
    f.box = {row.box.left - 1, row.box.top - 1, row.box.right + 1, row.box.bottom + 1};
    f.decimals = shownDecimals(row.field.decimals, 1);
    f.lower = row.field.lower;
    // Fixed when the target is built, so the targets have to be built again after maxWhatIfWeeks
    // changes. A click reads the limit afresh instead.
    f.upper = row.change == ComboChange::weeks ? std::max<int>(s.combination.maxWhatIfWeeks, 0) : row.field.upper;
    // Runs after this function has returned. The row reference stays valid because the table is
    // static; the AppState must outlive the targets.
    f.store = [&s, &row](double v) {
      // Taken before the value is stored, so that the comparison below can tell whether the
      // refresh moved the basis.
      const double basisBefore = s.combination.costBasis;
      std::visit([&](auto* value) { storeTyped(*value, v, row.field.decimals); }, row.member(s.combination));
      // The net column and the graph stand against the cost basis: where the change moved
      // it, the view is drawn anew at the next wait, as after a click.
      refreshCombinationCashFigures(s);
      // Before a first valuation there is no net column or graph to correct, so no redraw is
      // requested.
      if (s.combination.valued && !(s.combination.costBasis == basisBefore)) s.redrawLabels = true;
    };
    t.fields.push_back(std::move(f));
  }
  // The what-if panel lies right of the view's edge, under the view.
  constexpr int rightHalf = 410;
  // Orders fields by half, then top edge, then left edge. False sorts before true, so fields with
  // a left edge up to 410 come first: the share expenses at x 199 precede the share count at 262,
  // and the what-if fields come last.
  const auto readingKey = [](const TypedField& f) { return std::tuple(f.hit.left > rightHalf, f.hit.top, f.hit.left); };
  // Table order puts a count before its per cent although it stands further right, so the fields
  // are sorted; stability keeps table order for equal keys.
  std::stable_sort(t.fields.begin() + static_cast<std::ptrdiff_t>(firstField), t.fields.end(),
                   [&](const TypedField& a, const TypedField& b) { return readingKey(a) < readingKey(b); });
}

void drawCombinationFieldFrames(Canvas& c, ComboBlock block, int position) {
  const CanvasStyleSaver saved(c);
  c.setPenWidth(1);
  c.setFillStyle(FillStyle::solid);
  for (const ComboFieldRow& row : fieldTable) {
    // The position matters for position blocks alone; for shares, account and what-if the argument
    // is ignored.
    if (row.block != block || (block == B::position && row.position != position)) continue;
    c.setPen(colour::white);
    // Wipes the old figure as well, so drawRow has to follow for fields that are to show a value.
    c.filledBox(row.box);
    c.setPen(colour::black);
    c.outlineBox(row.box.left - 1, row.box.top - 1, row.box.right + 1, row.box.bottom + 1);
  }
}

void refreshCombinationFields(AppState& s) {
  const CanvasStyleSaver saved(s.canvas);
  refreshCombinationToggle(s);
  // Must come before the rows, which print the stored cash amounts; it can also lower whatIfWeeks,
  // and the field should show the lowered number.
  refreshCombinationCashFigures(s);
  for (const ComboFieldRow& row : fieldTable)
    if (shown(s, row)) drawRow(s, row);
  // Under Final the total moves up to y 185, because the futures, bonds and account rows below the
  // options are not shown then.
  total(s, s.finalOrActual == Valuation::actual ? 368 : 185);
}

}  // namespace qv
