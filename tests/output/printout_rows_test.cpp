// The four printouts and their clipboard texts over many random records in all three
// languages: every line of the clipboard text starts with its label or is a table row of
// figures only, and the table rows hold the figures the page prints. With
// QV_PRINTOUT_DUMP set to a file, every printed text and clipboard text goes there as
// well, to compare the output of two builds line for line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/catalogue.h"
#include "app/clipboard_text.h"
#include "support/scripted_app.h"

namespace qv {
namespace {

class Draws {
 public:
  explicit Draws(unsigned seed) : random_(seed) {}

  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool chance(int percent) { return between(0, 99) < percent; }

  // A figure of any size a record may hold: 0, whole, a few decimals, negative, wide.
  double figure(int maxDigits = 8) {
    switch (between(0, 5)) {
      case 0: return 0;
      case 1: return between(0, 2000);
      case 2: return between(-999, 999) / 100.0;
      default: {
        const double scale = std::pow(10.0, between(0, maxDigits));
        const double v = std::uniform_real_distribution<double>(0, scale)(random_);
        return chance(30) ? -v : v;
      }
    }
  }

  // A security name as a user may type it: letters, digits, blanks (also two in a row)
  // and the signs the page reading looks at.
  std::string name() {
    static const std::string alphabet = "ACMEdax 0123456789 -%./";
    std::string out(static_cast<std::size_t>(between(0, 8)), ' ');
    for (char& c : out) c = alphabet[static_cast<std::size_t>(between(0, alphabet.size() - 1))];
    return out;
  }

  std::int16_t small(int low, int high) { return static_cast<std::int16_t>(between(low, high)); }

 private:
  std::mt19937 random_;
};

void fillDate(Draws& d, std::int16_t& day, std::int16_t& month, std::int16_t& year) {
  day = d.small(1, 31);
  month = d.chance(5) ? d.small(-1, 14) : d.small(1, 12);
  year = d.small(2026, 2060);
}

void fillOption(Draws& d, OptionRecord& r) {
  r.securityName = d.name();
  r.optionType = static_cast<OptionType>(d.between(0, 3));
  r.interestRate = d.between(1, 990) / 10.0;
  r.whatIfInterestRate = d.between(1, 990) / 10.0;
  r.underlyingPrice = d.between(1, 10000);
  r.warrantPrice = d.chance(10) ? 99999.9 : d.between(1, 999999) / 10.0;
  r.strikePrice = d.chance(10) ? 99999.9 : d.between(10, 999999) / 10.0;
  r.assetsPerWarrant = d.between(1, 9999900) / 100.0;
  r.dividend = d.between(0, 999900) / 100.0;
  fillDate(d, r.maturityDay, r.maturityMonth, r.maturityYear);
  r.volatilityGiven = d.chance(50);
  r.expensesPercent = d.chance(50) ? 0 : d.between(0, 500) / 10.0;
  r.expensesFixed = d.chance(50) ? 0 : d.small(0, 32000);
  r.expensesMinimum = d.chance(50) ? 0 : d.small(0, 32000);
  r.whatIfVolatility = d.between(0, 999);
  r.whatIfWeeks = d.small(0, 500);
  r.remainingLife = d.figure(2);
  r.rowCount = d.small(0, 1001);
  r.priceStep = static_cast<std::uint8_t>(d.chance(50) ? 10 : d.between(0, 20));
  for (std::int32_t& v : r.valueTable) v = d.between(-100000, 10000000);
  r.impliedVolatility = d.between(-5, 999);
  r.vega = d.figure();
  r.theta = d.figure();
  r.intrinsicLessPrice = d.figure();
  r.lossPerYear = d.figure();
  r.yearlyAmount = d.figure();
  r.yearlyYield = d.figure(3);
  r.whatIfLife = d.figure(2);
  r.expenses = d.figure(4);
  r.delta = d.figure(2);
}

void fillFuture(Draws& d, FutureRecord& r) {
  r.securityName = d.name();
  r.spotPrice = d.chance(5) ? d.figure() : d.between(0, 100000) / 10.0;
  r.futurePrice = d.figure();
  r.discountPercent = d.small(-99, 99);
  r.futureComputeMode = d.chance(50) ? FutureCompute::fairValue : FutureCompute::interest;
  r.interestRate = d.figure(1) / 10;
  r.whatIfInterestRate = d.figure(1) / 10;
  fillDate(d, r.maturityDay, r.maturityMonth, r.maturityYear);
  r.remainingLife = d.figure(2);
  r.whatIfWeeks = d.small(0, 2000);
  r.expensesPercent = d.chance(50) ? 0 : d.between(0, 500) / 10.0;
  r.expensesFixed = d.chance(50) ? 0 : d.small(0, 32000);
  r.expensesMinimum = d.chance(50) ? 0 : d.small(0, 32000);
  r.expenses = d.figure(3);
  r.shortenedLife = d.chance(50);
  r.futureSpotStep = static_cast<std::uint8_t>(d.chance(50) ? 10 : d.between(0, 20));
  for (std::int32_t& v : r.valueTable) v = d.between(-1000000, 100000000);
}

void fillBond(Draws& d, BondRecord& r) {
  r.securityName = d.name();
  r.redemption = d.figure(5);
  r.couponPerYear = d.figure(3);
  r.bondComputeMode = d.chance(50) ? BondCompute::fairValue : BondCompute::yield;
  r.marketRate = d.between(0, 3000) / 10000.0;
  r.bondPrice = d.figure(5);
  fillDate(d, r.maturityDay, r.maturityMonth, r.maturityYear);
  r.remainingLife = d.figure(2);
  r.lifeUsed = d.figure(2);
  r.shorteningMonths = d.small(0, 600);
  r.bondYield = d.chance(10) ? d.figure(1) : d.between(0, 3000) / 10000.0;
  r.shortenedLife = d.chance(50);
  for (std::int32_t& v : r.valueTable) v = d.between(0, 10000000);
}

void fillCombination(Draws& d, AppState& s) {
  CombinationRecord& c = s.combination;
  c.shareCount = d.between(0, 100000);
  for (std::int32_t& n : c.optionCount) n = d.chance(30) ? 0 : d.between(-10000, 10000);
  for (std::int32_t& n : c.futureCount) n = d.chance(30) ? 0 : d.between(-10000, 10000);
  for (std::int32_t& n : c.bondAmount) n = d.chance(30) ? 0 : d.between(0, 10000);
  c.accountAmount = d.chance(40) ? 0 : d.between(-10000000, 10000000);
  c.accountRatePercent = d.between(0, 900) / 10.0;
  c.whatIfVolatilityChange = d.small(-50, 50);
  c.whatIfRateChange = d.between(-300, 300) / 10.0;
  c.whatIfWeeks = d.small(0, 300);
  for (auto&& used : c.positionInUse) used = d.chance(70);
  c.shareCash = d.figure(9);
  for (double& v : c.optionCash) v = d.figure(9);
  for (double& v : c.futureCash) v = d.figure(9);
  for (double& v : c.bondCash) v = d.figure(9);
  c.totalCashInvestment = d.figure(10);
  c.costBasis = d.figure(9);
  for (double& v : c.combinationValues) v = d.figure(9);
  c.whatIfComputed = d.chance(50);
  c.priceStep = static_cast<std::uint8_t>(d.chance(50) ? 10 : d.between(0, 12));
  // The break-evens below the table come from its rows, once it was valued.
  c.valued = d.chance(80);
  s.finalOrActual = d.between(0, 1) ? Valuation::actual : Valuation::final;
}

// A text as printed at (x, y), later pages below the earlier ones.
struct Placed {
  int x = 0;
  int y = 0;
  std::string text;
};

std::vector<std::vector<std::string>> cellsOf(const std::string& text) {
  std::vector<std::vector<std::string>> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::istringstream cells(line);
    lines.emplace_back();
    for (std::string cell; std::getline(cells, cell, '\t');) lines.back().push_back(cell);
  }
  return lines;
}

// A figure with a decimal comma, no thousands; the value read with a point.
bool isFigure(const std::string& cell) {
  static const std::regex figure("-?[0-9]+(,[0-9]+)?");
  return std::regex_match(cell, figure);
}
double valueOf(std::string cell) {
  for (char& c : cell)
    if (c == ',') c = '.';
  return std::stod(cell);
}

// The lines of the text against the page: no line or cell empty; a line of figures only
// is the next table row of the page, its cells the row's printed figures (the page may
// drop decimals where the figure is too wide for its room, the text never does); every
// other line starts with a label. The table rows are all there.
void checkAgainstPage(const std::string& text, const PrintRows& rows) {
  std::vector<std::vector<std::string>> tableRows;
  for (const PrintRow& row : rows.rows()) {
    if (row.kind != RowKind::tableRow) continue;
    tableRows.emplace_back();
    for (const PrintField& f : row.fields)
      for (const PrintText& t : f.texts) tableRows.back().push_back(printedText(t));
  }
  std::size_t next = 0;
  for (const std::vector<std::string>& line : cellsOf(text)) {
    ASSERT_FALSE(line.empty()) << text;
    for (const std::string& cell : line) ASSERT_FALSE(cell.empty()) << text;
    if (!isFigure(line[0])) continue;
    ASSERT_LT(next, tableRows.size()) << "a line starts with a figure: " << line[0] << "\n" << text;
    const std::vector<std::string>& page = tableRows[next++];
    ASSERT_EQ(line.size(), page.size()) << text;
    for (std::size_t i = 0; i < line.size(); ++i) {
      ASSERT_TRUE(isFigure(line[i])) << line[i];
      const std::string shown = page[i].substr(page[i].find_first_not_of(' '));
      const std::size_t point = shown.find('.');
      const int decimals = point == std::string::npos ? 0 : static_cast<int>(shown.size() - point - 1);
      EXPECT_NEAR(valueOf(line[i]), std::stod(shown), 0.5 * std::pow(10.0, -decimals) + 1e-9) << shown;
    }
  }
  EXPECT_EQ(next, tableRows.size()) << text;
}

class PrintoutRows : public test::ScriptedAppTest {
 protected:
  void language(int n) {
    s->language = static_cast<Language>(n);
    loadLanguage(s->texts, s->language, s->versionStamp);
  }

  // A random state for the module: every slot and the combination drawn.
  void draw(Draws& d, Module module) {
    screenModule = module;
    for (OptionRecord& r : s->optionSlots) fillOption(d, r);
    for (FutureRecord& r : s->futureSlots) fillFuture(d, r);
    for (BondRecord& r : s->bondSlots) fillBond(d, r);
    fillCombination(d, *s);
    s->currentOptionSlot = static_cast<std::uint8_t>(d.between(0, 2));
    s->currentFutureSlot = static_cast<std::uint8_t>(d.between(0, 2));
    s->currentBondSlot = static_cast<std::uint8_t>(d.between(0, 2));
  }

  // The source's rows as the clipboard writes them, under a decimal comma.
  std::string copy() {
    platform.setDecimalPoint(",");
    return clipboardText(*s, test::printSourceOf(screenModule));
  }

  // The source's rows as the page shows them: the texts in the order printed, later pages
  // below the earlier ones.
  std::vector<Placed> printed() {
    class Recording final : public PrintJob {
     public:
      bool start(const std::string&, const PrinterFont&, int) override { return true; }
      void text(int x, int y, const std::string& utf8) override { texts.push_back({x, top + y, utf8}); }
      void newPage() override { top += pageHeightDots; }
      void endPage() override {}
      void endJob() override {}
      std::vector<Placed> texts;
      int top = 0;
    } job;
    putRows(job, test::printSourceOf(screenModule).rows(*s));
    return job.texts;
  }
};

// 200 random states of each module in each language; in the dump every printed text with
// its place and every clipboard text.
TEST_F(PrintoutRows, ClipboardLinesAgainstThePrintedPageOverRandomRecords) {
  const char* dumpPath = std::getenv("QV_PRINTOUT_DUMP");
  std::ofstream dump;
  if (dumpPath) dump.open(dumpPath);
  Draws d(20261216);
  for (const Module module : {Module::future, Module::bond, Module::warrant, Module::combination}) {
    for (int lang = 1; lang <= 3; ++lang) {
      language(lang);
      for (int round = 0; round < 200; ++round) {
        draw(d, module);
        const std::vector<Placed> page = printed();
        const std::string text = copy();
        SCOPED_TRACE("module " + std::to_string(static_cast<int>(module)) + ", language " +
                     std::to_string(lang) + ", round " + std::to_string(round));
        ASSERT_NO_FATAL_FAILURE(checkAgainstPage(text, test::printSourceOf(screenModule).rows(*s)));
        if (!dumpPath) continue;
        dump << "== module " << static_cast<int>(module) << " language " << lang << " round " << round << '\n';
        for (const Placed& t : page) dump << t.x << ',' << t.y << ':' << t.text << '\n';
        dump << "-- clipboard\n" << text;
      }
    }
  }
}

}  // namespace
}  // namespace qv
