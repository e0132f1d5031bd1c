#include "futures/future_printout.h"

#include <algorithm>
#include <string>

#include "app/printout_lines.h"
#include "common/saturate.h"
#include "engines/future_engine.h"
#include "futures/future_inputs.h"
#include "ui/figures.h"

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
  const int step = std::max<int>(r.futureSpotStep, 1);
  const int k = saturateCast<int>(r.spotPrice) / step + 13;
  return std::clamp(k, tableRows - 1, 1000);
}

void printFuture(AppState& s, PrintJob& page) {
  const FutureRecord& r = currentFuture(s);
  auto text = [&](TextId id) -> const std::string& { return s.text(id); };
  auto put = [&](int x, int y, const std::string& text) { page.text(x, y, text); };
  const bool fairValue = r.futureComputeMode != FutureCompute::interest;
  const bool shortened = r.shortenedLife;
  const int step = std::max<int>(r.futureSpotStep, 1);

  printHeading(s, page, text(Future::future), r.securityName);

  // Inputs.
  put(leftLabel, 200, text(General::spotPrice));
  put(leftValue, 200, fittedFixed(r.spotPrice, 7, 1));
  put(rightLabel, 200, text(Future::premiumDiscount));
  put(rightValue, 200, fittedFixed(r.discountPercent, 5, 0) + "   %");
  put(leftLabel, 260, text(General::maturityDate));
  put(leftValue, 260, printedDate(s, r.maturityDay, r.maturityMonth, r.maturityYear));
  if (fairValue) {
    put(rightLabel, 260, text(General::calculationRate));
    put(rightValue, 260, fittedFixed(r.interestRate * 100, 7, 1) + " %");
  } else {
    put(rightLabel, 260, text(Future::futurePrice));
    put(rightValue, 260, fittedFixed(r.futurePrice, 7, 1));
  }
  printExpenses(s, page, 320, r.expensesPercent, r.expensesFixed, r.expensesMinimum);
  printRule(page, 370);

  // Results.
  put(leftLabel, 420, s.text(Warrant::actualValues));
  if (fairValue) {
    put(rightLabel, 420, text(General::fairValue));
    put(rightValue, 420, fittedFixed(r.futurePrice, 7, 1));
  } else {
    put(rightLabel, 420, text(General::calculationRate));
    put(rightValue, 420, fittedFixed(r.interestRate * 100, 8, 2) + " %");
  }
  put(rightLabel, 480, text(General::life));
  put(rightValue, 480, fittedFixed(r.remainingLife, 9, 3) + text(General::years));
  printRule(page, 530);

  // The what-if settings, when the table comes from them.
  int y = 700;
  if (shortened) {
    put(leftLabel, 590, text(General::whatIfCalculations));
    put(leftLabel, 650, text(General::shorteningInWeeksLabel));
    put(1400, 650, fittedFixed(r.whatIfWeeks, 6, 0));
    put(leftLabel, 710, text(General::calculationRate));
    put(1400, 710, fittedFixed(r.whatIfInterestRate * 100, 8, 1) + " %");
    y = 850;
  }

  // The table, highest spot price first; the current one 13 rows down. Row 0 is the
  // spot price 0, where the future is worth 0.
  put(spotColumn, y, text(Future::spotPrice));
  put(valueColumn, y, text(Future::future));
  put(netColumn, y, text(Future::net));
  printRule(page, y + 50);
  y += 110;
  const int k = firstPrintedFutureRow(r);
  for (int i = k; i > k - tableRows; --i, y += rowPitch) {
    const double value = i > 0 ? r.valueTable[i] / 10.0 : 0.0;
    put(spotColumn, y, fittedFixed(static_cast<double>(i) * step, 5, 0));
    put(valueColumn, y, fittedFixed(value, 7, 2));
    put(netColumn, y, fittedFixed(futureNetResult(r, value), 7, 2));
  }

  // The basis of the table; a shortening beyond the life leaves no life, as in the table.
  const double life = shortened ? std::max(r.remainingLife - r.whatIfWeeks / 52.0, 0.0) : r.remainingLife;
  const double rate = shortened ? r.whatIfInterestRate : r.interestRate;
  put(leftLabel, y + 30, text(General::basisOfCalculation));
  put(1000, y + 30, fittedFixed(life, 8, 3) + "  " + text(General::yearsRemainingLife));
  put(1000, y + 90, fittedFixed(rate * 100, 6, 1) + " %  " + text(General::marketInterestRate));
}

std::string futureJobName(const AppState& s) {
  return securityJobName(s.futureSlots[s.currentFutureSlot % 3].securityName, "Future ", s.currentFutureSlot);
}

}  // namespace qv
