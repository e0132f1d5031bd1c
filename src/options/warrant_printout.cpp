/*
 * Turns one option record into the lines of a printed page and names the print job. The page grows
 * from top to bottom at fixed heights: inputs, actual values, the what-if settings if there are
 * any, then the value table and its basis. The record's volatilityGiven flag decides both whether
 * the what-if block appears and which life, rate and volatility the basis quotes. The record is
 * only read, so the figures are as fresh as the last calculation left them.
 */
#include "options/warrant_printout.h"

#include <algorithm>
#include <cstdint>

#include "app/printout_lines.h"
#include "common/saturate.h"
#include "engines/option_engine.h"
#include "options/option_type_text.h"

namespace qv {

namespace {

// Columns of the page.
constexpr int leftLabel = printLeftLabel, leftValue = printLeftValue;
constexpr int rightLabel = printRightLabel, rightValue = printRightValue;
// The table's columns.
constexpr int priceColumn = 200, valueColumn = 700, netColumn = 1200, deltaColumn = 1700;
// Ten rows above the price's own row, that row, and ten below. The + 10 and the floor of 20 in
// firstPrintedRow depend on this count, so change them together.
constexpr int tableRows = 21;
constexpr int rowPitch = 60;

}  // namespace

// A price of 1234.5 with step 10 gives 1234 / 10 = 123, plus 10 is row 133, so the page runs from
// row 133 down to 113 with the price's row in the middle. A step of 0 or less counts as 1, which
// also keeps the division valid.
int firstPrintedRow(const OptionRecord& r) {
  const int step = std::max<int>(r.priceStep, 1);
  int t = saturateCast<std::int32_t>(r.underlyingPrice) / step + 10;
  t = std::min(t, 1000);
  // A grid of 100 rows caps the 133 above at 100. With fewer than 20 rows the count sets no cap.
  if (r.rowCount >= 20) t = std::min<int>(t, r.rowCount);
  // The floor comes last so that it wins over both caps: the table's lowest row is t - 20, which
  // must not become a negative index.
  return std::max(t, 20);
}

PrintRows warrantRows(const OptionRecord& r, const PrintWords& text) {
  PrintRows rows;
  const int step = std::max<int>(r.priceStep, 1);

  printHeading(rows, text, text(optionTypeText(r.optionType)), r.securityName);

  // Inputs.
  rows.row(200);
  rows.field(leftLabel, text(Warrant::underlying), leftValue, fixed(r.underlyingPrice, 7, 1));
  rows.field(rightLabel, text(Warrant::dividend), rightValue, fixed(r.dividend, 8, 2));
  rows.row(260);
  rows.field(leftLabel, text(Warrant::warrant), leftValue, fixed(r.warrantPrice, 7, 1));
  rows.field(rightLabel, text(Warrant::strikePrice), rightValue, fixed(r.strikePrice, 7, 1));
  rows.row(320);
  rows.field(leftLabel, text(Warrant::numberOfAssets), leftValue, fixed(r.assetsPerWarrant, 8, 2));
  rows.field(rightLabel, text(General::marketRate), rightValue, fixed(r.interestRate, 7, 1, "%"));
  rows.row(380);
  rows.field(leftLabel, text(General::maturityDate), leftValue,
             printedDate(text, r.maturityDay, r.maturityMonth, r.maturityYear));

  printExpenses(rows, text, 440, r.expensesPercent, r.expensesFixed, r.expensesMinimum);

  // Actual values.
  printRule(rows, 490);
  rows.row(540);
  rows.label(leftLabel, text(Warrant::actualValues));
  rows.row(600);
  rows.field(leftLabel, text(General::option), leftValue, fixed(r.impliedVolatility, 6, 0, "%"));
  rows.field(rightLabel, text(General::life), rightValue, fixed(r.remainingLife, 10, 3, text(General::years), 0));
  rows.row(660);
  rows.field(leftLabel, text(Warrant::delta), leftValue, fixed(r.delta, 9, 2));
  rows.field(rightLabel, text(Warrant::vega), rightValue, fixed(r.vega, 9, 2));
  rows.row(720);
  rows.field(leftLabel, text(Warrant::theta), leftValue, fixed(r.theta, 9, 2));
  rows.field(rightLabel, text(Warrant::gearing), rightValue, fixed(optionGearing(r), 9, 2));
  rows.row(780);
  // Premium and yearly premium are printed for calls only; a put gets one sentence on the same
  // line, so the heights below stay the same.
  if (optionIsPut(r.optionType)) {
    rows.label(leftLabel, text(Warrant::putPremiumNotApplicable));
  } else {
    rows.field(leftLabel, text(Warrant::premium), leftValue, fixed(optionPremiumPercent(r), 9, 2, "%"));
    rows.field(rightLabel, text(Warrant::yearly), rightValue, fixed(optionPremiumPerYearPercent(r), 9, 2, "%"));
  }
  rows.row(840);
  // The yield is stored as a fraction: 0.05 prints as 5.00%.
  rows.field(leftLabel, text(General::yield), leftValue, fixed(r.yearlyYield * 100, 9, 2, "%"));
  rows.row(900);
  rows.field(leftLabel, text(Warrant::interest), leftValue, fixed(optionInterestPerYear(r), 9, 2));
  rows.field(rightLabel, text(Warrant::lossInValue), rightValue, fixed(r.lossPerYear, 9, 2));
  printRule(rows, 950);

  // The what-if settings, when the table comes from a what-if calculation.
  const bool whatIf = r.volatilityGiven;
  // Height of the table's heading. The what-if block moves it down by 200, and everything below is
  // placed relative to it.
  int y0 = 1100;
  if (whatIf) {
    rows.row(1000);
    rows.label(leftLabel, text(General::whatIfCalculations));
    rows.row(1060);
    rows.field(leftLabel, text(General::shorteningInWeeksLabel), 1400, fixed(r.whatIfWeeks, 6, 0));
    rows.row(1120);
    rows.field(leftLabel, text(General::option), 1400, fixed(r.whatIfVolatility, 6, 0, "%", 3));
    rows.row(1180);
    rows.field(leftLabel, text(General::marketRate), 1400, fixed(r.whatIfInterestRate, 8, 1, "%"));
    y0 = 1300;
  }

  // The table, highest price first.
  rows.row(y0, RowKind::tableHeader);
  rows.label(priceColumn, text(Warrant::underlying));
  rows.label(valueColumn, text(Warrant::warrant));
  rows.label(netColumn, text(Warrant::net));
  rows.label(deltaColumn, text(Warrant::delta));
  printRule(rows, y0 + 50);
  const int t = firstPrintedRow(r);
  int y = y0 + 110;
  // With y0 = 1100 the first row lies at 1210 and the last at 2410; y then leaves the loop at
  // 2470, where the basis lines continue from it.
  for (int i = t; i > t - tableRows; --i, y += rowPitch) {
    // The table holds tenths, so an entry of 125 is a value of 12.5.
    const double value = r.valueTable[i] / 10.0;
    rows.row(y, RowKind::tableRow);
    rows.figure(priceColumn, fixed(static_cast<double>(i) * step, 5, 0));
    rows.figure(valueColumn, fixed(value, 7, 2));
    rows.figure(netColumn, fixed(optionNetResult(r, value), 7, 2));
    // Row 0 and rows from rowCount upwards keep their delta column empty.
    if (i > 0 && i < r.rowCount) rows.figure(deltaColumn, fixed(optionRowDelta(r, i), 7, 2));
  }

  // The basis of the table.
  const double life = whatIf ? r.whatIfLife : r.remainingLife;
  // Chosen by the same flag as the life above, so the three basis lines describe one and the same
  // calculation.
  const double rate = whatIf ? r.whatIfInterestRate : r.interestRate;
  const double volatility = whatIf ? r.whatIfVolatility : r.impliedVolatility;
  rows.row(y + 30);
  rows.label(leftLabel, text(General::basisOfCalculation));
  rows.text(1000, {figure(life, 8, 3), words("  " + text(General::yearsRemainingLife))});
  rows.row(y + 90);
  rows.text(1000, {figure(rate, 6, 1, "%", 1), words("  " + text(General::marketInterestRate))});
  rows.row(y + 150);
  rows.text(1000, {figure(volatility, 4, 0, "%", 3), words("  " + text(General::optionColumn))});
  return rows;
}

PrintRows warrantPrintRows(const AppState& s) {
  // The remainder keeps the index within the three slots.
  return warrantRows(s.optionSlots[s.currentOptionSlot % 3], printWords(s));
}

std::string warrantJobName(const AppState& s) {
  return securityJobName(s.optionSlots[s.currentOptionSlot % 3].securityName, "Option ", s.currentOptionSlot);
}

}  // namespace qv
