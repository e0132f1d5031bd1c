#include "combinations/combination_fields.h"

#include <algorithm>
#include <array>
#include <string>
#include <type_traits>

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
  f.zones[1] = {split - 1, right, I::tenths};
  f.zoneCount = 2;
  return f;
}

template <auto Member>
ComboValueRef member(CombinationRecord& c) {
  return &(c.*Member);
}
template <auto Member, int Index>
ComboValueRef element(CombinationRecord& c) {
  return &(c.*Member)[Index];
}

using R = CombinationRecord;

const std::array<ComboFieldRow, 20> fieldTable = {{
    {member<&R::whatIfVolatilityChange>, area(520, 590, 277, 298, I::step, -50, 50), Cond::actual},
    {member<&R::whatIfRateChange>, splitArea(520, 565, 590, 307, 328, -30, 30), Cond::actual},
    {member<&R::whatIfWeeks>, area(520, 590, 337, 358, I::step, 0, 0), Cond::actual, -1, ComboChange::weeks},
    {member<&R::shareExpensesPercent>, area(199, 258, 5, 34, I::tenths, 0, 90, 1)},
    {element<&R::futureMarginPercent, 0>, area(199, 258, 186, 213, I::step, 0, 100), Cond::actualInUse, 3},
    {element<&R::futureMarginPercent, 1>, area(199, 258, 219, 246, I::step, 0, 100), Cond::actualInUse, 4},
    {element<&R::bondExpensesPercent, 0>, area(199, 258, 266, 293, I::tenths, 0, 90, 1), Cond::actualInUse, 5},
    {element<&R::bondExpensesPercent, 1>, area(199, 258, 310, 337, I::tenths, 0, 90, 1), Cond::actualInUse, 6},
    {member<&R::accountRatePercent>, splitArea(199, 229, 258, 338, 363, 0, 90), Cond::actual},
    {nullptr, area(147, 201, 336, 351, I::unit, 0, 0), Cond::always, -1, ComboChange::setFixed},
    {nullptr, area(147, 201, 351, 365, I::unit, 0, 0), Cond::always, -1, ComboChange::setVariable},
    {member<&R::shareCount>, area(262, 327, 5, 34, I::step, 0, 100000)},
    {element<&R::optionCount, 0>, area(262, 327, 43, 70, I::step, -10000, 10000), Cond::inUse, 0},
    {element<&R::optionCount, 1>, area(262, 327, 93, 120, I::step, -10000, 10000), Cond::inUse, 1},
    {element<&R::optionCount, 2>, area(262, 327, 143, 170, I::step, -10000, 10000), Cond::inUse, 2},
    {element<&R::futureCount, 0>, area(262, 327, 186, 213, I::step, -10000, 10000), Cond::actualInUse, 3},
    {element<&R::futureCount, 1>, area(262, 327, 219, 246, I::step, -10000, 10000), Cond::actualInUse, 4},
    {element<&R::bondAmount, 0>, area(262, 327, 266, 293, I::step, 0, 10000), Cond::actualInUse, 5},
    {element<&R::bondAmount, 1>, area(262, 327, 310, 337, I::step, 0, 10000), Cond::actualInUse, 6},
    {member<&R::accountAmount>, area(262, 327, 338, 363, I::step, -10000000, 10000000), Cond::actual},
}};

bool conditionHolds(const AppState& s, const ComboFieldRow& row) {
  const bool actual = s.finalOrActual == Valuation::actual;
  const bool inUse = row.position >= 0 && s.combination.positionInUse[static_cast<std::size_t>(row.position)];
  switch (row.condition) {
    case Cond::always: return true;
    case Cond::actual: return actual;
    case Cond::inUse: return inUse;
    case Cond::actualInUse: return actual && inUse;
  }
  return false;
}

// One row applied to the click; false when the click lies outside its area.
bool applyRow(CombinationRecord& c, const ComboFieldRow& row, const Click& click) {
  if (row.change == ComboChange::setFixed || row.change == ComboChange::setVariable) {
    const FieldZone& z = row.field.zones[0];
    if (!inside(click.y, row.field.top, row.field.bottom) || !inside(click.x, z.left, z.right)) return false;
    c.accountRateFixed = row.change == ComboChange::setFixed;
    return true;
  }
  NumberField f = row.field;
  if (row.change == ComboChange::weeks) f.upper = std::max<int>(c.maxWhatIfWeeks, 0);
  const ComboValueRef ref = row.member(c);
  const FieldResult result = std::visit(
      [&](auto* value) {
        FieldResult r = applyClick(f, click, *value);
        // A per cent at its bound is the bound itself, never -0.
        if constexpr (std::is_same_v<decltype(value), double*>)
          if (*value == 0) *value = 0;
        return r;
      },
      ref);
  return result.stepped;
}

// A figure in the canvas's current font at (x, y), kept inside `box`, the white field it
// lies in, and, to the right, before `stop` (the "%" sign of a per-cent column).
void figure(Canvas& c, int x, int y, const Rect& box, double value, int width, int decimals,
            int stop = -1) {
  const int right = stop > 0 ? stop - 1 : box.right;
  c.clip(box);
  drawFigure(c, x, y, right - x + 1, value, width, decimals, colour::black, colour::white);
  c.clipOff();
}

void count(Canvas& c, int x, int y, const Rect& box, double value, int width = 7) {
  c.setFont(FontId::font13);
  figure(c, x, y, box, value, width, 0);
}

void percent(Canvas& c, int x, int y, const Rect& box, double value, int width, int decimals) {
  c.setFont(FontId::font13);
  figure(c, x, y, box, value, width, decimals, 243);
}

void cash(Canvas& c, int x, int y, const Rect& box, double value) {
  c.setFont(FontId::font10);
  figure(c, x, y, box, value, 12, 1);
}

// The account amount reaches nine characters (-10000000); from eight on it is drawn in
// font11, which holds them inside the field.
void accountFigure(Canvas& c, std::int32_t amount) {
  const Rect box{264, 338, 325, 363};
  c.setPenWidth(1);
  c.setFillStyle(FillStyle::solid);
  c.setPen(colour::white);
  c.filledBox(box);
  const bool wide = amount >= 10000000 || amount <= -1000000;
  c.setFont(wide ? FontId::font11 : FontId::font13);
  figure(c, 265, wide ? 345 : 343, box, amount, 7, 0);
}

void fixedOrVariable(AppState& s) {
  Canvas& c = s.canvas;
  const bool fixed = s.combination.accountRateFixed;
  struct Cell {
    Rect face;
    int tx, ty;
    const char* text;
    bool chosen;
  };
  for (const Cell& cell : {Cell{{149, 338, 199, 350}, 160, 339, "FIXED", fixed},
                           Cell{{149, 352, 199, 363}, 150, 352, "VARIABLE", !fixed}}) {
    const Rgb face = cell.chosen ? colour::black : colour::white;
    c.setPenWidth(1);
    c.setFillStyle(FillStyle::solid);
    c.setPen(face);
    c.filledBox(cell.face);
    drawText(c, cell.tx, cell.ty, cell.text, FontId::font11, cell.chosen ? colour::yellow : colour::black, face);
  }
}

// "Total cash investment:" and the total as one text on the panel's face, up to x 327.
void total(AppState& s, int y) {
  Canvas& c = s.canvas;
  c.setFont(FontId::font13);
  const std::string& caption = s.text(Combination::totalCashInvestment);
  const int room = 327 - 5 - c.textWidth(caption);
  const std::string shown = caption + shownFigure(c, s.combination.totalCashInvestment, 12, 1, std::max(room, 8));
  c.setPenWidth(1);
  c.setFillStyle(FillStyle::solid);
  c.setPen(colour::lightGrey);
  c.filledBox(5, y, 327, y + c.textHeight() - 1);
  drawText(c, 5, y, shown, FontId::font13, colour::darkRed, colour::lightGrey);
}

}  // namespace

std::span<const ComboFieldRow> combinationFieldTable() { return fieldTable; }

int applyCombinationClick(AppState& s) {
  const Click click{s.mouseX, s.mouseY, s.clickDirection, s.stepSize};
  int applied = 0;
  for (const ComboFieldRow& row : fieldTable)
    if (conditionHolds(s, row) && applyRow(s.combination, row, click)) ++applied;
  return applied;
}

void refreshCombinationFields(AppState& s) {
  refreshCombinationToggle(s);
  CombinationContext ctx = combinationContext(s);
  CombinationRecord& r = s.combination;
  refreshCombinationCash(r, ctx);
  Canvas& c = s.canvas;

  const Rect shares{264, 7, 325, 32};
  count(c, 265, 7, shares, r.shareCount);
  percent(c, 202, 17, {201, 7, 256, 32}, r.shareExpensesPercent, 5, 1);
  cash(c, 265, 23, shares, r.shareCash);
  for (int j = 0; j < 3; ++j) {
    if (!r.positionInUse[static_cast<std::size_t>(j)]) continue;
    const Rect box{264, 44 + 50 * j, 325, 69 + 50 * j};
    count(c, 265, 44 + 50 * j, box, r.optionCount[static_cast<std::size_t>(j)]);
    cash(c, 265, 60 + 50 * j, box, r.optionCash[static_cast<std::size_t>(j)]);
  }
  if (s.finalOrActual != Valuation::actual) {
    total(s, 185);
    c.setFont(FontId::font13);
    return;
  }
  for (std::size_t k = 0; k < 2; ++k) {
    if (!r.positionInUse[3 + k]) continue;
    const int y = 184 + 33 * static_cast<int>(k);
    const Rect box{264, y + 3, 325, y + 28};
    count(c, 265, y + 3, box, r.futureCount[k]);
    percent(c, 202, y + 13, {201, y + 3, 256, y + 28}, r.futureMarginPercent[k], 3, 0);
    cash(c, 265, y + 19, box, r.futureCash[k]);
  }
  for (std::size_t b = 0; b < 2; ++b) {
    if (!r.positionInUse[5 + b]) continue;
    const int y = 250 + 44 * static_cast<int>(b);
    const Rect box{264, y + 17, 325, y + 42};
    count(c, 265, y + 18, box, r.bondAmount[b]);
    percent(c, 202, y + 27, {201, y + 17, 256, y + 42}, r.bondExpensesPercent[b], 5, 1);
    cash(c, 265, y + 33, box, r.bondCash[b]);
  }
  fixedOrVariable(s);
  accountFigure(c, r.accountAmount);
  percent(c, 202, 348, {201, 338, 256, 363}, r.accountRatePercent, 5, 1);
  c.setFont(FontId::font13);
  figure(c, 522, 280, {521, 279, 589, 296}, r.whatIfVolatilityChange, 5, 0);
  figure(c, 538, 310, {521, 309, 589, 326}, r.whatIfRateChange, 5, 1);
  figure(c, 522, 340, {521, 339, 589, 356}, r.whatIfWeeks, 5, 0);
  total(s, 368);
  c.setFont(FontId::font13);
}

}  // namespace qv
