// The text PRINT's clipboard choice puts beside the picture: how a page is read into
// lines of cells, and the worked example of each of the four modules copied in English
// and German (expected figures from the printout tests' hand-worked examples).
#include "output/clipboard_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bonds/bond_inputs.h"
#include "combinations/combination_view_fixture.h"
#include "futures/future_inputs.h"
#include "shell/catalogue.h"

namespace qv {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// How a page becomes lines: pairs of label and value one a line (the left pair before the
// right one), a value printed before its label after it, the label of a block on its own
// line, rules left out, table header and rows whole, "label: value" in one text cut in two,
// a units/cash pair, a date kept whole, a strike with its ratio; a block after the table.
TEST(PageText, LinesOfCells) {
  const std::vector<PagePlacement> page = {
      {1350, 100, "15.06.2026"},
      {200, 100, "Call: ACME"},
      {200, 150, std::string(139, '-')},
      {200, 200, "Underlying:"}, {700, 200, " 1000.0"}, {1350, 200, "Dividend:"}, {1900, 200, "    0.00"},
      {200, 260, "Maturity date:"}, {700, 260, "   15. Dec  2026"},
      {200, 320, "Expenses:"}, {500, 320, "  0.5 %"}, {850, 320, "Fixed:     10"},
      {200, 380, "    10/      -400"}, {900, 380, "Call:ACME   40.0"},
      {900, 440, "Strike: 1000.0 -  1.00"}, {1800, 440, "Option:        6 %"},
      {408, 500, "   -100400.0"}, {900, 500, "Total cash investment:"},
      {200, 560, "Underlying    Combination      Net"},
      {200, 610, std::string(120, '=')},
      {200, 660, "1150.0"}, {600, 660, "  116500.0"}, {1000, 660, "    15100.0"},
      {200, 720, " 850.0"}, {600, 720, "   85000.0"}, {1000, 720, "   -16400.0"},
      {200, 800, "Basis of calculation:"}, {1000, 800, "   0.500  Years remaining life"},
      {1000, 860, "   6   %  Option"},
      {200, 920, "Break-even:"}, {700, 920, "  1039.5"},
      {200, 980, "Tab\tin a name:"}, {700, 980, "  -3"},
      {200, 1040, "   "},
  };
  EXPECT_EQ(pageText(page),
            "Call: ACME\t15.06.2026\n"
            "Underlying:\t1000.0\n"
            "Dividend:\t0.00\n"
            "Maturity date:\t15. Dec 2026\n"
            "Expenses:\t0.5 %\n"
            "Fixed:\t10\n"
            "10\t-400\tCall:ACME\t40.0\n"
            "Strike:\t1000.0 - 1.00\n"
            "Option:\t6 %\n"
            "Total cash investment:\t-100400.0\n"
            "Underlying\tCombination\tNet\n"
            "1150.0\t116500.0\t15100.0\n"
            "850.0\t85000.0\t-16400.0\n"
            "Basis of calculation:\n"
            "Years remaining life\t0.500\n"
            "Option\t6 %\n"
            "Break-even:\t1039.5\n"
            "Tab in a name:\t-3\n");
  EXPECT_EQ(pageText({}), "");
}

// Texts made of the characters the rules look at, in any order: no empty line or cell,
// no tab or line break of the page's own inside a cell (run under the sanitizers too).
TEST(PageText, AnyTextGivesWholeCells) {
  const std::string alphabet = " -=%/.:#09aZ\t\n";
  std::mt19937 random(12345);
  for (int round = 0; round < 2000; ++round) {
    std::vector<PagePlacement> page;
    for (int i = 0; i < 6; ++i) {
      std::string text(random() % 12, ' ');
      for (char& c : text) c = alphabet[random() % alphabet.size()];
      page.push_back({static_cast<int>(random() % 3) * 500, static_cast<int>(random() % 3) * 60, text});
    }
    const std::string out = pageText(page);
    ASSERT_TRUE(out.empty() || out.back() == '\n');
    ASSERT_EQ(out.find("\n\n"), std::string::npos) << out;
    for (const std::string& line : linesOf(out)) {
      ASSERT_FALSE(line.empty());
      ASSERT_NE(line.front(), '\t') << line;
      ASSERT_NE(line.back(), '\t') << line;
      ASSERT_EQ(line.find("\t\t"), std::string::npos) << line;
    }
  }
}

// One module's worked example copied to the clipboard: the lines that must be there, the
// table's header and how many rows of its width follow it, one row in full.
struct Expected {
  std::vector<std::string> lines;
  std::string header;
  int rows;
  std::string row;
};

class ClipboardText : public test::CombinationView {
 protected:
  // PRINT, "Clipboard": the lines of the text put beside the picture.
  std::vector<std::string> copy() {
    platform.queueAnswer(2);
    printOrCopy(*s);
    EXPECT_EQ(platform.clipboardTexts().size(), platform.clipboardPictures().size());
    if (platform.clipboardTexts().empty()) return {};
    return linesOf(platform.clipboardTexts().back());
  }

  void german() {
    s->language = 2;
    loadLanguage(s->texts, 2, s->versionStamp);
  }

  static void check(const std::vector<std::string>& lines, const Expected& e, const char* what) {
    for (const std::string& line : e.lines)
      EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << what << ": no line " << line;
    const auto header = std::find(lines.begin(), lines.end(), e.header);
    ASSERT_NE(header, lines.end()) << what << ": no header " << e.header;
    const auto cells = std::count(e.header.begin(), e.header.end(), '\t');
    int rows = 0;
    for (auto it = header + 1; it != lines.end() && std::count(it->begin(), it->end(), '\t') == cells; ++it) ++rows;
    EXPECT_EQ(rows, e.rows) << what;
    EXPECT_NE(std::find(header + 1, lines.end(), e.row), lines.end()) << what << ": no row " << e.row;
    // Figures carry a decimal point and no separator of thousands, in every language.
    for (const std::string& line : lines) {
      std::istringstream in(line);
      for (std::string cell; std::getline(in, cell, '\t');) {
        EXPECT_FALSE(cell.empty()) << what << ": an empty cell in " << line;
        if (!cell.empty() && (std::isdigit(static_cast<unsigned char>(cell[0])) || cell[0] == '-')) {
          EXPECT_EQ(cell.find_first_of(",'"), std::string::npos) << what << ": " << cell;
        }
      }
    }
  }
};

// The worked call (S = K = 1000, W = 40, 7 %, six months): 21 rows, 1100 down to 900.
TEST_F(ClipboardText, WarrantInEnglishAndGerman) {
  s->activeModule = 1;
  option0().maturityMonth = 12;
  option0().securityName = "ACME";
  computeActualValues(*s);
  check(copy(),
        {{"Call: ACME\t15.06.2026", "Underlying:\t1000.0", "Dividend:\t0.00", "Interest rate:\t7.0 %",
          "Maturity date:\t15. Dec 2026", "Actual values:", "Life:\t0.500 Years", "Theta:\t-0.18",
          "Basis of calculation:", "Years remaining life\t0.500", "Option\t6 %"},
         "Underlying:\tWarrant:\tNet:\tDelta:", 21, "1000\t40.00\t0.00\t0.78"},
        "warrant");
  german();
  check(copy(), {{"Leitkurs:\t1000.0", "Marktzins:\t7.0 %", "Restlaufzeit:\t0.500 Jahre"},
                 "Leitkurs:\tOS-Kurs:\tOS-Netto:\tDelta:", 21, "1000\t40.00\t0.00\t0.78"},
        "warrant, German");
}

// Spot 1000 at 6 % for 0.500219 years, expenses max(5.15 + 10, 30) = 30: 26 rows, 1130 down
// to 880.
TEST_F(ClipboardText, FutureInEnglishAndGerman) {
  s->activeModule = 2;
  FutureRecord& f = s->futureSlots[s->currentFutureSlot];
  f.maturityMonth = 12;
  f.securityName = "DAX";
  f.expensesPercent = 0.5;
  f.expensesFixed = 10;
  f.expensesMinimum = 30;
  futureGo(*s);
  check(copy(),
        {{"Future: DAX\t15.06.2026", "Spot price:\t1000.0", "Expenses:\t0.5 %", "Fixed:\t10", "Minimum:\t30",
          "Fair Value:\t1029.6", "Marked interest rate\t6.0 %"},
         "Spot price\tFuture\tNet", 26, "1130\t1163.40\t103.82"},
        "future");
  german();
  check(copy(), {{"Fairer Wert:\t1029.6", "Spesen:\t0.5 %"}, "Leitkurs\tFuture\tF-Netto", 26,
                 "1000\t1029.60\t-29.98"},
        "future, German");
}

// Redemption 100, coupon 7, ten years at 7.25 %: 31 rows, 8.7 % down to 5.7 %.
TEST_F(ClipboardText, BondInEnglishAndGerman) {
  s->activeModule = 3;
  BondRecord& b = s->bondSlots[s->currentBondSlot];
  b.couponPerYear = 7;
  b.maturityYear = 2036;
  b.marketRate = 0.0725;
  b.securityName = "BUND36";
  bondActualGo(*s);
  check(copy(),
        {{"Bond: BUND36\t15.06.2026", "Redemption:\t100.0", "Interest rate:\t7.3 %", "Fair Value:\t98.26",
          "Life:\t10.000 Years", "Years remaining life\t10.000"},
         "Interest rate: %\tFair Value:\tVolatility\tDuration", 31, "7.2\t98.60\t7.00\t7.50"},
        "bond");
  german();
  check(copy(), {{"Fairer Wert:\t98.26"}, "Marktzins:%\tFairer Wert:\tVolatilität\tDuration", 31,
                 "5.7\t109.70\t7.23\t7.64"},
        "bond, German");
}

// The worked call with 100 shares and 10 calls under Actual: 31 rows, 1150 down to 850;
// at 1050 the net 5446 on a cost of 100400.
TEST_F(ClipboardText, CombinationInEnglishAndGerman) {
  workedExample();
  option0().securityName = "ACME";
  value(test::kActual);
  check(copy(),
        {{"Number/Amount", "Actual-Combination\t15.06.2026", "100\t-100000\tUnderlying:\t1000.0\tDividend:\t0.00",
          "10\t-400\tCall:ACME\t40.0\tMaturity:\t15. Dec 2026", "Strike:\t1000.0 - 1.00", "Option:\t6 %",
          "Total cash investment:\t-100400.0"},
         "Underlying\tCombination\tNet", 31, "1050.0\t105846.0\t5446.0"},
        "combination");
  german();
  check(copy(), {{"Anzahl/Betrag", "Totaler Einsatz an Eigenkapital:\t-100400.0"}, "Leitkurs\tKombination\tNetto",
                 31, "1000.0\t100400.0\t0.0"},
        "combination, German");
}

}  // namespace
}  // namespace qv
