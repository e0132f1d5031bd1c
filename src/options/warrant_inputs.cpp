/*
 * Holds the warrant screen's input fields and runs its calculations. A click goes through
 * applyWarrantClick, which changes the current option record; edits of the inputs mark results as
 * stale through actualStale or whatIfStale. The compute functions value the option, store the
 * table and figures in the same record and clear the flags. Actual and what-if runs share one
 * value table, so the later run replaces the earlier one's, and volatilityGiven remembers which
 * kind ran last. refreshStaleResults relies on that to repeat the right one.
 */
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

// Pointers to the two stale flags. Each row of fieldTable names the one its field belongs to, so
// an edited field invalidates the right calculation.
constexpr auto actual = &OptionRecord::actualStale;
constexpr auto whatIf = &OptionRecord::whatIfStale;

// Each field's frame, click band and zones (inclusive pixel ranges), limits and figure.
// The band is the frame's rows, border lines included, except for the expenses, whose
// band ends two rows above their frame's bottom line.
constexpr Rect rateFrame{250, 92, 330, 112}, underlyingFrame{90, 127, 165, 147},
    dividendFrame{250, 127, 330, 147}, warrantFrame{90, 162, 165, 182}, strikeFrame{90, 232, 165, 252},
    assetsFrame{220, 232, 330, 252}, dayFrame{80, 283, 160, 303}, monthFrame{160, 283, 240, 303},
    yearFrame{240, 283, 320, 303}, expensesPercentFrame{80, 333, 160, 353},
    expensesFixedFrame{160, 333, 240, 353}, expensesMinimumFrame{240, 333, 320, 353},
    whatIfVolatilityFrame{520, 277, 590, 297}, whatIfRateFrame{520, 307, 590, 327},
    whatIfWeeksFrame{520, 337, 590, 357};
constexpr int expensesTop = 333, expensesBandBottom = 351;

// A row's zones split the field by x, each with its own increment. In the dividend row, x 251 to
// 287 changes the value by steps, 289 to 299 by tenths and 301 to 329 by hundredths; pixels 288
// and 300 belong to no zone. The edit limits stand in the same row, so a new field needs its
// record member, frame, zones, limits, figure and flag together.
const std::array<WarrantFieldRow, 15> fieldTable = {{
    {&OptionRecord::interestRate, rateFrame,
     fieldIn(rateFrame, {{251, 295, I::unit}, {297, 329, I::tenths}}, L::interestRate),
     fixedFigure(271, 95, 5, 1, " %"), FieldLimit::clamp, actual},
    {&OptionRecord::underlyingPrice, underlyingFrame,
     fieldIn(underlyingFrame, {{91, 139, I::step}, {141, 164, I::tenths}}, L::underlyingPrice),
     fixedFigure(97, 130, 7, 1), FieldLimit::clamp, actual},
    {&OptionRecord::dividend, dividendFrame,
     fieldIn(dividendFrame, {{251, 287, I::step}, {289, 299, I::tenths}, {301, 329, I::hundredths}}, L::dividend),
     fixedFigure(255, 130, 7, 2), FieldLimit::clamp, actual},
    {&OptionRecord::warrantPrice, warrantFrame,
     fieldIn(warrantFrame, {{91, 139, I::step}, {141, 164, I::tenths}}, L::warrantPrice),
     fixedFigure(97, 165, 7, 1), FieldLimit::clamp, actual},
    {&OptionRecord::strikePrice, strikeFrame,
     fieldIn(strikeFrame, {{91, 139, I::step}, {141, 164, I::tenths}}, L::strikePrice),
     fixedFigure(97, 235, 7, 1), FieldLimit::clamp, actual},
    {&OptionRecord::assetsPerWarrant, assetsFrame,
     fieldIn(assetsFrame, {{211, 279, I::step}, {281, 289, I::tenths}, {290, 329, I::hundredths}},
             L::assetsPerWarrant),
     fixedFigure(237, 235, 8, 2), FieldLimit::clamp, actual},
    {&OptionRecord::maturityDay, dayFrame, fieldIn(dayFrame, {{81, 159, I::unit}}, {1, 31}),
     fixedFigure(85, 285, 5, 0), FieldLimit::wrap, actual},
    {&OptionRecord::maturityMonth, monthFrame, fieldIn(monthFrame, {{161, 239, I::unit}}, {1, 12}),
     monthFigure(188, 285), FieldLimit::wrap, actual},
    {&OptionRecord::maturityYear, yearFrame, fieldIn(yearFrame, {{241, 319, I::unit}}, {0, 2200}),
     fixedFigure(255, 285, 5, 0), FieldLimit::fromThisYear, actual},
    {&OptionRecord::expensesPercent, expensesPercentFrame,
     fieldGeometry(expensesTop, expensesBandBottom, {{81, 159, I::tenths}}, L::expensesPercent),
     fixedFigure(95, 335, 5, 1), FieldLimit::clamp, actual},
    {&OptionRecord::expensesFixed, expensesFixedFrame,
     fieldGeometry(expensesTop, expensesBandBottom, {{161, 239, I::step}}, L::expensesAmount),
     fixedFigure(163, 335, 5, 0), FieldLimit::clamp, actual},
    {&OptionRecord::expensesMinimum, expensesMinimumFrame,
     fieldGeometry(expensesTop, expensesBandBottom, {{241, 319, I::step}}, L::expensesAmount),
     fixedFigure(242, 335, 5, 0), FieldLimit::clamp, actual},
    {&OptionRecord::whatIfVolatility, whatIfVolatilityFrame,
     fieldIn(whatIfVolatilityFrame, {{521, 589, I::step}}, {0, 200}), fixedFigure(522, 280, 5, 0),
     FieldLimit::clamp, whatIf},
    {&OptionRecord::whatIfInterestRate, whatIfRateFrame,
     fieldIn(whatIfRateFrame, {{521, 564, I::unit}, {565, 589, I::tenths}}, L::interestRate),
     fixedFigure(538, 310, 5, 1), FieldLimit::clamp, whatIf},
    // The figure is the shortening box's, drawn with its warning colours.
    {&OptionRecord::whatIfWeeks, whatIfWeeksFrame, fieldIn(whatIfWeeksFrame, {{521, 589, I::step}}, {0, 32767}),
     {}, FieldLimit::lifeShortening, whatIf, 52},
}};

// The dialog fields and the type buttons.
constexpr ZoneBox<WarrantZone> zoneTable[] = {
    zoneInFrame(WarrantZone::todayDate, {90, 92, 165, 112}),
    zoneInFrame(WarrantZone::securityName, {210, 162, 330, 182}),
    zoneInFrame(WarrantZone::call, {10, 197, 110, 217}),
    zoneInFrame(WarrantZone::americanPut, {120, 197, 220, 217}),
    zoneInFrame(WarrantZone::europeanPut, {230, 197, 330, 217}),
};

}  // namespace

// A view of the table, not a copy; it stays valid because the table lives as long as the program.
std::span<const WarrantFieldRow> warrantFieldTable() { return fieldTable; }
std::span<const ZoneBox<WarrantZone>> warrantZoneTable() { return zoneTable; }

WarrantZone warrantZoneAt(int x, int y) { return zoneAt(zoneTable, x, y, WarrantZone::none); }

// Tries the number fields first and the dialog fields and type buttons after them. True means the
// click was used here; false leaves it to the caller.
bool applyWarrantClick(AppState& s, const Click& click) {
  OptionRecord& r = currentOption(s);
  if (applyFieldTable<OptionRecord>(fieldTable, r, click, s.todayYear)) return true;

  // Only the three type buttons get past the switch, and each sets this first; the other cases
  // return.
  OptionType type{};
  switch (warrantZoneAt(click.x, click.y)) {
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
  // The labels are redrawn only when the type really changes.
  if (r.optionType != type) s.redrawLabels = true;
  r.optionType = type;
  // Set even when the chosen type was already active, so clicking it again also asks for a new
  // calculation.
  r.actualStale = true;
  return true;
}

void computeActualValues(AppState& s) {
  pressCalcButton(s, CalcButton::actualGo);
  OptionRecord& r = currentOption(s);
  // Marks the table as that of an actual run, which refreshStaleResults reads later. The valuation
  // then works out the volatility from the warrant price instead of taking it as given.
  r.volatilityGiven = false;
  const OptionInputs in = optionInputs(r, false, optionRateFromPercent(r.interestRate));
  const OptionValuation v = valueOption(in, s.normal, s.today());
  noteOptionValuation(s.lastOption, in, v);
  storeOptionTable(r, v);

  r.impliedVolatility = v.impliedVolatility;
  r.vega = v.vega;
  r.theta = v.theta;
  r.intrinsicLessPrice = v.intrinsicLessPrice;
  r.lossPerYear = v.lossPerYear;
  r.yearlyYield = v.yearlyYield;
  r.yearlyAmount = v.yearlyAmount;

  r.expenses = tradeExpenses(r.warrantPrice, r.expensesPercent, r.expensesFixed, r.expensesMinimum);
  // At the top of the grid (a price of 10000) delta is the one-sided difference.
  r.currentRow = optionCurrentRow(r);
  // optionDelta receives nothing but the record, so the value table and the current row must be
  // stored before this call.
  r.delta = optionDelta(r);

  r.actualStale = false;
  // Cleared as well, although the what-if inputs were not used: the record now holds a complete
  // actual result, and only a further edit makes it stale again.
  r.whatIfStale = false;
  raiseCalcButton(s, CalcButton::actualGo);
}

// Values the option with the what-if rate, volatility and shortening. The results that only an
// actual run sets, such as delta and the implied volatility, stay as that run left them.
void computeWhatIfValues(AppState& s) {
  pressCalcButton(s, CalcButton::whatIfGo);
  // The what-if life is cut from the remaining life of a current actual calculation.
  if (currentOption(s).actualStale) {
    // This also clears both flags and sets volatilityGiven to false, so the what-if settings below
    // must come after it.
    computeActualValues(s);
    showWarrantResults(takeResultsView(s), currentOption(s));
    // Set again because the second valuation is still to come.
    s.platform.setCursor(CursorShape::hourglass);
  }
  OptionRecord& r = currentOption(s);
  r.volatilityGiven = true;
  OptionInputs in = optionInputs(r, true, optionRateFromPercent(r.whatIfInterestRate));
  in.shorteningWeeks = r.whatIfWeeks;
  in.volatilityPercent = r.whatIfVolatility;
  const OptionValuation v = valueOption(in, s.normal, s.today());
  noteOptionValuation(s.lastOption, in, v);
  storeOptionTable(r, v);
  // The life the engine really used, after the shortening in weeks.
  r.whatIfLife = v.lifeUsed;
  // actualStale needs no clearing: it was either false on entry or cleared by the actual run
  // above.
  r.whatIfStale = false;
  raiseCalcButton(s, CalcButton::whatIfGo);
}

// Sets the what-if inputs back to the actual ones and replaces a what-if table with the actual
// one.
void restoreWhatIfInputs(AppState& s) {
  pressCalcButton(s, CalcButton::restore);
  OptionRecord& r = currentOption(s);
  r.whatIfVolatility = r.impliedVolatility;
  // Both rates are kept in percent, so the value is copied as it stands; the conversion for the
  // engine takes place in the compute functions.
  r.whatIfInterestRate = r.interestRate;
  r.whatIfWeeks = 0;
  // Drawn before the calculation, so the restored inputs appear at once instead of after the
  // valuation.
  showWarrantResults(takeResultsView(s), currentOption(s));
  computeActualValues(s);
  raiseCalcButton(s, CalcButton::restore);
}

// Does nothing while both flags are clear, so it can be called before any use of the results
// without a needless valuation.
void refreshStaleResults(AppState& s) {
  const OptionRecord& r = currentOption(s);
  if (!r.actualStale && !r.whatIfStale) return;
  // The kind of the last run decides, not the flag that is set. After an actual run, a changed
  // what-if rate sets whatIfStale, but volatilityGiven is still false and the actual calculation
  // is repeated. After a what-if run, computeWhatIfValues itself first renews stale actual
  // results.
  if (!r.volatilityGiven) computeActualValues(s);
  else computeWhatIfValues(s);
}

}  // namespace qv
