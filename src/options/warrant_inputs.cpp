#include "options/warrant_inputs.h"

#include <array>
#include <cmath>

#include "app/analysis_frame.h"
#include "app/control_column.h"
#include "app/date_dialog.h"
#include "app/name_dialog.h"
#include "app/read_click.h"
#include "common/saturate.h"
#include "common/trade_expenses.h"
#include "engines/option_engine.h"
#include "options/warrant_results.h"
#include "ui/draw.h"

namespace qv {

namespace {

using I = Increment;

namespace L = optionLimits;

constexpr NumberField field(int top, int bottom, std::initializer_list<FieldZone> zones,
                            InputRange range) {
  return fieldGeometry(top, bottom, zones, range);
}
constexpr NumberField field(int top, int bottom, std::initializer_list<FieldZone> zones,
                            double lower, double upper) {
  return fieldGeometry(top, bottom, zones, InputRange{lower, upper});
}

constexpr auto actual = &OptionRecord::actualStale;
constexpr auto whatIf = &OptionRecord::whatIfStale;

// Zones in the screen's inclusive pixel ranges.
const std::array<WarrantFieldRow, 15> fieldTable = {{
    {&OptionRecord::interestRate,
     field(92, 112, {{251, 295, I::unit}, {297, 329, I::tenths}}, L::interestRate), FieldLimit::clamp, actual},
    {&OptionRecord::underlyingPrice,
     field(127, 147, {{91, 139, I::step}, {141, 164, I::tenths}}, L::underlyingPrice), FieldLimit::clamp, actual},
    {&OptionRecord::dividend,
     field(127, 147, {{251, 287, I::step}, {289, 299, I::tenths}, {301, 329, I::hundredths}}, L::dividend),
     FieldLimit::clamp, actual},
    {&OptionRecord::warrantPrice,
     field(162, 182, {{91, 139, I::step}, {141, 164, I::tenths}}, L::warrantPrice),
     FieldLimit::clamp, actual},
    {&OptionRecord::strikePrice,
     field(232, 252, {{91, 139, I::step}, {141, 164, I::tenths}}, L::strikePrice),
     FieldLimit::clamp, actual},
    {&OptionRecord::assetsPerWarrant,
     field(232, 252, {{211, 279, I::step}, {281, 289, I::tenths}, {290, 329, I::hundredths}}, L::assetsPerWarrant),
     FieldLimit::clamp, actual},
    {&OptionRecord::maturityDay, field(283, 303, {{81, 159, I::unit}}, 1, 31), FieldLimit::wrap, actual},
    {&OptionRecord::maturityMonth, field(283, 303, {{161, 239, I::unit}}, 1, 12), FieldLimit::wrap, actual},
    {&OptionRecord::maturityYear, field(283, 303, {{241, 319, I::unit}}, 0, 2200),
     FieldLimit::fromThisYear, actual},
    {&OptionRecord::expensesPercent, field(333, 351, {{81, 159, I::tenths}}, L::expensesPercent), FieldLimit::clamp,
     actual},
    {&OptionRecord::expensesFixed, field(333, 351, {{161, 239, I::step}}, L::expensesAmount), FieldLimit::clamp,
     actual},
    {&OptionRecord::expensesMinimum, field(333, 351, {{241, 319, I::step}}, L::expensesAmount), FieldLimit::clamp,
     actual},
    {&OptionRecord::whatIfVolatility, field(277, 297, {{521, 589, I::step}}, 0, 200), FieldLimit::clamp,
     whatIf},
    {&OptionRecord::whatIfInterestRate,
     field(307, 327, {{521, 564, I::unit}, {565, 589, I::tenths}}, L::interestRate), FieldLimit::clamp, whatIf},
    {&OptionRecord::whatIfWeeks, field(337, 357, {{521, 589, I::step}}, 0, 32767), FieldLimit::lifeShortening,
     whatIf, 52},
}};

constexpr ZoneBox<WarrantZone> zoneTable[] = {
    {WarrantZone::todayDate, {91, 92, 164, 112}},    {WarrantZone::securityName, {211, 162, 329, 182}},
    {WarrantZone::call, {11, 197, 109, 217}},        {WarrantZone::americanPut, {121, 197, 219, 217}},
    {WarrantZone::europeanPut, {231, 197, 329, 217}},
};

// Interest rate in % to the engine's tenths of a per cent, halves to even.
std::int32_t rateInTenths(double percent) { return saturateRound<std::int32_t>(percent * 10); }

}  // namespace

std::span<const WarrantFieldRow> warrantFieldTable() { return fieldTable; }

WarrantZone warrantZoneAt(int x, int y) { return zoneAt(zoneTable, x, y, WarrantZone::none); }

bool applyWarrantClick(AppState& s) {
  OptionRecord& r = currentOption(s);
  const Click click{s.mouseX, s.mouseY, s.clickDirection, s.stepSize};
  if (applyFieldTable<OptionRecord>(fieldTable, r, click, s.todayYear)) return true;

  OptionType type{};
  switch (warrantZoneAt(s.mouseX, s.mouseY)) {
    case WarrantZone::none: return false;
    case WarrantZone::todayDate:
      openDateField(s);
      return true;
    case WarrantZone::securityName:
      editNameField(s, r.securityName);
      return true;
    case WarrantZone::call: type = OptionType::call; break;
    case WarrantZone::americanPut: type = OptionType::americanPut; break;
    case WarrantZone::europeanPut: type = OptionType::europeanPut; break;
  }
  if (r.optionType != type) s.redrawLabels = true;
  r.optionType = type;
  r.actualStale = true;
  return true;
}

void computeActualValues(AppState& s) {
  pressCalcButton(s, CalcButton::actualGo);
  OptionRecord& r = currentOption(s);
  OptionEngineState& e = s.optionEngine;
  r.volatilityGiven = false;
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

  r.expenses = tradeExpenses(r.warrantPrice, r.expensesPercent, r.expensesFixed, r.expensesMinimum);
  // At the top of the grid (a price of 10000) delta is the one-sided difference.
  r.currentRow = optionCurrentRow(r);
  r.delta = optionDelta(r);

  r.actualStale = false;
  r.whatIfStale = false;
  raiseCalcButton(s, CalcButton::actualGo);
}

void computeWhatIfValues(AppState& s) {
  pressCalcButton(s, CalcButton::whatIfGo);
  // The what-if life is cut from the remaining life of a current actual calculation.
  if (currentOption(s).actualStale) {
    computeActualValues(s);
    showWarrantResults(s);
    s.platform.setCursor(CursorShape::hourglass);
  }
  OptionRecord& r = currentOption(s);
  OptionEngineState& e = s.optionEngine;
  r.volatilityGiven = true;
  e.shorteningWeeks = r.whatIfWeeks;
  e.volatilityPercent = r.whatIfVolatility;
  e.rateTenths = rateInTenths(r.whatIfInterestRate);
  valueOption(r, e, s.normal, s.today());
  r.whatIfLife = e.lifeUsed;
  r.whatIfStale = false;
  raiseCalcButton(s, CalcButton::whatIfGo);
}

void restoreWhatIfInputs(AppState& s) {
  pressCalcButton(s, CalcButton::restore);
  OptionRecord& r = currentOption(s);
  OptionEngineState& e = s.optionEngine;
  e.volatilityPercent = r.impliedVolatility;
  r.whatIfVolatility = r.impliedVolatility;
  r.whatIfInterestRate = r.interestRate;
  r.whatIfWeeks = 0;
  e.shorteningWeeks = 0;
  showWarrantResults(s);
  computeActualValues(s);
  raiseCalcButton(s, CalcButton::restore);
}

void refreshStaleResults(AppState& s) {
  const OptionRecord& r = currentOption(s);
  if (!r.actualStale && !r.whatIfStale) return;
  if (!r.volatilityGiven) computeActualValues(s);
  else computeWhatIfValues(s);
}

}  // namespace qv
