#include "bonds/bond_inputs.h"

#include <array>

#include "app/analysis_frame.h"
#include "app/read_click.h"
#include "bonds/bond_results.h"
#include "engines/bond_engine.h"

namespace qv {

namespace {

using I = Increment;
namespace L = bondLimits;

constexpr auto actual = &BondRecord::actualStale;
constexpr auto whatIf = &BondRecord::whatIfStale;
constexpr auto mode = &BondRecord::bondComputeMode;

// Zones in inclusive pixel ranges. The coupon's finest zone starts at 285 like the
// rate's and the price's, so no pixel belongs to two zones.
const std::array<BondFieldRow, 8> fieldTable = {{
    {&BondRecord::redemption, fieldGeometry(127, 147, {{211, 274, I::step}, {276, 329, I::tenths}}, L::redemption),
     FieldLimit::clamp, actual},
    {&BondRecord::couponPerYear,
     fieldGeometry(162, 182, {{211, 274, I::step}, {276, 284, I::tenths}, {285, 329, I::hundredths}},
                   L::couponPerYear),
     FieldLimit::clamp, actual},
    {&BondRecord::marketRate,
     fieldGeometry(232, 252, {{211, 274, I::step}, {276, 284, I::tenths}, {285, 329, I::hundredths}},
                   L::marketRate, 0.01),
     FieldLimit::clamp, actual, 0, mode, BondCompute::fairValue},
    {&BondRecord::bondPrice,
     fieldGeometry(232, 252, {{211, 274, I::step}, {276, 284, I::tenths}, {285, 329, I::hundredths}},
                   L::bondPrice),
     FieldLimit::clamp, actual, 0, mode, BondCompute::yield},
    {&BondRecord::maturityDay, fieldGeometry(273, 303, {{81, 159, I::unit}}, {1, 31}), FieldLimit::wrap, actual},
    {&BondRecord::maturityMonth, fieldGeometry(273, 303, {{161, 239, I::unit}}, {1, 12}), FieldLimit::wrap,
     actual},
    {&BondRecord::maturityYear, fieldGeometry(273, 303, {{241, 319, I::unit}}, {0, 2200}),
     FieldLimit::fromThisYear, actual},
    {&BondRecord::shorteningMonths, fieldGeometry(277, 297, {{511, 579, I::step}}, {0, 32767}),
     FieldLimit::lifeShortening, whatIf, 12},
}};

// The zones that are not number fields.
constexpr Rect nameZone{211, 92, 329, 112};
constexpr Rect dateZone{91, 92, 164, 112};
constexpr Rect fairValueTab{121, 197, 219, 217};
constexpr Rect yieldTab{231, 197, 329, 217};

void setMode(AppState& s, BondRecord& r, BondCompute m) {
  if (r.bondComputeMode == m) return;
  r.bondComputeMode = m;
  s.redrawLabels = true;
  r.actualStale = true;
}

}  // namespace

std::span<const BondFieldRow> bondFieldTable() { return fieldTable; }

bool applyBondClick(AppState& s) {
  BondRecord& r = currentBond(s);
  const int x = s.mouseX, y = s.mouseY;
  if (nameZone.containsInclusive(x, y)) {
    editNameField(s, r.securityName);
    r.actualStale = true;
    return true;
  }
  if (dateZone.containsInclusive(x, y)) {
    openDateField(s);
    r.actualStale = true;
    return true;
  }
  if (fairValueTab.containsInclusive(x, y)) {
    setMode(s, r, BondCompute::fairValue);
    return true;
  }
  if (yieldTab.containsInclusive(x, y)) {
    setMode(s, r, BondCompute::yield);
    return true;
  }
  const Click click{x, y, s.clickDirection, s.stepSize};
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
    drawBondResults(s);
    s.platform.setCursor(CursorShape::hourglass);
  }
  raiseCalcButton(s, CalcButton::whatIfGo);
}

void bondRestore(AppState& s) {
  pressCalcButton(s, CalcButton::restore);
  BondRecord& r = currentBond(s);
  r.lifeUsed = r.remainingLife;
  r.shorteningMonths = 0;
  drawBondResults(s);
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
