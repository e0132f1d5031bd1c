#include "futures/future_inputs.h"

#include <array>

#include "app/analysis_frame.h"
#include "app/read_click.h"
#include "engines/future_slot.h"
#include "futures/future_results.h"

namespace qv {

namespace {

using I = Increment;
namespace L = futureLimits;

constexpr auto actual = &FutureRecord::actualStale;
constexpr auto whatIf = &FutureRecord::whatIfStale;
constexpr auto mode = &FutureRecord::futureComputeMode;
// Rates are held as fractions and stepped in per cent.
constexpr double percent = 0.01;

// Each field's frame, click band and zones (inclusive pixel ranges), limits and figure.
// The band is the frame's rows, border lines included, except for the maturity date
// (from nine rows above its frame) and the expenses (ending two rows above their frame's
// bottom line). The what-if rate's tenths zone starts on 555 itself.
constexpr Rect spotFrame{210, 127, 330, 147}, discountFrame{210, 162, 330, 182}, rateFrame{210, 232, 330, 252},
    dayFrame{80, 282, 160, 302}, monthFrame{160, 282, 240, 302}, yearFrame{240, 282, 320, 302},
    expensesPercentFrame{80, 333, 160, 353}, expensesFixedFrame{160, 333, 240, 353},
    expensesMinimumFrame{240, 333, 320, 353}, weeksFrame{510, 277, 580, 297}, whatIfRateFrame{510, 307, 580, 327};
constexpr int maturityBandTop = 273, maturityBandBottom = 303;
constexpr int expensesTop = 333, expensesBandBottom = 351;
// The rate and the price share the field; each clears the other's figure.
constexpr FieldFigure rateFigure{FigureForm::fixed, 230, 235, 7, 1, 100, 100, "", " % "};
// A price in mode 2 has no bound its format could hold; it keeps its digits in the field.
constexpr FieldFigure priceFigure = fittedFigure(230, 235, 100, 7, 1);

const std::array<FutureFieldRow, 12> fieldTable = {{
    {&FutureRecord::spotPrice, spotFrame,
     fieldIn(spotFrame, {{211, 274, I::step}, {276, 329, I::tenths}}, L::spotPrice), fixedFigure(230, 130, 7, 1),
     FieldLimit::clamp, actual},
    {&FutureRecord::discountPercent, discountFrame,
     fieldIn(discountFrame, {{211, 329, I::step}}, L::discountPercent), fixedFigure(230, 165, 7, 1, " % "),
     FieldLimit::clamp, actual},
    {&FutureRecord::interestRate, rateFrame,
     fieldIn(rateFrame, {{211, 274, I::step}, {276, 329, I::tenths}}, L::interestRate, percent), rateFigure,
     FieldLimit::clamp, actual, 0, mode, FutureCompute::fairValue},
    {&FutureRecord::futurePrice, rateFrame,
     fieldIn(rateFrame, {{211, 274, I::step}, {276, 329, I::tenths}}, L::futurePrice), priceFigure,
     FieldLimit::clamp, actual, 0, mode, FutureCompute::interest},
    {&FutureRecord::maturityDay, dayFrame,
     fieldGeometry(maturityBandTop, maturityBandBottom, {{81, 159, I::unit}}, {1, 31}),
     fixedFigure(85, 285, 5, 0, "  "), FieldLimit::wrap, actual},
    {&FutureRecord::maturityMonth, monthFrame,
     fieldGeometry(maturityBandTop, maturityBandBottom, {{161, 239, I::unit}}, {1, 12}), monthFigure(188, 285, "  "),
     FieldLimit::wrap, actual},
    {&FutureRecord::maturityYear, yearFrame,
     fieldGeometry(maturityBandTop, maturityBandBottom, {{241, 319, I::unit}}, {0, 2200}),
     fixedFigure(255, 285, 5, 0, "  "), FieldLimit::fromThisYear, actual},
    {&FutureRecord::expensesPercent, expensesPercentFrame,
     fieldGeometry(expensesTop, expensesBandBottom, {{81, 159, I::tenths}}, L::expensesPercent),
     fixedFigure(95, 335, 5, 1, "  "), FieldLimit::clamp, actual},
    {&FutureRecord::expensesFixed, expensesFixedFrame,
     fieldGeometry(expensesTop, expensesBandBottom, {{161, 239, I::step}}, L::expensesAmount),
     fixedFigure(163, 335, 5, 0), FieldLimit::clamp, actual},
    {&FutureRecord::expensesMinimum, expensesMinimumFrame,
     fieldGeometry(expensesTop, expensesBandBottom, {{241, 319, I::step}}, L::expensesAmount),
     fixedFigure(242, 335, 5, 0), FieldLimit::clamp, actual},
    // The figure is the shortening box's, drawn with its warning colours.
    {&FutureRecord::whatIfWeeks, weeksFrame, fieldIn(weeksFrame, {{511, 579, I::step}}, {0, 32767}), {},
     FieldLimit::lifeShortening, whatIf, 52},
    {&FutureRecord::whatIfInterestRate, whatIfRateFrame,
     fieldIn(whatIfRateFrame, {{511, 554, I::unit}, {555, 579, I::tenths}}, L::whatIfInterestRate, percent),
     fixedFigure(512, 310, 7, 1, "", 100), FieldLimit::clamp, whatIf},
}};

// The dialog fields and the compute tabs.
constexpr ZoneBox<FutureZone> zoneTable[] = {
    zoneInFrame(FutureZone::securityName, {210, 92, 330, 112}),
    zoneInFrame(FutureZone::todayDate, {90, 92, 165, 112}),
    zoneInFrame(FutureZone::fairValueTab, {120, 197, 220, 217}),
    zoneInFrame(FutureZone::interestTab, {230, 197, 330, 217}),
};

// Runs a valuation of the engine with its button pressed; an "Interest" valuation that
// returns to "Fair Value" asks for the compute tabs and labels to be drawn again.
void whileButtonPressed(AppState& s, CalcButton button,
                        bool (*valuation)(FutureRecord&, const Today&)) {
  pressCalcButton(s, button);
  FutureRecord& r = currentFuture(s);
  const FutureCompute modeBefore = r.futureComputeMode;
  valuation(r, s.today());
  if (r.futureComputeMode != modeBefore) s.redrawLabels = true;
  raiseCalcButton(s, button);
}

}  // namespace

std::span<const FutureFieldRow> futureFieldTable() { return fieldTable; }

FutureZone futureZoneAt(int x, int y) { return zoneAt(zoneTable, x, y, FutureZone::none); }
std::span<const ZoneBox<FutureZone>> futureZoneTable() { return zoneTable; }

bool applyFutureClick(AppState& s, const Click& click) {
  FutureRecord& r = currentFuture(s);
  if (applyFieldTable<FutureRecord, FutureCompute>(fieldTable, r, click, s.todayYear)) return true;

  FutureCompute chosen{};
  switch (futureZoneAt(click.x, click.y)) {
    case FutureZone::none: return false;
    case FutureZone::securityName:
      editNameField(s, r.securityName);
      r.actualStale = true;
      return true;
    case FutureZone::todayDate:
      openDateField(s);
      r.actualStale = true;
      return true;
    case FutureZone::fairValueTab: chosen = FutureCompute::fairValue; break;
    case FutureZone::interestTab: chosen = FutureCompute::interest; break;
  }
  if (r.futureComputeMode != chosen) {
    r.futureComputeMode = chosen;
    s.redrawLabels = true;
    r.actualStale = true;
  }
  return true;
}

void futureGo(AppState& s) { whileButtonPressed(s, CalcButton::actualGo, computeFutureFull); }

void futureWhatIfGo(AppState& s) {
  // The shortened life is cut from the full valuation's life: a pending one runs first
  // and is shown before the table is rebuilt.
  FutureRecord& r = currentFuture(s);
  if (r.actualStale) {
    // The full GO clears the shortening; the what-if keeps the user's.
    const std::int16_t weeks = r.whatIfWeeks;
    futureGo(s);
    r.whatIfWeeks = weeks;
    drawFutureResults(takeResultsView(s), r);
  }
  whileButtonPressed(s, CalcButton::whatIfGo, computeFutureShortened);
}

void futureRestore(AppState& s) {
  pressCalcButton(s, CalcButton::restore);
  FutureRecord& r = currentFuture(s);
  r.lifeUsed = r.remainingLife;
  r.whatIfWeeks = 0;
  r.whatIfInterestRate = r.interestRate;
  drawFutureResults(takeResultsView(s), r);
  const FutureCompute modeBefore = r.futureComputeMode;
  computeFutureFull(r, s.today());
  if (r.futureComputeMode != modeBefore) s.redrawLabels = true;
  raiseCalcButton(s, CalcButton::restore);
}

void settleFuture(AppState& s) {
  const FutureRecord& r = currentFuture(s);
  if (!r.actualStale && !r.whatIfStale) return;
  if (!r.shortenedLife) futureGo(s);
  else futureWhatIfGo(s);
}

}  // namespace qv
