#include "options/warrant_printout.h"

#include <algorithm>
#include <cstdint>

#include "app/printout_lines.h"
#include "common/saturate.h"
#include "engines/option_engine.h"
#include "options/option_type_text.h"
#include "ui/format.h"

namespace qv {

namespace {

// Columns of the page.
constexpr int leftLabel = printLeftLabel, leftValue = printLeftValue;
constexpr int rightLabel = printRightLabel, rightValue = printRightValue;
// The table's columns.
constexpr int priceColumn = 200, valueColumn = 700, netColumn = 1200, deltaColumn = 1700;
constexpr int tableRows = 21;
constexpr int rowPitch = 60;

}  // namespace

int firstPrintedRow(const OptionRecord& r) {
  const int step = std::max<int>(r.priceStep, 1);
  int t = saturateCast<std::int32_t>(r.underlyingPrice) / step + 10;
  t = std::min(t, 1000);
  if (r.rowCount >= 20) t = std::min<int>(t, r.rowCount);
  return std::max(t, 20);
}

void printWarrant(AppState& s, PrintJob& page) {
  const OptionRecord& r = s.optionSlots[s.currentOptionSlot % 3];
  auto text = [&](TextId id) -> const std::string& { return s.text(id); };
  auto put = [&](int x, int y, const std::string& text) { page.text(x, y, text); };

  const double S = r.underlyingPrice;
  const double W = r.warrantPrice;
  const double a = r.assetsPerWarrant;
  const int step = std::max<int>(r.priceStep, 1);

  printHeading(s, page, text(optionTypeText(r.optionType)), r.securityName);

  // Inputs.
  put(leftLabel, 200, text(Warrant::underlying));
  put(leftValue, 200, fittedFixed(S, 7, 1));
  put(rightLabel, 200, text(Warrant::dividend));
  put(rightValue, 200, fittedFixed(r.dividend, 8, 2));
  put(leftLabel, 260, text(Warrant::warrant));
  put(leftValue, 260, fittedFixed(W, 7, 1));
  put(rightLabel, 260, text(Warrant::strikePrice));
  put(rightValue, 260, fittedFixed(r.strikePrice, 7, 1));
  put(leftLabel, 320, text(Warrant::numberOfAssets));
  put(leftValue, 320, fittedFixed(a, 8, 2));
  put(rightLabel, 320, text(General::marketRate));
  put(rightValue, 320, fittedFixed(r.interestRate, 7, 1) + " %");
  put(leftLabel, 380, text(General::maturityDate));
  put(leftValue, 380, printedDate(s, r.maturityDay, r.maturityMonth, r.maturityYear));

  printExpenses(s, page, 440, r.expensesPercent, r.expensesFixed, r.expensesMinimum);

  // Actual values.
  printRule(page, 490);
  put(leftLabel, 540, text(Warrant::actualValues));
  put(leftLabel, 600, text(General::option));
  put(leftValue, 600, fittedFixed(r.impliedVolatility, 6, 0) + " %");
  put(rightLabel, 600, text(General::life));
  put(rightValue, 600, fittedFixed(r.remainingLife, 10, 3) + text(General::years));
  put(leftLabel, 660, text(Warrant::delta));
  put(leftValue, 660, fittedFixed(r.delta, 9, 2));
  put(rightLabel, 660, text(Warrant::vega));
  put(rightValue, 660, fittedFixed(r.vega, 9, 2));
  put(leftLabel, 720, text(Warrant::theta));
  put(leftValue, 720, fittedFixed(r.theta, 9, 2));
  put(rightLabel, 720, text(Warrant::gearing));
  put(rightValue, 720, fittedFixed(optionGearing(r), 9, 2));
  if (optionIsPut(r.optionType)) {
    put(leftLabel, 780, text(Warrant::putPremiumNotApplicable));
  } else {
    put(leftLabel, 780, text(Warrant::premium));
    put(leftValue, 780, fittedFixed(optionPremiumPercent(r), 9, 2) + " %");
    put(rightLabel, 780, text(Warrant::yearly));
    put(rightValue, 780, fittedFixed(optionPremiumPerYearPercent(r), 9, 2) + " %");
  }
  put(leftLabel, 840, text(General::yield));
  put(leftValue, 840, fittedFixed(r.yearlyYield * 100, 9, 2) + " %");
  put(leftLabel, 900, text(Warrant::interest));
  put(leftValue, 900, fittedFixed(optionInterestPerYear(r), 9, 2));
  put(rightLabel, 900, text(Warrant::lossInValue));
  put(rightValue, 900, fittedFixed(r.lossPerYear, 9, 2));
  printRule(page, 950);

  // The what-if settings, when the table comes from a what-if calculation.
  const bool whatIf = r.volatilityGiven;
  int y0 = 1100;
  if (whatIf) {
    put(leftLabel, 1000, text(General::whatIfCalculations));
    put(leftLabel, 1060, text(General::shorteningInWeeksLabel));
    put(1400, 1060, fittedFixed(r.whatIfWeeks, 6, 0));
    put(leftLabel, 1120, text(General::option));
    put(1400, 1120, fittedFixed(r.whatIfVolatility, 6, 0) + "   %");
    put(leftLabel, 1180, text(General::marketRate));
    put(1400, 1180, fittedFixed(r.whatIfInterestRate, 8, 1) + " %");
    y0 = 1300;
  }

  // The table, highest price first.
  put(priceColumn, y0, text(Warrant::underlying));
  put(valueColumn, y0, text(Warrant::warrant));
  put(netColumn, y0, text(Warrant::net));
  put(deltaColumn, y0, text(Warrant::delta));
  printRule(page, y0 + 50);
  const int t = firstPrintedRow(r);
  int y = y0 + 110;
  for (int i = t; i > t - tableRows; --i, y += rowPitch) {
    const double value = r.valueTable[i] / 10.0;
    put(priceColumn, y, fittedFixed(static_cast<double>(i) * step, 5, 0));
    put(valueColumn, y, fittedFixed(value, 7, 2));
    put(netColumn, y, fittedFixed(optionNetResult(r, value), 7, 2));
    if (i > 0 && i < r.rowCount) put(deltaColumn, y, fittedFixed(optionRowDelta(r, i), 7, 2));
  }

  // The basis of the table.
  put(leftLabel, y + 30, text(General::basisOfCalculation));
  const double life = whatIf ? r.whatIfLife : r.remainingLife;
  const double rate = whatIf ? r.whatIfInterestRate : r.interestRate;
  const double volatility = whatIf ? r.whatIfVolatility : r.impliedVolatility;
  put(1000, y + 30, fittedFixed(life, 8, 3) + "  " + text(General::yearsRemainingLife));
  put(1000, y + 90, fittedFixed(rate, 6, 1) + " %  " + text(General::marketInterestRate));
  put(1000, y + 150, fittedFixed(volatility, 4, 0) + "   %  " + text(General::optionColumn));
}

std::string warrantJobName(const AppState& s) {
  return securityJobName(s.optionSlots[s.currentOptionSlot % 3].securityName, "Option ", s.currentOptionSlot);
}

}  // namespace qv
