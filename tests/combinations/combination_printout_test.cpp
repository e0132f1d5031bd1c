// The combination printout through the print frame: the worked example's page under
// Final and Actual, the Actual-only blocks for a future, a bond and the account, the
// what-if block, the table's first row from the combination's own underlying, figures
// of the largest positions printed whole with their signs, and the break-evens and
// extremes below the table in every language.
#include "combinations/combination_printout.h"

#include <QString>
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/catalogue.h"
#include "app/clipboard_text.h"
#include "combination_view_fixture.h"
#include "engines/bond_engine.h"
#include "engines/bond_slot.h"
#include "engines/future_engine.h"
#include "engines/future_slot.h"

namespace qv::test {
namespace {

class CombinationPrintout : public CombinationView {
 protected:
  // The lowest y any text is printed at.
  static int lastY(const Page& page) {
    int y = 0;
    for (const auto& [place, text] : page) y = std::max(y, place.second);
    return y;
  }

  // Future slot 0 at the underlying's price, bought once on a 10 % margin; bond slot 0
  // four units at 101.50; a deposit of 2000 at 3 %.
  void actualOnlyPositions() {
    FutureRecord& f = s->futureSlots[0];
    f.securityName = "FUT";
    f.spotPrice = 1000;
    f.futurePrice = 1010;
    f.futureComputeMode = FutureCompute::interest;  // the rate from the price: the price stays 1010
    f.interestRate = 0.06;
    f.expensesPercent = 0;
    f.expensesFixed = 0;
    f.expensesMinimum = 0;
    f.maturityDay = 15;
    f.maturityMonth = 12;
    f.maturityYear = 2026;
    computeFutureFull(f, s->today());
    BondRecord& b = s->bondSlots[0];
    b.securityName = "BND";
    b.redemption = 100;
    b.couponPerYear = 5;
    b.bondComputeMode = BondCompute::yield;  // the yield from the price: the price stays 101.50
    b.bondPrice = 101.5;
    b.maturityDay = 15;
    b.maturityMonth = 6;
    b.maturityYear = 2031;
    computeBondFull(b, s->today());
    s->combination.futureCount[0] = 1;
    s->combination.futureMarginPercent[0] = 10;
    s->combination.bondAmount[0] = 4;
    s->combination.accountAmount = 2000;
    s->combination.accountRatePercent = 3;
  }
};

const std::string longLine(133, '-'), blockLine(134, '-'), tableLine(120, '-');

TEST_F(CombinationPrintout, WorkedExampleUnderActual) {
  workedExample();
  option0().securityName = "ACME";
  value(kActual);
  const Page page = print();
  EXPECT_EQ(platform.printedPages().back().jobName, "Actual-Combination");
  // Cash: shares -(100 x 1000), calls -(10 x 40); the call's implied volatility 6 %.
  const std::pair<std::pair<int, int>, std::string> expected[] = {
      {{200, 100}, "Number/Amount"},
      {{1200, 100}, "Actual-Combination  15.06.2026"},
      {{200, 150}, longLine},
      {{200, 200}, "   100/   -100000"},
      {{900, 200}, "Underlying: 1000.0"},
      {{1800, 200}, "Dividend:"},
      {{2100, 200}, "   0.00"},
      {{200, 250}, longLine},
      {{200, 300}, "    10/      -400"},
      {{900, 300}, "Call:ACME   40.0"},
      {{1800, 300}, "Maturity:   15. Dec  2026"},
      {{900, 360}, "Strike: 1000.0 -  1.00"},
      {{1800, 360}, "Option:        6 %"},
      {{200, 410}, blockLine},
      {{408, 460}, "   -100400.0"},
      {{900, 460}, "Total cash investment:"},
      {{200, 560}, "Underlying    Combination      Net"},
      {{200, 610}, tableLine},
      // Rows 115 ... 85 around today's price 1000 (row 100) on the grid of 10.
      {{200, 660}, "1150.0"},
      {{200, 1260}, "1050.0"},
      {{1000, 1260}, "     5446.0"},  // the worked net at 1050
      {{200, 1560}, "1000.0"},
      {{600, 1560}, "  100400.0"},   // shares 100000 and the calls at their price 40
      {{1000, 1560}, "        0.0"},
      {{200, 2460}, " 850.0"},
  };
  for (const auto& [place, text] : expected)
    EXPECT_EQ(at(page, place.first, place.second), text) << place.first << "," << place.second;
  EXPECT_EQ(lastY(page), 2700);  // 31 rows to 2460, then the rule and three lines of break-evens
  for (int y = 660; y <= 2460; y += 60) EXPECT_EQ(linesAt(page, y), 3) << y;
}

TEST_F(CombinationPrintout, FinalLeavesOutTheActualOnlyBlocks) {
  workedExample();
  actualOnlyPositions();
  value(kFinal);
  const Page page = print();
  EXPECT_EQ(at(page, 1200, 100), "Final-Combination  15.06.2026");
  // Shares and the call, then at once the total of shares and options: -100400.
  EXPECT_EQ(at(page, 200, 300), "    10/      -400");
  EXPECT_EQ(at(page, 408, 460), "   -100400.0");
  EXPECT_EQ(at(page, 900, 460), "Total cash investment:");
  // At maturity: 1000 worth 100000, net -400; 1060 worth 106600, net 6200.
  EXPECT_EQ(at(page, 600, 1560), "  100000.0");
  EXPECT_EQ(at(page, 1000, 1560), "     -400.0");
  EXPECT_EQ(at(page, 200, 1200), "1060.0");
  EXPECT_EQ(at(page, 600, 1200), "  106600.0");
  EXPECT_EQ(at(page, 1000, 1200), "     6200.0");
  for (const auto& [place, text] : page) {
    EXPECT_EQ(text.find("Future:"), std::string::npos) << text;
    EXPECT_EQ(text.find("Account:"), std::string::npos) << text;
  }
}

TEST_F(CombinationPrintout, ActualOnlyBlocksAndTheWhatIfSettings) {
  workedExample();
  actualOnlyPositions();
  value(kActual);
  s->combination.whatIfVolatilityChange = -5;
  s->combination.whatIfRateChange = 1.5;
  s->combination.whatIfWeeks = 4;
  valueCombinationWhatIfNow(*s);
  const Page page = print();
  const std::pair<std::pair<int, int>, std::string> expected[] = {
      {{200, 300}, "    10/      -400"},
      {{200, 410}, blockLine},
      // The future: margin 10 % of 1010.
      {{200, 460}, "     1/      -101"},
      {{900, 460}, "Future:FUT 1010.0"},
      {{1800, 460}, "Maturity:   15. Dec  2026"},
      {{200, 510}, blockLine},
      // The bond: 4 x 101.50.
      {{200, 560}, "     4/      -406"},
      {{900, 560}, "Bond: BND    101.50"},
      {{1800, 560}, "Maturity:   15. Jun  2031"},
      {{200, 610}, longLine},
      {{410, 660}, "      2000"},
      {{900, 660}, "Account:"},
      {{1800, 660}, "Interest:    3.0 %"},
      {{200, 710}, longLine},
      // -100000 - 400 - 101 - 406 - 2000.
      {{408, 760}, "   -102907.0"},
      {{200, 860}, longLine},
      {{200, 910}, "What-if-calculations:  EXPECTED RELATIVE CHANGE (+ OR -)"},
      {{200, 970}, "Option:"},
      {{1400, 970}, "   -5 %"},
      {{200, 1030}, "Interest rate: "},
      {{1400, 1030}, "    1.5 %"},
      {{200, 1090}, "Shortening of life in weeks::"},
      {{1400, 1090}, "    4"},
      {{200, 1210}, "Underlying    Combination      Net"},
      {{200, 1260}, tableLine},
      {{200, 1310}, "1150.0"},
      {{200, 3110}, " 850.0"},
  };
  for (const auto& [place, text] : expected)
    EXPECT_EQ(at(page, place.first, place.second), text) << place.first << "," << place.second;
  // The block below the table would run past the page's 3300 dots: it starts the second
  // page at the heading's line.
  EXPECT_EQ(at(page, 200, 3300 + 100), tableLine);
  EXPECT_EQ(at(page, 200, 3300 + 160), "Break-even:");
  EXPECT_EQ(lastY(page), 3300 + 100 + 180);
}

// Options, a future and a bond valued in their slots and taking part (the right price,
// life left) but held 0 times print nothing: the page and the clipboard's text are those
// of the worked example alone, line for line.
TEST_F(CombinationPrintout, SecuritiesHeldZeroTimesStayOff) {
  workedExample();
  value(kActual);
  const Page alone = print();
  const std::string aloneText = clipboardText(*s, combinationPrint);

  SetUp();
  workedExample();
  actualOnlyPositions();
  s->combination.futureCount[0] = 0;
  s->combination.bondAmount[0] = 0;
  s->combination.accountAmount = 0;
  for (int j : {1, 2}) {
    s->optionSlots[static_cast<std::size_t>(j)].maturityMonth = 12;
    s->currentOptionSlot = static_cast<std::uint8_t>(j);
    valueOnWarrantScreen();
  }
  s->currentOptionSlot = 0;
  value(kActual);
  const std::array<bool, 7> inUse{1, 1, 1, 1, 0, 1, 0};
  ASSERT_TRUE(s->combination.positionInUse == inUse);
  const Page page = print();
  EXPECT_EQ(page, alone);
  EXPECT_EQ(clipboardText(*s, combinationPrint), aloneText);
}

TEST_F(CombinationPrintout, EveryPositionHeldTheTableGoesOnOnTheNextPage) {
  // Both futures and both bonds held and a what-if: two more position blocks of 100 dots
  // push the table's rows (31 rows 60 dots apart from 1310 + 200) past 3300.
  workedExample();
  actualOnlyPositions();
  s->futureSlots[1] = s->futureSlots[0];
  s->bondSlots[1] = s->bondSlots[0];
  s->combination.futureCount[1] = 1;
  s->combination.futureMarginPercent[1] = 10;
  s->combination.bondAmount[1] = 4;
  value(kActual);
  s->combination.whatIfWeeks = 4;
  valueCombinationWhatIfNow(*s);
  const Page page = print();
  // 1150.0 at 1510 down to 870.0 at 3190; 860.0 at 3250 would reach past 3300 with its
  // 60 dots: it and 850.0 go on at the top of the second page, then the block.
  EXPECT_EQ(at(page, 200, 1510), "1150.0");
  EXPECT_EQ(at(page, 200, 3190), " 870.0");
  EXPECT_EQ(at(page, 200, 3300 + 100), " 860.0");
  EXPECT_EQ(at(page, 200, 3300 + 160), " 850.0");
  EXPECT_EQ(at(page, 200, 3300 + 280), "Break-even:");
  for (const auto& [place, text] : page)
    EXPECT_LE(place.second % 3300 + 60, 3300) << text << " at " << place.first << "," << place.second;
  // The clipboard's text keeps the second page after the first.
  const std::string text = clipboardText(*s, combinationPrint);
  EXPECT_LT(text.find("870.0\t"), text.find("860.0\t"));
  EXPECT_LT(text.find("850.0\t"), text.find("Break-even:"));
}

TEST_F(CombinationPrintout, FirstRowComesFromTheCombinationsUnderlying) {
  struct Case {
    double price;  // option slot 0
    const char* top;
    const char* bottom;
  };
  // k = price / step + 15, within 30 ... 1000; the grid step is 1 below 165, else 10.
  const Case cases[] = {
      {1000, "1150.0", " 850.0"},  // rows 115 ... 85
      {150, " 165.0", " 135.0"},   // rows 165 ... 135 on the grid of 1
      {10, "  30.0", "   1.0"},    // k raised to 30: rows 30 ... 1, row 1 twice
      {9990, " 10000", "9700.0"},  // k lowered to 1000: rows 1000 ... 970
  };
  // The same rows before the combination's first valuation: they lie on S's grid.
  for (const Case& c : cases) {
    for (const bool valued : {true, false}) {
      SetUp();
      option0().underlyingPrice = c.price;
      if (valued)
        value(kFinal);
      else
        refreshCash();
      // Another slot chosen on the warrant screen does not move the table.
      s->optionSlots[1].underlyingPrice = 5000;
      s->currentOptionSlot = 1;
      const Page page = print();
      // No option held: the total at 300, the table's rows from 500 to 2300.
      EXPECT_EQ(at(page, 200, 500), c.top) << c.price << " valued " << valued;
      EXPECT_EQ(at(page, 200, 2300), c.bottom) << c.price << " valued " << valued;
      if (c.price == 10) {
        EXPECT_EQ(at(page, 200, 2240), "   1.0") << valued;
      }
    }
  }
}

TEST_F(CombinationPrintout, LargestPositionsPrintWholeWithTheirSigns) {
  // 100000 shares at 10000 with 90 % expenses: cash -1.9e9; 10000 calls bought at 90000:
  // -9e8. At maturity row 1000 (price 10000) is worth the shares, 1e9, net
  // 1e9 - 2.8e9 = -1.8e9; row 970 9.7e8, net -1.83e9.
  option0().underlyingPrice = 10000;
  option0().strikePrice = 10000;
  option0().warrantPrice = 400;
  option0().maturityMonth = 12;
  valueOnWarrantScreen();
  option0().warrantPrice = 90000;
  s->combination.shareCount = 100000;
  s->combination.shareExpensesPercent = 90;
  s->combination.optionCount[0] = 10000;
  value(kFinal);
  const Page page = print();
  EXPECT_EQ(at(page, 200, 200), "100000/-1900000000");
  EXPECT_EQ(at(page, 200, 300), " 10000/-900000000");
  EXPECT_EQ(at(page, 900, 300), "Call:90000.0");
  EXPECT_EQ(at(page, 408, 460), " -2800000000");
  EXPECT_EQ(at(page, 200, 660), " 10000");
  EXPECT_EQ(at(page, 600, 660), "1000000000");
  EXPECT_EQ(at(page, 1000, 660), "-1800000000");
  EXPECT_EQ(at(page, 600, 2460), " 970000000");
  EXPECT_EQ(at(page, 1000, 2460), "-1830000000");
}

TEST_F(CombinationPrintout, FixedTextsInEveryLanguage) {
  for (int language = 1; language <= 3; ++language) {
    SetUp();
    s->language = static_cast<Language>(language);
    loadLanguage(s->texts, static_cast<Language>(language), s->versionStamp);
    workedExample();
    actualOnlyPositions();
    value(kActual);
    const Page page = print();
    EXPECT_EQ(at(page, 900, 460), "Future:FUT 1010.0") << language;
    EXPECT_EQ(at(page, 1800, 660).substr(at(page, 1800, 660).size() - 2), " %") << language;
    // Rows from 1150 at 960, one row of 10 each 60 dots: 1050 at 1560.
    EXPECT_EQ(at(page, 200, 1560), "1050.0") << language;
    // The total at 760, the table from 960, then the rule and three lines of break-evens.
    EXPECT_EQ(lastY(page), 960 + 30 * 60 + 240) << language;
  }
}

// The worked example at maturity over the rows the screen shows, 0 ... 200 on the grid
// of 10 (option slot 0's 200 rows). The net is 100 x price + 10 x max(0, price - 1000)
// - 100400: -400 at 1000 and 101000 + 100 - 100400 = 700 at 1010, so the one
// break-even lies at 1000 + 10 x 400 / 1100 = 1003.64. The largest profit is the top
// row's, 200000 + 10000 - 100400 = 109600, still rising there; the largest loss the
// bottom row's, -100400 at price 0.
TEST_F(CombinationPrintout, BreakevensOfTheWorkedExample) {
  workedExample();
  value(kFinal);
  Page page = print();
  const std::pair<std::pair<int, int>, std::string> expected[] = {
      {{200, 2460}, " 850.0"},  // the table's last row
      {{200, 2520}, tableLine},
      {{200, 2580}, "Break-even:"},
      {{900, 2580}, "     1003.6"},
      {{200, 2640}, "Largest profit:"},
      {{900, 2640}, "   109600.0 or more"},
      {{1650, 2640}, "at 2000.0 and above"},
      {{200, 2700}, "Largest loss:"},
      {{900, 2700}, "  -100400.0"},
      {{1650, 2700}, "at 0.0"},
  };
  for (const auto& [place, text] : expected)
    EXPECT_EQ(at(page, place.first, place.second), text) << place.first << "," << place.second;
  EXPECT_EQ(linesAt(page, 2580), 2);  // one break-even
  EXPECT_EQ(lastY(page), 2700);

  // 200 shares without a new GO: the table keeps the values of 100 shares, its net
  // column has the cost basis of 200, -200400 (-100400 at 1000). The block follows the
  // net column: it crosses zero between 1910 (-300) and 1920 (800), at 1910 + 10 x 300
  // / 1100 = 1912.73; the top row's 210000 - 200400 = 9600 is the largest profit, the
  // bottom row's -200400 the largest loss. The clipboard's text says the same.
  s->combination.shareCount = 200;
  refreshCash();
  page = print();
  const std::pair<std::pair<int, int>, std::string> changed[] = {
      {{1000, 1560}, "  -100400.0"},  // the net at 1000
      {{900, 2580}, "     1912.7"},
      {{900, 2640}, "     9600.0 or more"},
      {{1650, 2640}, "at 2000.0 and above"},
      {{900, 2700}, "  -200400.0"},
      {{1650, 2700}, "at 0.0"},
  };
  for (const auto& [place, text] : changed)
    EXPECT_EQ(at(page, place.first, place.second), text) << place.first << "," << place.second;
  EXPECT_EQ(linesAt(page, 2580), 2);
  const std::string text = clipboardText(*s, combinationPrint);
  EXPECT_NE(text.find("Break-even:\t1912.7\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Largest loss:\t-200400.0\n"), std::string::npos) << text;
}

// The run of zero rows (zeroRun: 100 shares, 100 calls of 960 written at 50, 100 calls
// of 1100 bought at 10) at maturity: the net is 0 from 960 to 1100, one break-even
// printed as the stretch. Above 1100 it rises by 100 a unit of price to 100 x 900 = 90000
// at the top row 2000 (open-ended); the loss is the cost basis, -96000, at price 0.
TEST_F(CombinationPrintout, BreakevenOfARunOfZeroRows) {
  zeroRun();
  value(kFinal);
  const Page page = print();
  // Two option blocks of 160 dots push the block down by 160 against the worked example.
  const std::pair<std::pair<int, int>, std::string> expected[] = {
      {{200, 2620}, " 850.0"},  {{1000, 2620}, "   -11000.0"},  // 100 x (850 - 960)
      {{200, 2680}, tableLine},
      {{200, 2740}, "Break-even:"},    {{900, 2740}, "      960.0 to 1100.0"},
      {{200, 2800}, "Largest profit:"}, {{900, 2800}, "    90000.0 or more"}, {{1650, 2800}, "at 2000.0 and above"},
      {{200, 2860}, "Largest loss:"},  {{900, 2860}, "   -96000.0"}, {{1650, 2860}, "at 0.0"},
  };
  for (const auto& [place, text] : expected)
    EXPECT_EQ(at(page, place.first, place.second), text) << place.first << "," << place.second;
  EXPECT_EQ(linesAt(page, 2740), 2);  // one break-even
  EXPECT_EQ(lastY(page), 2860);
}

// 100 shares and 250 written calls: cash -100000 + 250 x 40, a cost basis of -90000.
// At maturity the net is 0 on row 90 (price 900) exactly; 1000 at 1060 (106000 - 250 x
// 60 - 90000) and -500 at 1070, so the second break-even is 1060 + 10 x 1000 / 1500 =
// 1066.67. The largest profit, 10000, lies at the strike; the loss grows up to the top
// row, 200000 - 250 x 1000 - 90000 = -140000, and is open-ended.
TEST_F(CombinationPrintout, BreakevensOfWrittenCallsInEveryLanguage) {
  struct Case {
    int language;
    const char* breakEven;
    const char* profit;
    const char* profitAt;
    const char* loss;
    const char* lossAmount;
    const char* lossAt;
  };
  const Case cases[] = {
      {1, "Break-even:", "Largest profit:", "at 1000.0", "Largest loss:", "  -140000.0 or worse",
       "at 2000.0 and above"},
      {2, "Gewinnschwelle:", "Gr\xC3\xB6\xC3\x9Fter Gewinn:", "bei 1000.0", "Gr\xC3\xB6\xC3\x9Fter Verlust:",
       "  -140000.0 oder schlechter", "bei 2000.0 und dar\xC3\xBC" "ber"},
      {3, "Seuil de rentabilit\xC3\xA9:", "B\xC3\xA9n\xC3\xA9" "fice maximal:", "\xC3\xA0 1000.0",
       "Perte maximale:", "  -140000.0 ou pire", "\xC3\xA0 2000.0 et au-del\xC3\xA0"},
  };
  for (const Case& c : cases) {
    SetUp();
    s->language = static_cast<Language>(c.language);
    loadLanguage(s->texts, static_cast<Language>(c.language), s->versionStamp);
    writtenCalls();
    value(kFinal);
    const Page page = print();
    const std::pair<std::pair<int, int>, std::string> expected[] = {
        {{200, 2580}, c.breakEven}, {{900, 2580}, "      900.0"},  {{1650, 2580}, "     1066.7"},
        {{200, 2640}, c.profit},    {{900, 2640}, "    10000.0"},  {{1650, 2640}, c.profitAt},
        {{200, 2700}, c.loss},      {{900, 2700}, c.lossAmount},   {{1650, 2700}, c.lossAt},
    };
    for (const auto& [place, text] : expected)
      EXPECT_EQ(at(page, place.first, place.second), text) << c.language << " " << place.first << "," << place.second;
    // Set in the printer's Courier (25 dots a character at 10 points), no text of the
    // block runs into the next column.
    for (int y = 2580; y <= 2700; y += 60)
      for (const auto& [x, right] : {std::pair{200, 900}, std::pair{900, 1650}, std::pair{1650, 2400}})
        EXPECT_LE(x + 25 * QString::fromStdString(at(page, x, y)).size(), right) << c.language << " " << x << "," << y;
  }
}

TEST_F(CombinationPrintout, BlockWithoutBreakevensOrWithMoreThanALine) {
  // Before the first valuation nothing is known: the page ends with the table. Nothing
  // held: every row's net is 0, one break-even over rows 0 ... 200, neither profit nor loss.
  EXPECT_EQ(lastY(print()), 2300);
  value(kFinal);
  Page page = print();
  EXPECT_EQ(at(page, 900, 2420), "        0.0 to 2000.0");
  EXPECT_EQ(at(page, 900, 2480), "none");
  EXPECT_EQ(at(page, 900, 2540), "none");
  EXPECT_EQ(lastY(page), 2540);

  // Ten calls bought at 90000 and nothing else: the net, 10 x max(0, price - 1000) -
  // 900000, stays below 0 up to the top row (-890000 at 2000); the loss is flat from
  // price 0 to 1000 and its lowest price is given.
  workedExample();
  s->combination.shareCount = 0;
  option0().warrantPrice = 90000;
  value(kFinal);
  page = print();
  EXPECT_EQ(at(page, 200, 2580), "Break-even:");
  EXPECT_EQ(at(page, 900, 2580), "none");
  EXPECT_EQ(at(page, 900, 2640), "none");
  EXPECT_EQ(at(page, 900, 2700), "  -900000.0");
  EXPECT_EQ(at(page, 1650, 2700), "at 0.0");

  // Eight crossings (nets alternating over rows 0 ... 8 of 2 apart, then 1 up to the
  // top): six held two to a line, "and more" on a fourth.
  CombinationRecord& c = s->combination;
  c.priceStep = 2;
  c.costBasis = 0;
  for (std::size_t i = 0; i < c.combinationValues.size(); ++i)
    c.combinationValues[i] = i < 8 && i % 2 == 1 ? -1 : 1;
  page = print();
  EXPECT_EQ(at(page, 900, 2580), "        1.0");
  EXPECT_EQ(at(page, 1650, 2580), "        3.0");
  EXPECT_EQ(at(page, 900, 2700), "        9.0");
  EXPECT_EQ(at(page, 1650, 2700), "       11.0");
  EXPECT_EQ(at(page, 900, 2760), "and more");
  EXPECT_EQ(at(page, 200, 2820), "Largest profit:");
  EXPECT_EQ(at(page, 200, 2880), "Largest loss:");
  EXPECT_EQ(lastY(page), 2880);
}

}  // namespace
}  // namespace qv::test
