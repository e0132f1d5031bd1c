#include "bonds/bond_printout.h"

#include <algorithm>
#include <string>

#include "app/printout_lines.h"
#include "bonds/bond_results.h"
#include "common/saturate.h"
#include "engines/bond_engine.h"
#include "engines/bond_limits.h"
#include "ui/figures.h"

namespace qv {

namespace {

// The table's columns.
constexpr int rateColumn = 200, valueColumn = 700, volaColumn = 1200, durationColumn = 1700;
constexpr int tableRows = 31, rowPitch = 60;

// The first (highest) row printed: 1.5 % above the rate, within 3.0 % ... 30.0 %.
int firstRow(const BondRecord& r) {
  const double rate = r.bondComputeMode == BondCompute::yield ? r.bondYield : r.marketRate;
  return std::clamp(saturateCast<int>(rate * 1000 + 15), 30, 300);
}

// A rate held as a fraction in per cent, to the decimals of the rate field's finest step.
double percentOf(double fraction) { return roundToDecimals(fraction * 100, bondLimits::marketRate.decimals - 2); }

}  // namespace

void printBond(AppState& s, PrintJob& page) {
  const BondRecord& r = s.bondSlots[s.currentBondSlot % 3];
  const auto text = [&](TextId id) -> const std::string& { return s.text(id); };
  const auto put = [&](int x, int y, const std::string& t) { page.text(x, y, t); };
  const bool yield = r.bondComputeMode == BondCompute::yield;

  printHeading(s, page, text(Bond::bond), r.securityName);

  // Inputs.
  put(printLeftLabel, 200, text(Bond::redemption));
  put(printLeftValue, 200, fittedFixed(r.redemption, 7, 1));
  put(printRightLabel, 200, text(Bond::couponPerYear));
  put(printRightValue, 200, fittedFixed(r.couponPerYear, 9, 2));
  put(printLeftLabel, 260, text(General::maturityDate));
  put(printLeftValue, 260, printedDate(s, r.maturityDay, r.maturityMonth, r.maturityYear));
  if (yield) {
    put(printRightLabel, 260, text(Bond::bondPrice));
    put(printRightValue, 260, fittedFixed(r.bondPrice, 9, 2));
  } else {
    put(printRightLabel, 260, text(General::interestRate));
    // The rate in per cent as the field holds it (7.25, not 7.2499...), so halves round up.
    put(printRightValue, 260, fittedFixed(percentOf(r.marketRate), 8, 1) + "   %");
  }
  printRule(page, 310);

  // Results.
  put(printLeftLabel, 360, text(Warrant::actualValues));
  if (yield) {
    put(printRightLabel, 360, text(General::yield));
    put(printRightValue, 360, fittedFixed(percentOf(r.bondYield), 9, 2) + " %");
  } else {
    put(printRightLabel, 360, text(General::fairValue));
    put(printRightValue, 360, fittedFixed(r.bondPrice, 9, 2));
  }
  put(printRightLabel, 420, text(General::life));
  put(printRightValue, 420, fittedFixed(r.remainingLife, 10, 3) + text(General::years));
  printRule(page, 470);

  // The shortening, when the table comes from a what-if GO.
  int y = 650;
  if (r.shortenedLife) {
    put(printLeftLabel, 530, text(General::whatIfCalculations));
    put(printLeftLabel, 590, text(General::shorteningInMonthsLabel));
    put(1400, 590, fittedFixed(r.shorteningMonths, 6, 0));
    y = 750;
  }

  // The table, highest rate first.
  put(rateColumn, y, yield ? text(General::yield) + "%" : text(General::marketRate) + "%");
  put(valueColumn, y, text(yield ? General::bondPrice : General::fairValue));
  put(volaColumn, y, text(General::volatility));
  put(durationColumn, y, text(General::duration));
  printRule(page, y + 50);
  y += 110;
  const int k = firstRow(r);
  for (int i = k; i > k - tableRows; --i, y += rowPitch) {
    put(rateColumn, y, fittedFixed(i / 10.0, 5, 1));
    put(valueColumn, y, fittedFixed(r.valueTable[i] / 100.0, 8, 2));
    const BondSensitivity row = bondSensitivity(r, i, bondTableLife(r));
    if (!row.hasVola) continue;
    put(volaColumn, y, fittedFixed(row.vola, 7, 2));
    put(durationColumn, y, fittedFixed(row.duration, 7, 2));
  }

  // The basis of the table.
  put(printLeftLabel, y + 30, text(General::basisOfCalculation));
  put(1000, y + 30, fittedFixed(bondTableLife(r), 8, 3) + "  " + text(General::yearsRemainingLife));
}

std::string bondJobName(const AppState& s) {
  return securityJobName(s.bondSlots[s.currentBondSlot % 3].securityName, "Bond ", s.currentBondSlot);
}

}  // namespace qv
