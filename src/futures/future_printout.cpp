/*
 * Turns a future's record into a page of rows at fixed positions: heading, inputs, results,
 * optional what-if settings, a slice of the value table, and the life and rate behind it.
 * Everything is read from figures already in the record, so a stale record prints stale figures.
 * The page is filled top to bottom, and the table's height decides where the closing lines stand.
 */
#include "futures/future_printout.h"

#include <algorithm>
#include <string>

#include "app/printout_lines.h"
#include "common/saturate.h"
#include "engines/future_engine.h"
#include "futures/future_inputs.h"

namespace qv {

namespace {

constexpr int leftLabel = printLeftLabel, leftValue = printLeftValue;
constexpr int rightLabel = printRightLabel, rightValue = printRightValue;
// The table's columns.
constexpr int spotColumn = 200, valueColumn = 700, netColumn = 1200;
constexpr int tableRows = 26;
constexpr int rowPitch = 60;

}  // namespace

int firstPrintedFutureRow(const FutureRecord& r) {
  // A step of 0 counts as 1, which keeps the division below defined; futureRows applies the same
  // floor so that row numbers and printed prices agree.
  const int step = std::max<int>(r.futureSpotStep, 1);
  // With a spot price of 2500 and a step of 10 this is 250 + 13 = 263, so the page shows rows 263
  // down to 238.
  const int k = saturateCast<int>(r.spotPrice) / step + 13;
  // Near either end the spot price leaves its usual place: at 50 with a step of 10, 18 is raised
  // to 25 and the page ends on row 0.
  return std::clamp(k, tableRows - 1, 1000);
}

// Each rows.row(y) opens a line that the calls after it fill, so it has to come before them.
PrintRows futureRows(const FutureRecord& r, const PrintWords& text) {
  PrintRows rows;
  const bool fairValue = r.futureComputeMode != FutureCompute::interest;
  const bool shortened = r.shortenedLife;
  const int step = std::max<int>(r.futureSpotStep, 1);

  printHeading(rows, text, text(Future::future), r.securityName);

  // Inputs.
  rows.row(200);
  rows.field(leftLabel, text(General::spotPrice), leftValue, fixed(r.spotPrice, 7, 1));
  rows.field(rightLabel, text(Future::premiumDiscount), rightValue, fixed(r.discountPercent, 5, 0, "%", 3));
  rows.row(260);
  rows.field(leftLabel, text(General::maturityDate), leftValue,
             printedDate(text, r.maturityDay, r.maturityMonth, r.maturityYear));
  // The figure the user entered is printed here; its computed counterpart follows under the
  // results, chosen by the same flag.
  if (fairValue) {
    rows.field(rightLabel, text(General::calculationRate), rightValue, fixed(r.interestRate * 100, 7, 1, "%"));
  } else {
    rows.field(rightLabel, text(Future::futurePrice), rightValue, fixed(r.futurePrice, 7, 1));
  }
  printExpenses(rows, text, 320, r.expensesPercent, r.expensesFixed, r.expensesMinimum);
  printRule(rows, 370);

  // Results.
  rows.row(420);
  rows.label(leftLabel, text(Warrant::actualValues));
  if (fairValue) {
    rows.field(rightLabel, text(General::fairValue), rightValue, fixed(r.futurePrice, 7, 1));
  } else {
    rows.field(rightLabel, text(General::calculationRate), rightValue, fixed(r.interestRate * 100, 8, 2, "%"));
  }
  rows.row(480);
  rows.field(rightLabel, text(General::life), rightValue, fixed(r.remainingLife, 9, 3, text(General::years), 0));
  printRule(rows, 530);

  // The what-if settings, when the table comes from them.
  int y = 700;
  if (shortened) {
    rows.row(590);
    rows.label(leftLabel, text(General::whatIfCalculations));
    rows.row(650);
    rows.field(leftLabel, text(General::shorteningInWeeksLabel), 1400, fixed(r.whatIfWeeks, 6, 0));
    rows.row(710);
    rows.field(leftLabel, text(General::calculationRate), 1400, fixed(r.whatIfInterestRate * 100, 8, 1, "%"));
    // The what-if lines reach down to 710, so the table starts lower than its usual 700.
    y = 850;
  }

  // The table, highest spot price first; the current one 13 rows down. Row 0 is the
  // spot price 0, where the future is worth 0.
  rows.row(y, RowKind::tableHeader);
  rows.label(spotColumn, text(Future::spotPrice));
  rows.label(valueColumn, text(Future::future));
  rows.label(netColumn, text(Future::net));
  printRule(rows, y + 50);
  y += 110;
  const int k = firstPrintedFutureRow(r);
  for (int i = k; i > k - tableRows; --i, y += rowPitch) {
    // The table holds tenths: an entry of 12345 prints as 1234.50.
    const double value = i > 0 ? r.valueTable[i] / 10.0 : 0.0;
    rows.row(y, RowKind::tableRow);
    rows.figure(spotColumn, fixed(static_cast<double>(i) * step, 5, 0));
    rows.figure(valueColumn, fixed(value, 7, 2));
    rows.figure(netColumn, fixed(futureNetResult(r, value), 7, 2));
  }

  // The basis of the table; a shortening beyond the life leaves no life, as in the table.
  const double life = shortened ? std::max(r.remainingLife - r.whatIfWeeks / 52.0, 0.0) : r.remainingLife;
  // Life and rate switch on the same flag, so a what-if rate is named only when the shortened
  // table is the one printed.
  const double rate = shortened ? r.whatIfInterestRate : r.interestRate;
  // The loop leaves y one pitch below the last row: 2370 without what-if lines, 2520 with them.
  rows.row(y + 30);
  rows.label(leftLabel, text(General::basisOfCalculation));
  rows.text(1000, {figure(life, 8, 3), words("  " + text(General::yearsRemainingLife))});
  rows.row(y + 90);
  rows.text(1000, {figure(rate * 100, 6, 1, "%", 1), words("  " + text(General::marketInterestRate))});
  return rows;
}

PrintRows futurePrintRows(const AppState& s) { return futureRows(currentFuture(s), printWords(s)); }

std::string futureJobName(const AppState& s) {
  return securityJobName(s.futureSlots[s.currentFutureSlot % 3].securityName, "Future ", s.currentFutureSlot);
}

}  // namespace qv
