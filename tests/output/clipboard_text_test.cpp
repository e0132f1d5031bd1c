// The text PRINT's clipboard choice puts beside the picture: how printout rows become
// lines of cells a spreadsheet reads as numbers, and the whole text of each of the four
// modules' worked examples copied in English and German.
#include "app/clipboard_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/catalogue.h"
#include "bonds/bond_inputs.h"
#include "combinations/combination_view_fixture.h"
#include "futures/future_inputs.h"
#include "platform/qt_platform.h"

namespace qv {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The text with every "." made the given separator: the figures of table rows, which hold
// no other points.
std::string withPoint(std::string text, char point) {
  for (char& c : text)
    if (c == '.') c = point;
  return text;
}

// Rows as the printouts build them, one of each kind of field: a title with a date, a
// label with its figure, a unit that goes into the label (with and without a closing
// colon, and a label that names it already), a date, units over cash before a position's
// label, a strike with its ratio, a figure wider than its room, a label without a value,
// a table header written as one text and as labels, table rows, break-evens two to a
// printed line, "0.0 to 2000.0", an extreme "or more" and its price "and above", a value
// printed before its label, a name with a tab. The same rows under "." and ",".
PrintRows sampleRows() {
  PrintRows rows;
  rows.row(100);
  rows.field(200, "Call: ACME", 1350, "15.06.2026");
  rows.rule(200, 150, 139);
  rows.row(200);
  rows.field(200, "Underlying:", 700, fixed(1000, 7, 1));
  rows.field(1350, "Interest rate:", 1900, fixed(7, 7, 1, "%"));
  rows.row(260);
  rows.field(200, "Life:", 700, fixed(0.5, 10, 3, " Years", 0));
  rows.field(1350, "Premium/discount in %:", 1900, fixed(-3, 5, 0, "%", 3));
  rows.row(320);
  rows.field(200, "Maturity date:", 700, "   15. Dec  2026");
  rows.row(380);
  rows.text(200, {figure(-250, 6, 0), pageWords("/"), figure(10000, 10, 0)});
  rows.alsoText(900, {words("Call:AC\tME"), figure(40, 7, 1)});
  rows.text(1800, {words("Option"), figure(6, 9, 0, "%", 1)});
  rows.row(440);
  rows.text(900, {words("Strike:"), figure(1000, 7, 1), pageWords(" -"), figure(1, 6, 2)});
  rows.field(1800, "Gearing:", 2100, fixed(123456.789, 6, 2));
  rows.row(500);
  rows.label(200, "Actual values:");
  rows.row(560, RowKind::tableHeader);
  rows.text(200, {columnWords("Underlying    Combination      Net")});
  rows.row(620, RowKind::tableHeader);
  rows.label(200, "Underlying:");
  rows.label(700, "Warrant:");
  rows.row(680, RowKind::tableRow);
  rows.figure(200, fixed(1150, 6, 1));
  rows.figure(600, fixed(-16400.44, 10, 1));
  rows.row(740);
  rows.label(200, "Break-even:");
  rows.text(900, {figure(900, 11, 1)});
  rows.text(1650, {figure(0, 11, 1), cellWords(" to "), figure(2000, 0, 1)});
  rows.row(800);
  rows.text(900, {figure(1066.66, 11, 1)});
  rows.text(1650, {cellWords("and more")});
  rows.row(860);
  rows.label(200, "Largest profit:");
  rows.text(900, {figure(109600, 11, 1), cellWords(" or more")});
  rows.text(1650, {words("at "), figure(2000, 0, 1), cellWords(" and above")});
  rows.row(920);
  rows.label(200, "Basis of calculation:");
  rows.text(1000, {figure(7, 6, 1, "%", 1), words("  Marked interest rate")});
  return rows;
}

TEST(ClipboardLines, OneNumberACellEachLineFromItsLabel) {
  const std::string expected =
      "Call: ACME\t15.06.2026\n"
      "Underlying:\t1000.0\n"
      "Interest rate (%):\t7.0\n"
      "Life (Years):\t0.500\n"
      "Premium/discount in %:\t-3\n"
      "Maturity date:\t15. Dec 2026\n"
      "Call:AC ME\t-250\t10000\t40.0\n"
      "Option (%)\t6\n"
      "Strike:\t1000.0\t1.00\n"
      "Gearing:\t123456.79\n"
      "Actual values:\n"
      "Underlying\tCombination\tNet\n"
      "Underlying:\tWarrant:\n"
      "1150.0\t-16400.4\n"
      "Break-even:\t900.0\t0.0\tto\t2000.0\t1066.7\tand more\n"
      "Largest profit:\t109600.0\tor more\n"
      "at\t2000.0\tand above\n"
      "Basis of calculation:\n"
      "Marked interest rate (%)\t7.0\n";
  EXPECT_EQ(clipboardText(sampleRows(), "."), expected);
  // Under a comma only the figures change; the date and the words keep their points.
  std::string comma;
  for (const std::string& line : linesOf(expected)) {
    std::istringstream cells(line);
    std::string sep;
    for (std::string cell; std::getline(cells, cell, '\t'); sep = "\t")
      comma += sep + (std::regex_match(cell, std::regex("-?[0-9]+\\.[0-9]+")) ? withPoint(cell, ',') : cell);
    comma += '\n';
  }
  EXPECT_NE(comma, expected);
  EXPECT_EQ(clipboardText(sampleRows(), ","), comma);
  EXPECT_EQ(clipboardText(PrintRows{}, "."), "");
}

// Rows of random pieces, words of any role and figures of any size: no empty line or
// cell, no tab or line break of the words inside a cell (run under the sanitizers too).
TEST(ClipboardLines, AnyRowsGiveWholeCells) {
  const std::string alphabet = " -=%/.:#09aZ\t\n";
  std::mt19937 random(12345);
  const auto draw = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  for (int round = 0; round < 2000; ++round) {
    PrintRows rows;
    for (int r = 0; r < 4; ++r) {
      rows.row(r * 60, static_cast<RowKind>(draw(4)));
      for (int t = 0; t < 3; ++t) {
        std::vector<PrintPiece> pieces;
        for (int i = draw(4); i > 0; --i) {
          if (draw(3) == 0) {
            pieces.push_back(figure((static_cast<double>(random()) - 2e9) / 1e3, draw(12), draw(4),
                                    draw(2) ? "%" : std::string(draw(3), ' ')));
            continue;
          }
          std::string text(static_cast<std::size_t>(draw(12)), ' ');
          for (char& c : text) c = alphabet[random() % alphabet.size()];
          pieces.push_back({text, std::nullopt, static_cast<Copied>(draw(4))});
        }
        if (draw(2)) {
          rows.text(t * 500, std::move(pieces));
        } else {
          rows.alsoText(t * 500, std::move(pieces));
        }
      }
    }
    const std::string out = clipboardText(rows, draw(2) ? "," : ".");
    ASSERT_TRUE(out.empty() || out.back() == '\n');
    ASSERT_EQ(out.find("\n\n"), std::string::npos) << out;
    for (const std::string& line : linesOf(out)) {
      ASSERT_FALSE(line.empty());
      ASSERT_NE(line.front(), '\t') << line;
      ASSERT_NE(line.back(), '\t') << line;
      ASSERT_EQ(line.find("\t\t"), std::string::npos) << line;
      ASSERT_EQ(line.find('\r'), std::string::npos) << line;
      ASSERT_NE(line.front(), ' ') << line;
      ASSERT_EQ(line.find(" \t"), std::string::npos) << line;
    }
  }
}

class ClipboardText : public test::CombinationView {
 protected:
  // PRINT, "Clipboard": the text put beside the picture.
  std::string copy() {
    platform.queueAnswer(2);
    printOrCopy(*s, test::printSourceOf(screenModule));
    EXPECT_EQ(platform.clipboardTexts().size(), platform.clipboardPictures().size());
    return platform.clipboardTexts().empty() ? std::string() : platform.clipboardTexts().back();
  }

  void language(int n) {
    s->language = static_cast<Language>(n);
    loadLanguage(s->texts, s->language, s->versionStamp);
  }

  // The worked example of the warrant (0), future (1), bond (2) and combination (3)
  // screens, valued.
  void workedExample(int n) {
    const std::function<void()> setups[] = {
        [this] {
          screenModule = Module::warrant;
          option0().maturityMonth = 12;
          option0().securityName = "ACME";
          computeActualValues(*s);
        },
        [this] {
          screenModule = Module::future;
          FutureRecord& f = s->futureSlots[s->currentFutureSlot];
          f.maturityMonth = 12;
          f.securityName = "DAX";
          f.expensesPercent = 0.5;
          f.expensesFixed = 10;
          f.expensesMinimum = 30;
          futureGo(*s);
        },
        [this] {
          screenModule = Module::bond;
          BondRecord& b = s->bondSlots[s->currentBondSlot];
          b.couponPerYear = 7;
          b.maturityYear = 2036;
          b.marketRate = 0.0725;
          b.securityName = "BUND36";
          bondActualGo(*s);
        },
        [this] {
          writtenCalls();
          option0().securityName = "ACME";
          value(test::kFinal);
        },
    };
    setups[n]();
  }
};

// The table rows of each module's worked example, the same in every language:
// - warrant: the worked call (S = K = 1000, W = 40, 7 %, 182.58 days), 1100 down to 900;
//   python3 Black-Scholes with the exact normal distribution at 6.5 % (the middle of the
//   implied 6 %), b = 7 %, scaled so that the row at 1000 is 40: every value within 0.1
//   of these (the program reads N from its table 0.001 apart); delta (row + 10 - row - 10)
//   / 20.
// - future: spot x 1.06 ^ (182.58 / 365) to a tenth, net less the fair price 1029.576 and
//   the expenses max(5.15 + 10, 30) = 30; python3, 1130 down to 880, exact.
// - bond: 7 % coupon over 10 years, value 100 x (0.07 x a + 1 / q) at the grid rate,
//   cut to hundredths; "Vola" (value 0.5 % below - value 0.5 % above) / value x 100,
//   duration Vola x (1 + rate); python3, 8.7 % down to 5.7 %, exact.
// - written calls (100 shares, 250 of the worked calls written, at maturity): value
//   100 x price - 250 x max(0, price - 1000), net less 90000, by hand; 1150 down to 850.
const char* const kWarrantRows =
    "1100\t133.70\t93.70\t0.99\n"
    "1090\t123.80\t83.80\t0.99\n"
    "1080\t113.90\t73.90\t0.99\n"
    "1070\t104.00\t64.00\t0.98\n"
    "1060\t94.30\t54.30\t0.97\n"
    "1050\t84.60\t44.60\t0.96\n"
    "1040\t75.00\t35.00\t0.94\n"
    "1030\t65.70\t25.70\t0.92\n"
    "1020\t56.70\t16.70\t0.88\n"
    "1010\t48.10\t8.10\t0.83\n"
    "1000\t40.00\t0.00\t0.78\n"
    "990\t32.50\t-7.50\t0.71\n"
    "980\t25.80\t-14.20\t0.63\n"
    "970\t19.90\t-20.10\t0.55\n"
    "960\t14.90\t-25.10\t0.46\n"
    "950\t10.80\t-29.20\t0.37\n"
    "940\t7.50\t-32.50\t0.28\n"
    "930\t5.10\t-34.90\t0.21\n"
    "920\t3.30\t-36.70\t0.15\n"
    "910\t2.00\t-38.00\t0.10\n"
    "900\t1.20\t-38.80\t0.07\n";
const char* const kFutureRows =
    "1130\t1163.40\t103.82\n"
    "1120\t1153.10\t93.52\n"
    "1110\t1142.80\t83.22\n"
    "1100\t1132.50\t72.92\n"
    "1090\t1122.20\t62.62\n"
    "1080\t1111.90\t52.32\n"
    "1070\t1101.60\t42.02\n"
    "1060\t1091.40\t31.82\n"
    "1050\t1081.10\t21.52\n"
    "1040\t1070.80\t11.22\n"
    "1030\t1060.50\t0.92\n"
    "1020\t1050.20\t-9.38\n"
    "1010\t1039.90\t-19.68\n"
    "1000\t1029.60\t-29.98\n"
    "990\t1019.30\t-40.28\n"
    "980\t1009.00\t-50.58\n"
    "970\t998.70\t-60.88\n"
    "960\t988.40\t-71.18\n"
    "950\t978.10\t-81.48\n"
    "940\t967.80\t-91.78\n"
    "930\t957.50\t-102.08\n"
    "920\t947.20\t-112.38\n"
    "910\t936.90\t-122.68\n"
    "900\t926.60\t-132.98\n"
    "890\t916.30\t-143.28\n"
    "880\t906.00\t-153.58\n";
const char* const kBondRows =
    "8.7\t88.94\t6.77\t7.36\n"
    "8.6\t89.54\t6.78\t7.36\n"
    "8.5\t90.15\t6.79\t7.37\n"
    "8.4\t90.77\t6.81\t7.38\n"
    "8.3\t91.39\t6.83\t7.39\n"
    "8.2\t92.02\t6.84\t7.40\n"
    "8.1\t92.65\t6.86\t7.42\n"
    "8.0\t93.28\t6.87\t7.42\n"
    "7.9\t93.93\t6.89\t7.43\n"
    "7.8\t94.58\t6.90\t7.44\n"
    "7.7\t95.23\t6.91\t7.44\n"
    "7.6\t95.90\t6.93\t7.46\n"
    "7.5\t96.56\t6.96\t7.48\n"
    "7.4\t97.24\t6.96\t7.48\n"
    "7.3\t97.92\t6.98\t7.48\n"
    "7.2\t98.60\t7.00\t7.50\n"
    "7.1\t99.30\t7.01\t7.51\n"
    "7.0\t100.00\t7.03\t7.52\n"
    "6.9\t100.70\t7.04\t7.53\n"
    "6.8\t101.41\t7.05\t7.53\n"
    "6.7\t102.13\t7.08\t7.55\n"
    "6.6\t102.86\t7.09\t7.56\n"
    "6.5\t103.59\t7.10\t7.57\n"
    "6.4\t104.33\t7.12\t7.58\n"
    "6.3\t105.07\t7.14\t7.59\n"
    "6.2\t105.83\t7.15\t7.60\n"
    "6.1\t106.59\t7.17\t7.60\n"
    "6.0\t107.36\t7.18\t7.61\n"
    "5.9\t108.13\t7.20\t7.62\n"
    "5.8\t108.91\t7.22\t7.64\n"
    "5.7\t109.70\t7.23\t7.64\n";
const char* const kWrittenCallsRows =
    "1150.0\t77500.0\t-12500.0\n"
    "1140.0\t79000.0\t-11000.0\n"
    "1130.0\t80500.0\t-9500.0\n"
    "1120.0\t82000.0\t-8000.0\n"
    "1110.0\t83500.0\t-6500.0\n"
    "1100.0\t85000.0\t-5000.0\n"
    "1090.0\t86500.0\t-3500.0\n"
    "1080.0\t88000.0\t-2000.0\n"
    "1070.0\t89500.0\t-500.0\n"
    "1060.0\t91000.0\t1000.0\n"
    "1050.0\t92500.0\t2500.0\n"
    "1040.0\t94000.0\t4000.0\n"
    "1030.0\t95500.0\t5500.0\n"
    "1020.0\t97000.0\t7000.0\n"
    "1010.0\t98500.0\t8500.0\n"
    "1000.0\t100000.0\t10000.0\n"
    "990.0\t99000.0\t9000.0\n"
    "980.0\t98000.0\t8000.0\n"
    "970.0\t97000.0\t7000.0\n"
    "960.0\t96000.0\t6000.0\n"
    "950.0\t95000.0\t5000.0\n"
    "940.0\t94000.0\t4000.0\n"
    "930.0\t93000.0\t3000.0\n"
    "920.0\t92000.0\t2000.0\n"
    "910.0\t91000.0\t1000.0\n"
    "900.0\t90000.0\t0.0\n"
    "890.0\t89000.0\t-1000.0\n"
    "880.0\t88000.0\t-2000.0\n"
    "870.0\t87000.0\t-3000.0\n"
    "860.0\t86000.0\t-4000.0\n"
    "850.0\t85000.0\t-5000.0\n";

// PRINT, "Clipboard" on each module's worked example: the whole text, line for line, in
// English and German. Under the table the combination's block: break-evens 900 and
// 1060 + 10 x 1000 / 1500 = 1066.7 (the net 1000 at 1060, -500 at 1070), the largest
// profit 10000 at the strike, the loss open-ended at the top row 2000 (200000 - 250000
// - 90000).
TEST_F(ClipboardText, WholeTextOfEachWorkedExampleInEnglishAndGerman) {
  struct Case {
    const char* what;
    int language;
    int setup;
    std::string text;
  };
  const Case cases[] = {
      {"warrant", 1, 0,
       std::string(
           "Call: ACME\t15.06.2026\n"
           "Underlying:\t1000.0\n"
           "Dividend:\t0.00\n"
           "Warrant:\t40.0\n"
           "Strike price:\t1000.0\n"
           "No. of Assets:\t1.00\n"
           "Interest rate (%):\t7.0\n"
           "Maturity date:\t15. Dec 2026\n"
           "Actual values:\n"
           "Option (%):\t6\n"
           "Life (Years):\t0.500\n"
           "Delta:\t0.78\n"
           "Vega:\t2.12\n"
           "Theta:\t-0.18\n"
           "Gearing:\t25.00\n"
           "Premium (%):\t4.00\n"
           "Yearly (%):\t8.00\n"
           "Yield (%):\t-1.28\n"
           "Interest:\t67.20\n"
           "Loss in value:\t-79.96\n"
           "Underlying:\tWarrant:\tNet:\tDelta:\n") +
           kWarrantRows +
           "Basis of calculation:\n"
           "Years remaining life\t0.500\n"
           "Marked interest rate (%)\t7.0\n"
           "Option (%)\t6\n"},
      {"warrant", 2, 0,
       std::string(
           "Call: ACME\t15.06.2026\n"
           "Leitkurs:\t1000,0\n"
           "Dividende:\t0,00\n"
           "OS-Kurs:\t40,0\n"
           "Bezugskurs:\t1000,0\n"
           "Stueckzahl:\t1,00\n"
           "Marktzins (%):\t7,0\n"
           "Ablaufdatum:\t15. Dec 2026\n"
           "Gemessene Echt-Werte:\n"
           "OPN (%):\t6\n"
           "Restlaufzeit (Jahre):\t0,500\n"
           "Delta:\t0,78\n"
           "Vega:\t2,12\n"
           "Theta:\t-0,18\n"
           "Hebel:\t25,00\n"
           "Agio (%):\t4,00\n"
           "Jaehrlich (%):\t8,00\n"
           "Rendite (%):\t-1,28\n"
           "Zinsgewinn:\t67,20\n"
           "Wertverlust:\t-79,96\n"
           "Leitkurs:\tOS-Kurs:\tOS-Netto:\tDelta:\n") +
           withPoint(kWarrantRows, ',') +
           "Rechenbasis:\n"
           "Jahre Restlaufzeit\t0,500\n"
           "Marktzins (%)\t7,0\n"
           "OPN-Wert (%)\t6\n"},
      {"future", 1, 1,
       std::string(
           "Future: DAX\t15.06.2026\n"
           "Spot price:\t1000.0\n"
           "Premium/discount in %:\t0\n"
           "Maturity date:\t15. Dec 2026\n"
           "Interest (%):\t6.0\n"
           "Expenses (%):\t0.5\n"
           "Fixed:\t10\n"
           "Minimum:\t30\n"
           "Actual values:\n"
           "Fair Value:\t1029.6\n"
           "Life (Years):\t0.500\n"
           "Spot price\tFuture\tNet\n") +
           kFutureRows +
           "Basis of calculation:\n"
           "Years remaining life\t0.500\n"
           "Marked interest rate (%)\t6.0\n"},
      {"future", 2, 1,
       std::string(
           "Future: DAX\t15.06.2026\n"
           "Leitkurs:\t1000,0\n"
           "Vorabzug in Prozent (%):\t0\n"
           "Ablaufdatum:\t15. Dec 2026\n"
           "Rechenzins (%):\t6,0\n"
           "Spesen (%):\t0,5\n"
           "Fix:\t10\n"
           "Mindest:\t30\n"
           "Gemessene Echt-Werte:\n"
           "Fairer Wert:\t1029,6\n"
           "Restlaufzeit (Jahre):\t0,500\n"
           "Leitkurs\tFuture\tF-Netto\n") +
           withPoint(kFutureRows, ',') +
           "Rechenbasis:\n"
           "Jahre Restlaufzeit\t0,500\n"
           "Marktzins (%)\t6,0\n"},
      {"bond", 1, 2,
       std::string(
           "Bond: BUND36\t15.06.2026\n"
           "Redemption:\t100.0\n"
           "Coupon per year:\t7.00\n"
           "Maturity date:\t15. Jun 2036\n"
           "Interest rate (%):\t7.3\n"
           "Actual values:\n"
           "Fair Value:\t98.26\n"
           "Life (Years):\t10.000\n"
           "Interest rate: %\tFair Value:\tVolatility\tDuration\n") +
           kBondRows +
           "Basis of calculation:\n"
           "Years remaining life\t10.000\n"},
      {"bond", 2, 2,
       std::string(
           "Anleihe: BUND36\t15.06.2026\n"
           "Endwert:\t100,0\n"
           "Jahres-Zinszahlung:\t7,00\n"
           "Ablaufdatum:\t15. Jun 2036\n"
           "Marktzins (%):\t7,3\n"
           "Gemessene Echt-Werte:\n"
           "Fairer Wert:\t98,26\n"
           "Restlaufzeit (Jahre):\t10,000\n"
           "Marktzins:%\tFairer Wert:\tVolatilit\xC3\xA4" "t\tDuration\n") +
           withPoint(kBondRows, ',') +
           "Rechenbasis:\n"
           "Jahre Restlaufzeit\t10,000\n"},
      {"written calls", 1, 3,
       std::string(
           "Number/Amount\n"
           "Final-Combination\t15.06.2026\n"
           "Underlying:\t100\t-100000\t1000.0\n"
           "Dividend:\t0.00\n"
           "Call:ACME\t-250\t10000\t40.0\n"
           "Maturity:\t15. Dec 2026\n"
           "Strike:\t1000.0\t1.00\n"
           "Option (%):\t6\n"
           "Total cash investment:\t-90000.0\n"
           "Underlying\tCombination\tNet\n") +
           kWrittenCallsRows +
           "Break-even:\t900.0\t1066.7\n"
           "Largest profit:\t10000.0\n"
           "at\t1000.0\n"
           "Largest loss:\t-140000.0\tor worse\n"
           "at\t2000.0\tand above\n"},
      {"written calls", 2, 3,
       std::string(
           "Anzahl/Betrag\n"
           "Final-Combination\t15.06.2026\n"
           "Leitkurs:\t100\t-100000\t1000,0\n"
           "Dividende:\t0,00\n"
           "Call:ACME\t-250\t10000\t40,0\n"
           "Ablauf:\t15. Dec 2026\n"
           "Bezugskurs:\t1000,0\t1,00\n"
           "OPN (%):\t6\n"
           "Totaler Einsatz an Eigenkapital:\t-90000,0\n"
           "Leitkurs\tKombination\tNetto\n") +
           withPoint(kWrittenCallsRows, ',') +
           "Gewinnschwelle:\t900,0\t1066,7\n"
           "Gr\xC3\xB6" "\xC3\x9F" "ter Gewinn:\t10000,0\n"
           "bei\t1000,0\n"
           "Gr\xC3\xB6" "\xC3\x9F" "ter Verlust:\t-140000,0\toder schlechter\n"
           "bei\t2000,0\tund dar\xC3\xBC" "ber\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + (c.language == 1 ? ", English" : ", German"));
    SetUp();
    platform.setDecimalPoint(c.language == 2 ? "," : ".");
    language(c.language);
    workedExample(c.setup);
    EXPECT_EQ(copy(), c.text);
  }
}

// For clipboard_sheet_check.sh: with QV_CLIPBOARD_SHEET_DIR set, the clipboard text of
// each worked example, with the decimal point the desktop's settings give (LC_ALL) and
// in the language QV_CLIPBOARD_LANGUAGE (1 English, 2 German, 3 French), to DIR/<screen>.txt.
TEST_F(ClipboardText, WritesTheWorkedExamplesForASpreadsheet) {
  const char* dir = std::getenv("QV_CLIPBOARD_SHEET_DIR");
  if (!dir) GTEST_SKIP() << "QV_CLIPBOARD_SHEET_DIR is not set";
  const char* lang = std::getenv("QV_CLIPBOARD_LANGUAGE");
  const char* const names[] = {"warrant", "future", "bond", "combination"};
  for (int n = 0; n < 4; ++n) {
    SetUp();
    platform.setDecimalPoint(systemDecimalPoint());
    language(lang ? std::atoi(lang) : 1);
    workedExample(n);
    std::ofstream out(std::string(dir) + "/" + names[n] + ".txt", std::ios::binary);
    out << copy();
    ASSERT_TRUE(out.good()) << dir;
  }
}

}  // namespace
}  // namespace qv
