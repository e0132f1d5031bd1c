/*
 * Lays out one bond as a page of positioned text. bondRows moves down the page by y coordinate:
 * inputs, results, the what-if line if there is one, then the value table, whose start depends on
 * whether that line was printed. bondComputeMode decides which figure is printed as an input and
 * which as a result. The two functions at the end pick the slot from the program state and pass
 * its record or its name on.
 */
#include "bonds/bond_printout.h"

#include <algorithm>
#include <string>

#include "app/printout_lines.h"
#include "bonds/bond_results.h"
#include "common/saturate.h"
#include "engines/bond_engine.h"
#include "engines/bond_limits.h"

namespace qv {

namespace {

// The table's columns.
constexpr int rateColumn = 200, valueColumn = 700, volaColumn = 1200, durationColumn = 1700;
constexpr int tableRows = 31, rowPitch = 60;

// The first (highest) row printed: 1.5 % above the rate, within 3.0 % ... 30.0 %.
int firstRow(const BondRecord& r) {
  const double rate = r.bondComputeMode == BondCompute::yield ? r.bondYield : r.marketRate;
  // Rows count tenths of a per cent, so a rate of 0.07 gives 70 + 15 = 85, the 8.5 % row. The
  // lower bound 30 lets the 31 rows end at index 0, and the upper bound 300 is the last index of
  // valueTable.
  return std::clamp(saturateCast<int>(rate * 1000 + 15), 30, 300);
}

// A rate held as a fraction in per cent, to the decimals of the rate field's finest step.
double percentOf(double fraction) { return roundToDecimals(fraction * 100, bondLimits::marketRate.decimals - 2); }

}  // namespace

PrintRows bondRows(const BondRecord& r, const PrintWords& text) {
  PrintRows rows;
  const bool yield = r.bondComputeMode == BondCompute::yield;

  printHeading(rows, text, text(Bond::bond), r.securityName);

  // Inputs.
  rows.row(200);
  rows.field(printLeftLabel, text(Bond::redemption), printLeftValue, fixed(r.redemption, 7, 1));
  rows.field(printRightLabel, text(Bond::couponPerYear), printRightValue, fixed(r.couponPerYear, 9, 2));
  rows.row(260);
  rows.field(printLeftLabel, text(General::maturityDate), printLeftValue,
             printedDate(text, r.maturityDay, r.maturityMonth, r.maturityYear));
  if (yield) {
    // In yield mode the price is what the user entered; in the other mode the same member holds
    // the computed fair value and is printed under the results.
    rows.field(printRightLabel, text(Bond::bondPrice), printRightValue, fixed(r.bondPrice, 9, 2));
  } else {
    // The rate in per cent as the field holds it (7.25, not 7.2499...), so halves round up.
    rows.field(printRightLabel, text(General::interestRate), printRightValue,
               fixed(percentOf(r.marketRate), 8, 1, "%", 3));
  }
  printRule(rows, 310);

  // Results.
  rows.row(360);
  rows.label(printLeftLabel, text(Warrant::actualValues));
  if (yield) {
    rows.field(printRightLabel, text(General::yield), printRightValue, fixed(percentOf(r.bondYield), 9, 2, "%"));
  } else {
    rows.field(printRightLabel, text(General::fairValue), printRightValue, fixed(r.bondPrice, 9, 2));
  }
  rows.row(420);
  rows.field(printRightLabel, text(General::life), printRightValue,
             fixed(r.remainingLife, 10, 3, text(General::years), 0));
  printRule(rows, 470);

  // The shortening, when the table comes from a what-if GO.
  int y = 650;
  // These two rows take their own space, so the table then starts 100 units lower.
  if (r.shortenedLife) {
    rows.row(530);
    rows.label(printLeftLabel, text(General::whatIfCalculations));
    rows.row(590);
    rows.field(printLeftLabel, text(General::shorteningInMonthsLabel), 1400, fixed(r.shorteningMonths, 6, 0));
    y = 750;
  }

  // The table, highest rate first.
  rows.row(y, RowKind::tableHeader);
  rows.label(rateColumn, yield ? text(General::yield) + "%" : text(General::marketRate) + "%");
  rows.label(valueColumn, text(yield ? General::bondPrice : General::fairValue));
  rows.label(volaColumn, text(General::volatility));
  rows.label(durationColumn, text(General::duration));
  printRule(rows, y + 50);
  y += 110;
  const int k = firstRow(r);
  // Indices fall from k to k - 30 while y grows: 85 at the top ends with 55 at the bottom. y
  // advances in the loop header, so a row cut short by continue still takes its full pitch.
  for (int i = k; i > k - tableRows; --i, y += rowPitch) {
    rows.row(y, RowKind::tableRow);
    rows.figure(rateColumn, fixed(i / 10.0, 5, 1));
    // Table entries are whole hundredths: 98750 prints as 987.50.
    rows.figure(valueColumn, fixed(r.valueTable[i] / 100.0, 8, 2));
    const BondSensitivity row = bondSensitivity(r, i, bondTableLife(r));
    // Near the ends of the table there is no neighbour on both sides to measure against, so the
    // last two columns stay empty.
    if (!row.hasVola) continue;
    rows.figure(volaColumn, fixed(row.vola, 7, 2));
    rows.figure(durationColumn, fixed(row.duration, 7, 2));
  }

  // The basis of the table.
  rows.row(y + 30);
  rows.label(printLeftLabel, text(General::basisOfCalculation));
  rows.text(1000, {figure(bondTableLife(r), 8, 3), words("  " + text(General::yearsRemainingLife))});
  return rows;
}

// The remainder keeps a non-negative slot number within 0 to 2. bondJobName picks its name by the
// same index, so page and job name describe one bond.
PrintRows bondPrintRows(const AppState& s) { return bondRows(s.bondSlots[s.currentBondSlot % 3], printWords(s)); }

std::string bondJobName(const AppState& s) {
  return securityJobName(s.bondSlots[s.currentBondSlot % 3].securityName, "Bond ", s.currentBondSlot);
}

}  // namespace qv
