#include "combinations/combination_printout.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "app/date_dialog.h"
#include "app/printout_lines.h"
#include "common/saturate.h"
#include "options/option_type_text.h"
#include "ui/figures.h"

namespace qv {

namespace {

// Columns of the page (300 dpi dots).
constexpr int countColumn = 200, detailColumn = 900, rightColumn = 1800, dividendColumn = 2100;
constexpr int accountAmountColumn = 410, totalColumn = 408;
constexpr int whatIfValueColumn = 1400;
constexpr int priceColumn = 200, valueColumn = 600, netColumn = 1000;
constexpr int tableRows = 31, rowPitch = 60;
// The block below the table: labels at 200, break-evens two to a line and the extremes'
// amounts in the width of the net column, the extremes' prices.
constexpr int breakevenColumns[2] = {900, 1650};
constexpr int extremeNetColumn = 900, extremePriceColumn = 1650;

// The three rules: across the page, under a position block, over the table.
void longLine(PrintJob& page, int y) { page.text(countColumn, y, std::string(133, '-')); }
void blockLine(PrintJob& page, int y) { page.text(countColumn, y, std::string(134, '-')); }
void tableLine(PrintJob& page, int y) { page.text(countColumn, y, std::string(120, '-')); }

// Units held and the position's cash flow: "n/c".
std::string positionLine(double units, double cash) {
  return fittedFixed(units, 6, 0) + "/" + fittedFixed(cash, 10, 0);
}

// From y on: a rule, the break-evens of the last valuation two to a line (a stretch of
// zero rows as "from to to", "and more" after the last when more were found) or "none",
// then the largest profit and the largest loss with the price that first reaches them;
// one that the top row reaches is marked open-ended ("or more ... and above").
void printBreakevens(const AppState& s, PrintJob& page, int y) {
  const CombinationBreakevens& b = s.combinationView.breakevens;
  using enum Combination;
  // The block stays whole: a rule, the break-even lines and the two extremes.
  const int entries = static_cast<int>(b.count) + (b.more ? 1 : 0);
  y = keepOnPage(page, y, 60 * (3 + std::max(1, (entries + 1) / 2)));
  auto text = [&](Combination i) -> const std::string& { return s.text(i); };
  tableLine(page, y);
  y += 60;
  page.text(countColumn, y, text(breakEven));
  if (b.count == 0) page.text(breakevenColumns[0], y, text(none));
  int cell = 0;
  auto next = [&](const std::string& entry) {
    if (cell == 2) {
      cell = 0;
      y += 60;
    }
    page.text(breakevenColumns[cell++], y, entry);
  };
  for (const BreakevenSpan& span : std::span(b.spans).first(b.count))
    next(span.to == span.from ? fittedFixed(span.from, 11, 1)
                              : fittedFixed(span.from, 11, 1) + " " + text(to) + " " + bareFixed(span.to, 1));
  if (b.more) next(text(andMore));

  const auto extreme = [&](Combination label, const CombinationExtreme& e, Combination beyond) {
    y += 60;
    page.text(countColumn, y, text(label));
    if (!e.exists) {
      page.text(extremeNetColumn, y, text(none));
      return;
    }
    std::string net = fittedFixed(e.net, 11, 1), price = text(at) + " " + bareFixed(e.price, 1);
    if (e.openEnded) {
      net += " " + text(beyond);
      price += " " + text(andAbove);
    }
    page.text(extremeNetColumn, y, net);
    page.text(extremePriceColumn, y, price);
  };
  extreme(largestProfit, b.profit, orMore);
  extreme(largestLoss, b.loss, orWorse);
}

}  // namespace

int firstPrintedCombinationRow(const AppState& s) {
  const int step = std::max<int>(s.combination.priceStep, 1);
  const int k = saturateCast<std::int32_t>(s.optionSlots[0].underlyingPrice) / step + 15;
  return std::max(std::min(k, kCombinationRows - 1), 30);
}

void printCombination(AppState& s, PrintJob& page) {
  const CombinationRecord& c = s.combination;
  const bool actual = s.finalOrActual == Valuation::actual;
  auto put = [&](int x, int y, const std::string& text) { page.text(x, y, text); };
  auto text = [&](TextId id) -> const std::string& { return s.text(id); };
  auto maturity = [&](int day, int month, int year) {
    return text(Combination::maturity) + printedDate(s, day, month, year);
  };

  // Heading.
  put(countColumn, 100, text(Combination::numberOrAmount));
  put(1200, 100, text(actual ? Combination::actualCombination : Combination::finalCombination) + "  " +
                     dateText(DateTime{s.todayYear, s.todayMonth, s.todayDay}));
  longLine(page, 150);

  // Shares, always.
  const OptionRecord& first = s.optionSlots[0];
  put(countColumn, 200, positionLine(c.shareCount, c.shareCash));
  put(detailColumn, 200, text(Warrant::underlying) + fittedFixed(first.underlyingPrice, 7, 1));
  put(rightColumn, 200, text(Warrant::dividend));
  put(dividendColumn, 200, fittedFixed(first.dividend, 7, 2));
  longLine(page, 250);
  int y = 300;

  // Options held.
  for (int j = 0; j < 3; ++j) {
    if (!c.positionInUse[j] || c.optionCount[j] == 0) continue;
    const OptionRecord& o = s.optionSlots[j];
    put(countColumn, y, positionLine(c.optionCount[j], c.optionCash[j]));
    put(detailColumn, y,
        text(optionTypeText(o.optionType)) + ":" + o.securityName + fittedFixed(o.warrantPrice, 7, 1));
    put(rightColumn, y, maturity(o.maturityDay, o.maturityMonth, o.maturityYear));
    put(detailColumn, y + 60,
        text(Combination::strike) + fittedFixed(o.strikePrice, 7, 1) + " -" + fittedFixed(o.assetsPerWarrant, 6, 2));
    put(rightColumn, y + 60, text(General::option) + fittedFixed(o.impliedVolatility, 9, 0) + " %");
    blockLine(page, y + 110);
    y += 160;
  }

  // Futures, bonds and the account take part in the Actual combination only.
  if (actual) {
    for (int k = 0; k < 2; ++k) {
      if (!c.positionInUse[3 + k] || c.futureCount[k] == 0) continue;
      const FutureRecord& f = s.futureSlots[k];
      put(countColumn, y, positionLine(c.futureCount[k], c.futureCash[k]));
      put(detailColumn, y, "Future:" + f.securityName + fittedFixed(f.futurePrice, 7, 1));
      put(rightColumn, y, maturity(f.maturityDay, f.maturityMonth, f.maturityYear));
      blockLine(page, y + 50);
      y += 100;
    }
    for (int b = 0; b < 2; ++b) {
      if (!c.positionInUse[5 + b] || c.bondAmount[b] < 1) continue;
      const BondRecord& bond = s.bondSlots[b];
      put(countColumn, y, positionLine(c.bondAmount[b], c.bondCash[b]));
      put(detailColumn, y,
          s.text(Bond::bond) + ": " + bond.securityName + fittedFixed(bond.bondPrice, 10, 2));
      put(rightColumn, y, maturity(bond.maturityDay, bond.maturityMonth, bond.maturityYear));
      longLine(page, y + 50);
      y += 100;
    }
    if (c.accountAmount != 0) {
      put(accountAmountColumn, y, fittedFixed(c.accountAmount, 10, 0));
      put(detailColumn, y, text(Combination::account));
      put(rightColumn, y, text(General::interest) + fittedFixed(c.accountRatePercent, 7, 1) + " %");
      longLine(page, y + 50);
      y += 100;
    }
  }

  // Total.
  put(totalColumn, y, fittedFixed(c.totalCashInvestment, 12, 1));
  put(detailColumn, y, text(Combination::totalCashInvestment));
  y += 50;

  // The what-if settings behind the table.
  if (c.whatIfComputed) {
    longLine(page, y + 50);
    put(countColumn, y + 100, text(General::whatIfCalculations) + "  " + text(Combination::expectedRelativeChange));
    put(countColumn, y + 160, text(General::option));
    put(whatIfValueColumn, y + 160, fittedFixed(c.whatIfVolatilityChange, 5, 0) + " %");
    put(countColumn, y + 220, text(General::marketRate));
    put(whatIfValueColumn, y + 220, fittedFixed(c.whatIfRateChange, 7, 1) + " %");
    put(countColumn, y + 280, text(General::shorteningInWeeksLabel) + ":");
    put(whatIfValueColumn, y + 280, fittedFixed(c.whatIfWeeks, 5, 0));
    y += 350;
  }

  // The value table, highest price first, around today's price of the underlying.
  put(countColumn, y + 50, text(Combination::tableHeader));
  tableLine(page, y + 100);
  y += 150;
  const int step = std::max<int>(c.priceStep, 1);
  const int k = firstPrintedCombinationRow(s);
  for (int n = 0; n < tableRows; ++n, y += rowPitch) {
    y = keepOnPage(page, y, rowPitch);
    const int i = std::max(k - n, 1);
    const double value = c.combinationValues[static_cast<std::size_t>(i)];
    put(priceColumn, y, fittedFixed(static_cast<double>(i) * step, 6, 1));
    put(valueColumn, y, fittedFixed(value, 10, 1));
    put(netColumn, y, fittedFixed(value + c.costBasis, 11, 1));
  }

  // Break-evens and extremes, once the combination was valued.
  if (s.combinationView.breakevens.computed) printBreakevens(s, page, y);
}

std::string combinationJobName(const AppState& s) { return s.printJobName; }

}  // namespace qv
