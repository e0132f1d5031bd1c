#include "futures/future_inputs.h"

#include <array>

#include "app/analysis_frame.h"
#include "app/read_click.h"
#include "engines/future_engine.h"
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

// Zones in the screen's inclusive pixel ranges. The what-if rate's tenths zone starts
// on 555 itself.
const std::array<FutureFieldRow, 12> fieldTable = {{
    {&FutureRecord::spotPrice, fieldGeometry(127, 147, {{211, 274, I::step}, {276, 329, I::tenths}}, L::spotPrice),
     FieldLimit::clamp, actual},
    {&FutureRecord::discountPercent, fieldGeometry(162, 182, {{211, 329, I::step}}, L::discountPercent),
     FieldLimit::clamp, actual},
    {&FutureRecord::interestRate,
     fieldGeometry(232, 252, {{211, 274, I::step}, {276, 329, I::tenths}}, L::interestRate, percent),
     FieldLimit::clamp, actual, 0, mode, FutureCompute::fairValue},
    {&FutureRecord::futurePrice,
     fieldGeometry(232, 252, {{211, 274, I::step}, {276, 329, I::tenths}}, L::futurePrice), FieldLimit::clamp,
     actual, 0, mode, FutureCompute::interest},
    {&FutureRecord::maturityDay, fieldGeometry(273, 303, {{81, 159, I::unit}}, {1, 31}), FieldLimit::wrap, actual},
    {&FutureRecord::maturityMonth, fieldGeometry(273, 303, {{161, 239, I::unit}}, {1, 12}), FieldLimit::wrap,
     actual},
    {&FutureRecord::maturityYear, fieldGeometry(273, 303, {{241, 319, I::unit}}, {0, 2200}),
     FieldLimit::fromThisYear, actual},
    {&FutureRecord::expensesPercent, fieldGeometry(333, 351, {{81, 159, I::tenths}}, L::expensesPercent),
     FieldLimit::clamp, actual},
    {&FutureRecord::expensesFixed, fieldGeometry(333, 351, {{161, 239, I::step}}, L::expensesAmount),
     FieldLimit::clamp, actual},
    {&FutureRecord::expensesMinimum, fieldGeometry(333, 351, {{241, 319, I::step}}, L::expensesAmount),
     FieldLimit::clamp, actual},
    {&FutureRecord::whatIfWeeks, fieldGeometry(277, 297, {{511, 579, I::step}}, {0, 32767}),
     FieldLimit::lifeShortening, whatIf, 52},
    {&FutureRecord::whatIfInterestRate,
     fieldGeometry(307, 327, {{511, 554, I::unit}, {555, 579, I::tenths}}, L::whatIfInterestRate, percent),
     FieldLimit::clamp, whatIf},
}};

constexpr ZoneBox<FutureZone> zoneTable[] = {
    {FutureZone::securityName, {211, 92, 329, 112}},
    {FutureZone::todayDate, {91, 92, 164, 112}},
    {FutureZone::fairValueTab, {121, 197, 219, 217}},
    {FutureZone::interestTab, {231, 197, 329, 217}},
};

// Runs a valuation of the engine with its button pressed; an "Interest" valuation that
// returns to "Fair Value" asks for the compute tabs and labels to be drawn again.
void whileButtonPressed(AppState& s, CalcButton button, bool (*valuation)(FutureRecord&, FutureEngineState&,
                                                                          const Today&)) {
  pressCalcButton(s, button);
  FutureRecord& r = currentFuture(s);
  const FutureCompute modeBefore = r.futureComputeMode;
  valuation(r, s.futureEngine, s.today());
  if (r.futureComputeMode != modeBefore) s.redrawLabels = true;
  raiseCalcButton(s, button);
}

}  // namespace

std::span<const FutureFieldRow> futureFieldTable() { return fieldTable; }

FutureZone futureZoneAt(int x, int y) { return zoneAt(zoneTable, x, y, FutureZone::none); }

bool applyFutureClick(AppState& s) {
  FutureRecord& r = currentFuture(s);
  const Click click{s.mouseX, s.mouseY, s.clickDirection, s.stepSize};
  if (applyFieldTable<FutureRecord, FutureCompute>(fieldTable, r, click, s.todayYear)) return true;

  FutureCompute chosen{};
  switch (futureZoneAt(s.mouseX, s.mouseY)) {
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
  if (currentFuture(s).actualStale) {
    futureGo(s);
    drawFutureResults(s);
  }
  whileButtonPressed(s, CalcButton::whatIfGo, computeFutureShortened);
}

void futureRestore(AppState& s) {
  pressCalcButton(s, CalcButton::restore);
  FutureRecord& r = currentFuture(s);
  r.lifeUsed = r.remainingLife;
  r.whatIfWeeks = 0;
  r.whatIfInterestRate = r.interestRate;
  drawFutureResults(s);
  const FutureCompute modeBefore = r.futureComputeMode;
  computeFutureFull(r, s.futureEngine, s.today());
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
