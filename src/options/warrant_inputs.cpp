#include "options/warrant_inputs.h"

#include <array>
#include <cmath>

#include "common/saturate.h"
#include "controls/click.h"
#include "controls/control_column.h"
#include "controls/draw.h"
#include "files/name_dialog.h"
#include "options/option_engine.h"
#include "options/warrant_results.h"
#include "shell/date_dialog.h"

namespace qv {

namespace {

using I = Increment;

namespace L = optionLimits;

// A field's rectangle as the screen lists it, both bounds of each range inside the field,
// turned into the strict bounds of a NumberField.
constexpr NumberField field(int top, int bottom, std::initializer_list<FieldZone> zones,
                            double lower, double upper) {
  NumberField f;
  f.top = top - 1;
  f.bottom = bottom + 1;
  int n = 0;
  for (const FieldZone& z : zones) f.zones[n++] = {z.left - 1, z.right + 1, z.increment};
  f.zoneCount = n;
  f.lower = lower;
  f.upper = upper;
  return f;
}

constexpr NumberField field(int top, int bottom, std::initializer_list<FieldZone> zones,
                            InputRange range) {
  return field(top, bottom, zones, range.low, range.high);
}

constexpr auto actual = &OptionRecord::actualStale;
constexpr auto whatIf = &OptionRecord::whatIfStale;

// Zones in the screen's inclusive pixel ranges.
const std::array<WarrantFieldRow, 15> fieldTable = {{
    {&OptionRecord::interestRate,
     field(92, 112, {{251, 295, I::unit}, {297, 329, I::tenths}}, L::interestRate), WarrantLimit::clamp, actual},
    {&OptionRecord::underlyingPrice,
     field(127, 147, {{91, 139, I::step}, {141, 164, I::tenths}}, L::underlyingPrice), WarrantLimit::clamp, actual},
    {&OptionRecord::dividend,
     field(127, 147, {{251, 287, I::step}, {289, 299, I::tenths}, {301, 329, I::hundredths}}, L::dividend),
     WarrantLimit::clamp, actual},
    {&OptionRecord::warrantPrice,
     field(162, 182, {{91, 139, I::step}, {141, 164, I::tenths}}, L::warrantPrice),
     WarrantLimit::clamp, actual},
    {&OptionRecord::strikePrice,
     field(232, 252, {{91, 139, I::step}, {141, 164, I::tenths}}, L::strikePrice),
     WarrantLimit::clamp, actual},
    {&OptionRecord::assetsPerWarrant,
     field(232, 252, {{211, 279, I::step}, {281, 289, I::tenths}, {290, 329, I::hundredths}}, L::assetsPerWarrant),
     WarrantLimit::clamp, actual},
    {&OptionRecord::maturityDay, field(283, 303, {{81, 159, I::unit}}, 1, 31), WarrantLimit::wrap, actual},
    {&OptionRecord::maturityMonth, field(283, 303, {{161, 239, I::unit}}, 1, 12), WarrantLimit::wrap, actual},
    {&OptionRecord::maturityYear, field(283, 303, {{241, 319, I::unit}}, 0, 2200),
     WarrantLimit::fromThisYear, actual},
    {&OptionRecord::expensesPercent, field(333, 351, {{81, 159, I::tenths}}, L::expensesPercent), WarrantLimit::clamp,
     actual},
    {&OptionRecord::expensesFixed, field(333, 351, {{161, 239, I::step}}, L::expensesAmount), WarrantLimit::clamp,
     actual},
    {&OptionRecord::expensesMinimum, field(333, 351, {{241, 319, I::step}}, L::expensesAmount), WarrantLimit::clamp,
     actual},
    {&OptionRecord::whatIfVolatility, field(277, 297, {{521, 589, I::step}}, 0, 200), WarrantLimit::clamp,
     whatIf},
    {&OptionRecord::whatIfInterestRate,
     field(307, 327, {{521, 564, I::unit}, {565, 589, I::tenths}}, L::interestRate), WarrantLimit::clamp, whatIf},
    {&OptionRecord::whatIfWeeks, field(337, 357, {{521, 589, I::step}}, 0, 32767), WarrantLimit::lifeWeeks,
     whatIf},
}};

// The bounds a click is clamped to; wrapping fields and the weeks get their own rule after.
NumberField boundsFor(const WarrantFieldRow& row, const AppState& s) {
  NumberField f = row.geometry;
  switch (row.limit) {
    case WarrantLimit::clamp: break;
    case WarrantLimit::wrap:
      f.lower = -1e6;
      f.upper = 1e6;
      break;
    case WarrantLimit::fromThisYear: f.lower = s.todayYear; break;
    case WarrantLimit::lifeWeeks: break;
  }
  return f;
}

void afterLimit(const WarrantFieldRow& row, OptionRecord& r) {
  if (row.limit == WarrantLimit::wrap) {
    std::int16_t& v = r.*std::get<std::int16_t OptionRecord::*>(row.value);
    const auto top = static_cast<std::int16_t>(row.geometry.upper);
    if (v <= 0) v = top;
    if (v > top) v = 1;
  } else if (row.limit == WarrantLimit::lifeWeeks) {
    std::int16_t& weeks = r.*std::get<std::int16_t OptionRecord::*>(row.value);
    if (weeks < 0) weeks = 0;
    if (weeks / 52.0 > r.remainingLife) weeks = saturateCast<std::int16_t>(r.remainingLife * 52);
  }
}

struct ZoneRect {
  WarrantZone zone;
  int top, bottom, left, right;  // inclusive
};
constexpr ZoneRect zoneTable[] = {
    {WarrantZone::todayDate, 92, 112, 91, 164},    {WarrantZone::securityName, 162, 182, 211, 329},
    {WarrantZone::call, 197, 217, 11, 109},        {WarrantZone::americanPut, 197, 217, 121, 219},
    {WarrantZone::europeanPut, 197, 217, 231, 329},
};

// The screen back from its saved image after a dialog covered it.
void putScreenBack(AppState& s) {
  restoreScreen(s, s.moduleScreen);
  drawStepSelector(s);
  drawSlotSelector(s);
  s.redrawLabels = 1;
}

void pressButton(AppState& s, WarrantButton b) {
  const ButtonRect r = warrantButton(b);
  pressedButton(s.canvas, r.left, r.right, r.top, r.bottom, s.text(TextTable::general, r.captionIndex));
  s.platform.setCursor(CursorShape::hourglass);
}

void raiseButton(AppState& s, WarrantButton b) {
  const ButtonRect r = warrantButton(b);
  raisedButton(s.canvas, r.left, r.right, r.top, r.bottom, s.text(TextTable::general, r.captionIndex));
}

// Interest rate in % to the engine's tenths of a per cent, halves to even.
std::int32_t rateInTenths(double percent) { return saturateRound<std::int32_t>(percent * 10); }

}  // namespace

std::span<const WarrantFieldRow> warrantFieldTable() { return fieldTable; }

ButtonRect warrantButton(WarrantButton b) {
  switch (b) {
    case WarrantButton::actualGo: return {220, 320, 370, 395, 23};
    case WarrantButton::restore: return {415, 530, 370, 395, 24};
    case WarrantButton::whatIfGo: return {535, 635, 370, 395, 23};
  }
  return {};
}

WarrantZone warrantZoneAt(int x, int y) {
  for (const ZoneRect& z : zoneTable)
    if (inside(y, z.top - 1, z.bottom + 1) && inside(x, z.left - 1, z.right + 1)) return z.zone;
  return WarrantZone::none;
}

bool applyWarrantClick(AppState& s) {
  OptionRecord& r = currentOption(s);
  const Click click{s.mouseX, s.mouseY, s.clickDirection, s.stepSize};
  for (const WarrantFieldRow& row : fieldTable) {
    const NumberField bounds = boundsFor(row, s);
    const FieldResult result =
        std::visit([&](auto member) { return applyClick(bounds, click, r.*member); }, row.value);
    if (!result.stepped) continue;
    afterLimit(row, r);
    if (result.flagged) r.*row.stale = 1;
    return true;
  }

  std::uint8_t type = 0;
  switch (warrantZoneAt(s.mouseX, s.mouseY)) {
    case WarrantZone::none: return false;
    case WarrantZone::todayDate:
      confirmDate(s);
      putScreenBack(s);
      return true;
    case WarrantZone::securityName: {
      std::string name = editSecurityName(s, r.securityName);
      currentOption(s).securityName = std::move(name);
      putScreenBack(s);
      return true;
    }
    case WarrantZone::call: type = 2; break;
    case WarrantZone::americanPut: type = 1; break;
    case WarrantZone::europeanPut: type = 3; break;
  }
  if (r.optionType != type) s.redrawLabels = 1;
  r.optionType = type;
  r.actualStale = 1;
  return true;
}

void computeActualValues(AppState& s) {
  pressButton(s, WarrantButton::actualGo);
  OptionRecord& r = currentOption(s);
  OptionEngineState& e = s.optionEngine;
  r.volatilityGiven = 0;
  e.rateTenths = rateInTenths(r.interestRate);
  e.shorteningWeeks = 0;
  valueOption(r, e, s.normal, s.today());

  r.impliedVolatility = e.volatilityPercent;
  r.vega = e.resultVega;
  r.theta = e.resultTheta;
  r.intrinsicLessPrice = e.resultIntrinsicLessPrice;
  r.lossPerYear = e.resultLossPerYear;
  r.yearlyYield = e.resultYearlyYield;
  r.yearlyAmount = e.resultYearlyAmount;

  r.expenses = r.warrantPrice * r.expensesPercent / 100 + r.expensesFixed;
  if (r.expensesMinimum > r.expenses) r.expenses = r.expensesMinimum;
  // At the top of the grid (a price of 10000) delta is the one-sided difference.
  r.currentRow = optionCurrentRow(r);
  r.delta = optionDelta(r);

  r.actualStale = 0;
  r.whatIfStale = 0;
  raiseButton(s, WarrantButton::actualGo);
  s.platform.setCursor(CursorShape::arrow);
}

void computeWhatIfValues(AppState& s) {
  pressButton(s, WarrantButton::whatIfGo);
  // The what-if life is cut from the remaining life of a current actual calculation.
  if (currentOption(s).actualStale) {
    computeActualValues(s);
    showWarrantResults(s);
    s.platform.setCursor(CursorShape::hourglass);
  }
  OptionRecord& r = currentOption(s);
  OptionEngineState& e = s.optionEngine;
  r.volatilityGiven = 1;
  e.shorteningWeeks = r.whatIfWeeks;
  e.volatilityPercent = r.whatIfVolatility;
  e.rateTenths = rateInTenths(r.whatIfInterestRate);
  valueOption(r, e, s.normal, s.today());
  r.whatIfLife = e.lifeUsed;
  r.whatIfStale = 0;
  raiseButton(s, WarrantButton::whatIfGo);
  s.platform.setCursor(CursorShape::arrow);
}

void restoreWhatIfInputs(AppState& s) {
  pressButton(s, WarrantButton::restore);
  OptionRecord& r = currentOption(s);
  OptionEngineState& e = s.optionEngine;
  e.volatilityPercent = r.impliedVolatility;
  r.whatIfVolatility = r.impliedVolatility;
  r.whatIfInterestRate = r.interestRate;
  r.whatIfWeeks = 0;
  e.shorteningWeeks = 0;
  showWarrantResults(s);
  computeActualValues(s);
  raiseButton(s, WarrantButton::restore);
}

void refreshStaleResults(AppState& s) {
  const OptionRecord& r = currentOption(s);
  if (!r.actualStale && !r.whatIfStale) return;
  if (r.volatilityGiven == 0) computeActualValues(s);
  else computeWhatIfValues(s);
}

}  // namespace qv
