#include "bonds/bond_inputs.h"

#include <array>

#include "app/analysis_frame.h"
#include "app/read_click.h"
#include "bonds/bond_results.h"
#include "engines/bond_engine.h"
#include "engines/bond_slot.h"

namespace qv {

namespace {

using I = Increment;
namespace L = bondLimits;

constexpr auto actual = &BondRecord::actualStale;
constexpr auto whatIf = &BondRecord::whatIfStale;
constexpr auto mode = &BondRecord::bondComputeMode;

// Each field's frame, click band and zones (inclusive pixel ranges), limits and figure.
// The band is the frame's rows, border lines included, except for the maturity date,
// whose band starts nine rows above its frame. The coupon's finest zone starts at 285
// like the rate's and the price's, so no pixel belongs to two zones.
constexpr Rect redemptionFrame{210, 127, 330, 147}, couponFrame{210, 162, 330, 182},
    rateFrame{210, 232, 330, 252}, dayFrame{80, 282, 160, 302}, monthFrame{160, 282, 240, 302},
    yearFrame{240, 282, 320, 302}, shorteningFrame{510, 277, 580, 297};
constexpr int maturityBandTop = 273, maturityBandBottom = 303;
// The rate and the price share the field; each clears the other's figure.
constexpr FieldFigure rateFigure{FigureForm::fixed, 230, 235, 6, 2, 99, 100, "    ", " %"};
constexpr FieldFigure priceFigure = fittedFigure(230, 235, 99, 8, 2);

const std::array<BondFieldRow, 8> fieldTable = {{
    {&BondRecord::redemption, redemptionFrame,
     fieldIn(redemptionFrame, {{211, 274, I::step}, {276, 329, I::tenths}}, L::redemption),
     fixedFigure(222, 130, 8, 1), FieldLimit::clamp, actual},
    {&BondRecord::couponPerYear, couponFrame,
     fieldIn(couponFrame, {{211, 274, I::step}, {276, 284, I::tenths}, {285, 329, I::hundredths}},
             L::couponPerYear),
     fixedFigure(230, 165, 8, 2), FieldLimit::clamp, actual},
    {&BondRecord::marketRate, rateFrame,
     fieldIn(rateFrame, {{211, 274, I::step}, {276, 284, I::tenths}, {285, 329, I::hundredths}}, L::marketRate,
             0.01),
     rateFigure, FieldLimit::clamp, actual, 0, mode, BondCompute::fairValue},
    {&BondRecord::bondPrice, rateFrame,
     fieldIn(rateFrame, {{211, 274, I::step}, {276, 284, I::tenths}, {285, 329, I::hundredths}}, L::bondPrice),
     priceFigure, FieldLimit::clamp, actual, 0, mode, BondCompute::yield},
    {&BondRecord::maturityDay, dayFrame,
     fieldGeometry(maturityBandTop, maturityBandBottom, {{81, 159, I::unit}}, {1, 31}),
     fixedFigure(85, 285, 5, 0, "  "), FieldLimit::wrap, actual},
    {&BondRecord::maturityMonth, monthFrame,
     fieldGeometry(maturityBandTop, maturityBandBottom, {{161, 239, I::unit}}, {1, 12}), monthFigure(188, 285, "  "),
     FieldLimit::wrap, actual},
    {&BondRecord::maturityYear, yearFrame,
     fieldGeometry(maturityBandTop, maturityBandBottom, {{241, 319, I::unit}}, {0, 2200}),
     fixedFigure(255, 285, 5, 0), FieldLimit::fromThisYear, actual},
    // The figure is the shortening box's, drawn with its warning colours.
    {&BondRecord::shorteningMonths, shorteningFrame, fieldIn(shorteningFrame, {{511, 579, I::step}}, {0, 32767}),
     {}, FieldLimit::lifeShortening, whatIf, 12},
}};

// The dialog fields and the compute tabs, tried before the fields.
constexpr ZoneBox<BondZone> zoneTable[] = {
    zoneInFrame(BondZone::securityName, {210, 92, 330, 112}),
    zoneInFrame(BondZone::todayDate, {90, 92, 165, 112}),
    zoneInFrame(BondZone::fairValueTab, {120, 197, 220, 217}),
    zoneInFrame(BondZone::yieldTab, {230, 197, 330, 217}),
};

void setMode(AppState& s, BondRecord& r, BondCompute m) {
  if (r.bondComputeMode == m) return;
  r.bondComputeMode = m;
  s.redrawLabels = true;
  r.actualStale = true;
}

}  // namespace

std::span<const BondFieldRow> bondFieldTable() { return fieldTable; }
std::span<const ZoneBox<BondZone>> bondZoneTable() { return zoneTable; }

bool applyBondClick(AppState& s, const Click& click) {
  BondRecord& r = currentBond(s);
  switch (zoneAt(zoneTable, click.x, click.y, BondZone::none)) {
    case BondZone::none: break;
    case BondZone::securityName:
      editNameField(s, r.securityName);
      r.actualStale = true;
      return true;
    case BondZone::todayDate:
      openDateField(s);
      r.actualStale = true;
      return true;
    case BondZone::fairValueTab: setMode(s, r, BondCompute::fairValue); return true;
    case BondZone::yieldTab: setMode(s, r, BondCompute::yield); return true;
  }
  return applyFieldTable<BondRecord, BondCompute>(fieldTable, r, click, s.todayYear);
}

void bondActualGo(AppState& s) {
  pressCalcButton(s, CalcButton::actualGo);
  computeBondFull(currentBond(s), s.today());
  raiseCalcButton(s, CalcButton::actualGo);
}

void bondWhatIfGo(AppState& s) {
  pressCalcButton(s, CalcButton::whatIfGo);
  if (computeBondShortened(currentBond(s), s.today())) {
    // The full valuation ran first: its results show before the table is rebuilt.
    drawBondResults(takeResultsView(s), currentBond(s));
    s.platform.setCursor(CursorShape::hourglass);
  }
  raiseCalcButton(s, CalcButton::whatIfGo);
}

void bondRestore(AppState& s) {
  pressCalcButton(s, CalcButton::restore);
  BondRecord& r = currentBond(s);
  r.lifeUsed = r.remainingLife;
  r.shorteningMonths = 0;
  drawBondResults(takeResultsView(s), r);
  computeBondFull(r, s.today());
  raiseCalcButton(s, CalcButton::restore);
}

void settleBond(AppState& s) {
  const BondRecord& r = currentBond(s);
  if (!r.actualStale && !r.whatIfStale) return;
  if (r.shortenedLife) bondWhatIfGo(s);
  else bondActualGo(s);
}

}  // namespace qv
