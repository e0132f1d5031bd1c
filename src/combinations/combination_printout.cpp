#include "combinations/combination_printout.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "app/date_dialog.h"
#include "app/printout_lines.h"
#include "combinations/combination_view.h"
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
void longLine(PrintRows& rows, int y) { rows.rule(countColumn, y, 133); }
void blockLine(PrintRows& rows, int y) { rows.rule(countColumn, y, 134); }
void tableLine(PrintRows& rows, int y) { rows.rule(countColumn, y, 120); }

// Units held and the position's cash flow: "n/c".
std::vector<PrintPiece> positionLine(double units, double cash) {
  return {figure(units, 6, 0), pageWords("/"), figure(cash, 10, 0)};
}

// From y on: a rule, the break-evens of the net column two to a line (a stretch of
// zero rows as "from to to", "and more" after the last when more were found) or "none",
// then the largest profit and the largest loss with the price that first reaches them;
// one that the top row reaches is marked open-ended ("or more ... and above").
void printBreakevens(PrintRows& rows, const PrintWords& text, const CombinationBreakevens& b, int y) {
  using enum Combination;
  // The block stays whole: a rule, the break-even lines and the two extremes.
  const int entries = static_cast<int>(b.count) + (b.more ? 1 : 0);
  y = rows.keepOnPage(y, 60 * (3 + std::max(1, (entries + 1) / 2)));
  tableLine(rows, y);
  y += 60;
  rows.row(y);
  rows.label(countColumn, text(breakEven));
  if (b.count == 0) rows.text(breakevenColumns[0], {cellWords(text(none))});
  int cell = 0;
  auto next = [&](std::vector<PrintPiece> entry) {
    if (cell == 2) {
      cell = 0;
      y += 60;
      rows.row(y);
    }
    rows.text(breakevenColumns[cell++], std::move(entry));
  };
  for (const BreakevenSpan& span : std::span(b.spans).first(b.count)) {
    if (span.to == span.from) {
      next({figure(span.from, 11, 1)});
    } else {
      next({figure(span.from, 11, 1), cellWords(" " + text(to) + " "), figure(span.to, 0, 1)});
    }
  }
  if (b.more) next({cellWords(text(andMore))});

  const auto extreme = [&](Combination label, const CombinationExtreme& e, Combination beyond) {
    y += 60;
    rows.row(y);
    rows.label(countColumn, text(label));
    if (!e.exists) {
      rows.text(extremeNetColumn, {cellWords(text(none))});
      return;
    }
    const std::string beyondText = e.openEnded ? " " + text(beyond) : "";
    const std::string aboveText = e.openEnded ? " " + text(andAbove) : "";
    rows.text(extremeNetColumn, {figure(e.net, 11, 1), cellWords(beyondText)});
    rows.text(extremePriceColumn, {words(text(at) + " "), figure(e.price, 0, 1), cellWords(aboveText)});
  };
  extreme(largestProfit, b.profit, orMore);
  extreme(largestLoss, b.loss, orWorse);
}

int firstRow(const CombinationRecord& c, const OptionRecord& first) {
  const int step = combinationPriceStep(c, first);
  const int k = saturateCast<std::int32_t>(first.underlyingPrice) / step + 15;
  return std::max(std::min(k, kCombinationRows - 1), 30);
}

}  // namespace

int firstPrintedCombinationRow(const AppState& s) { return firstRow(s.combination, s.optionSlots[0]); }

PrintRows combinationRows(const CombinationPrintInputs& in, const PrintWords& text) {
  PrintRows rows;
  const CombinationRecord& c = in.combination;
  const bool actual = in.actual;
  auto maturity = [&](int day, int month, int year) -> std::vector<PrintPiece> {
    return {words(text(Combination::maturity)), cellWords(printedDate(text, day, month, year))};
  };

  // Heading.
  rows.row(100);
  rows.label(countColumn, text(Combination::numberOrAmount));
  rows.text(1200, {words(text(actual ? Combination::actualCombination : Combination::finalCombination)),
                   pageWords("  "), cellWords(dateText(text.today))});
  longLine(rows, 150);

  // Shares, always.
  const OptionRecord& first = in.options[0];
  rows.row(200);
  rows.text(countColumn, positionLine(c.shareCount, c.shareCash));
  rows.alsoText(detailColumn, {words(text(Warrant::underlying)), figure(first.underlyingPrice, 7, 1)});
  rows.field(rightColumn, text(Warrant::dividend), dividendColumn, fixed(first.dividend, 7, 2));
  longLine(rows, 250);
  int y = 300;

  // Options held.
  for (int j = 0; j < 3; ++j) {
    if (!c.positionInUse[j] || c.optionCount[j] == 0) continue;
    const OptionRecord& o = in.options[j];
    rows.row(y);
    rows.text(countColumn, positionLine(c.optionCount[j], c.optionCash[j]));
    rows.alsoText(detailColumn, {words(text(optionTypeText(o.optionType)) + ":" + o.securityName),
                             figure(o.warrantPrice, 7, 1)});
    rows.text(rightColumn, maturity(o.maturityDay, o.maturityMonth, o.maturityYear));
    rows.row(y + 60);
    rows.text(detailColumn, {words(text(Combination::strike)), figure(o.strikePrice, 7, 1), pageWords(" -"),
                             figure(o.assetsPerWarrant, 6, 2)});
    rows.text(rightColumn, {words(text(General::option)), figure(o.impliedVolatility, 9, 0, "%", 1)});
    blockLine(rows, y + 110);
    y += 160;
  }

  // Futures, bonds and the account take part in the Actual combination only.
  if (actual) {
    for (int k = 0; k < 2; ++k) {
      if (!c.positionInUse[3 + k] || c.futureCount[k] == 0) continue;
      const FutureRecord& f = in.futures[k];
      rows.row(y);
      rows.text(countColumn, positionLine(c.futureCount[k], c.futureCash[k]));
      rows.alsoText(detailColumn, {words("Future:" + f.securityName), figure(f.futurePrice, 7, 1)});
      rows.text(rightColumn, maturity(f.maturityDay, f.maturityMonth, f.maturityYear));
      blockLine(rows, y + 50);
      y += 100;
    }
    for (int b = 0; b < 2; ++b) {
      if (!c.positionInUse[5 + b] || c.bondAmount[b] < 1) continue;
      const BondRecord& bond = in.bonds[b];
      rows.row(y);
      rows.text(countColumn, positionLine(c.bondAmount[b], c.bondCash[b]));
      rows.alsoText(detailColumn, {words(text(Bond::bond) + ": " + bond.securityName), figure(bond.bondPrice, 10, 2)});
      rows.text(rightColumn, maturity(bond.maturityDay, bond.maturityMonth, bond.maturityYear));
      longLine(rows, y + 50);
      y += 100;
    }
    if (c.accountAmount != 0) {
      rows.row(y);
      rows.field(detailColumn, text(Combination::account), accountAmountColumn, fixed(c.accountAmount, 10, 0));
      rows.text(rightColumn, {words(text(General::interest)), figure(c.accountRatePercent, 7, 1, "%", 1)});
      longLine(rows, y + 50);
      y += 100;
    }
  }

  // Total.
  rows.row(y);
  rows.field(detailColumn, text(Combination::totalCashInvestment), totalColumn, fixed(c.totalCashInvestment, 12, 1));
  y += 50;

  // The what-if settings behind the table.
  if (c.whatIfComputed) {
    longLine(rows, y + 50);
    rows.row(y + 100);
    rows.label(countColumn, text(General::whatIfCalculations) + "  " + text(Combination::expectedRelativeChange));
    rows.row(y + 160);
    rows.field(countColumn, text(General::option), whatIfValueColumn, fixed(c.whatIfVolatilityChange, 5, 0, "%"));
    rows.row(y + 220);
    rows.field(countColumn, text(General::marketRate), whatIfValueColumn, fixed(c.whatIfRateChange, 7, 1, "%"));
    rows.row(y + 280);
    rows.field(countColumn, text(General::shorteningInWeeksLabel) + ":", whatIfValueColumn,
               fixed(c.whatIfWeeks, 5, 0));
    y += 350;
  }

  // The value table, highest price first, around today's price of the underlying.
  rows.row(y + 50, RowKind::tableHeader);
  // The header names its three columns from characters 0, 14 and 31 in every language,
  // one blank apart at the least ("Cours direct. Combinaison"): each is a cell of its own.
  const std::string header = text(Combination::tableHeader);
  const auto part = [&](std::size_t from, std::size_t to) {
    return columnWords(from < header.size() ? header.substr(from, to - from) : std::string());
  };
  rows.text(countColumn, {part(0, 14), part(14, 31), part(31, std::string::npos)});
  tableLine(rows, y + 100);
  y += 150;
  const int step = combinationPriceStep(c, first);
  const int k = firstRow(c, first);
  for (int n = 0; n < tableRows; ++n, y += rowPitch) {
    y = rows.keepOnPage(y, rowPitch);
    const int i = std::max(k - n, 1);
    const double value = c.combinationValues[static_cast<std::size_t>(i)];
    rows.row(y, RowKind::tableRow);
    rows.figure(priceColumn, fixed(static_cast<double>(i) * step, 6, 1));
    rows.figure(valueColumn, fixed(value, 10, 1));
    rows.figure(netColumn, fixed(value + c.costBasis, 11, 1));
  }

  // Break-evens and extremes of the net column as the screen's table shows it, once the
  // combination was valued.
  const CombinationBreakevens breakevens = shownCombinationBreakevens(c, first);
  if (breakevens.computed) printBreakevens(rows, text, breakevens, y);
  return rows;
}

PrintRows combinationPrintRows(const AppState& s) {
  const CombinationPrintInputs in{s.combination, s.optionSlots, s.futureSlots, s.bondSlots,
                                  s.finalOrActual == Valuation::actual};
  return combinationRows(in, printWords(s));
}

std::string combinationJobName(const AppState& s) {
  return s.text(s.finalOrActual == Valuation::actual ? Combination::actualCombination : Combination::finalCombination);
}

}  // namespace qv
