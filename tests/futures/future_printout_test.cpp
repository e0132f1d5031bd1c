// The future printout through the print frame: the worked future with expenses, the
// spot price at the top of the grid with a discount and no expenses, a spot price below
// 13 down to row 0, the what-if block with its basis, and figures far wider than their
// format on the page.
#include "futures/future_printout.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "futures/future_inputs.h"
#include "support/scripted_app.h"

namespace qv {
namespace {

using test::Page;
using Line = std::pair<std::pair<int, int>, std::string>;

const std::string dashes(139, '-');

class FuturePrintout : public test::ScriptedAppTest {
 protected:
  void SetUp() override {
    ScriptedAppTest::SetUp();
    screenModule = Module::future;
    slot().maturityMonth = 12;  // settlement 15.12.2026: (349.73 - 167.15) / 365 = 0.500219 years
  }

  FutureRecord& slot() { return s->futureSlots[s->currentFutureSlot]; }

  static void expectLines(const Page& page, std::initializer_list<Line> lines) {
    for (const auto& [place, text] : lines)
      EXPECT_EQ(at(page, place.first, place.second), text) << place.first << "," << place.second;
  }
};

// Hand figures: a future is worth 1.06 ^ 0.500219 = 1.0295762 times its spot price, so
// the price is 1029.576 and the expenses max(5.15 + 10, 30) = 30. k = 100 + 13 = 113:
// spot 1130 is worth 1163.421 (row 11634), 1000 is row 10296, 880 is worth 906.027.
TEST_F(FuturePrintout, WorkedFutureWithExpenses) {
  slot().securityName = "DAX";
  slot().expensesPercent = 0.5;
  slot().expensesFixed = 10;
  slot().expensesMinimum = 30;
  futureGo(*s);
  const Page page = print();
  EXPECT_EQ(platform.printedPages().back().jobName, "DAX");
  expectLines(page, {
      {{200, 100}, "Future: DAX"}, {{1350, 100}, "15.06.2026"}, {{200, 150}, dashes},
      {{200, 200}, "Spot price:"}, {{700, 200}, " 1000.0"},
      {{1350, 200}, "Premium/discount in %:"}, {{1900, 200}, "    0   %"},
      {{200, 260}, "Maturity date:"}, {{700, 260}, "   15. Dec  2026"},
      {{1350, 260}, "Interest:"}, {{1900, 260}, "    6.0 %"},
      {{200, 320}, "Expenses:"}, {{500, 320}, "  0.5 %"},
      {{850, 320}, "Fixed:     10"}, {{1400, 320}, "Minimum:     30"},
      {{200, 370}, dashes},
      {{200, 420}, "Actual values:"}, {{1350, 420}, "Fair Value:"}, {{1900, 420}, " 1029.6"},
      {{1350, 480}, "Life:"}, {{1900, 480}, "    0.500 Years"},
      {{200, 530}, dashes},
      {{200, 700}, "Spot price"}, {{700, 700}, "Future"}, {{1200, 700}, "Net"},
      {{200, 750}, dashes},
      {{200, 810}, " 1130"}, {{700, 810}, "1163.40"}, {{1200, 810}, " 103.82"},
      {{200, 1590}, " 1000"}, {{700, 1590}, "1029.60"}, {{1200, 1590}, " -29.98"},
      {{200, 2310}, "  880"}, {{700, 2310}, " 906.00"}, {{1200, 2310}, "-153.58"},
      {{200, 2400}, "Basis of calculation:"},
      {{1000, 2400}, "   0.500  Years remaining life"},
      {{1000, 2460}, "   6.0 %  Marked interest rate"},
  });
  EXPECT_TRUE(lineEmpty(page, 590));  // no what-if block
  EXPECT_TRUE(lineEmpty(page, 2370));  // 26 rows: 810 ... 2310
}

// Spot 9999: k = 999 + 13 = 1012, lowered to 1000; the rows run from 10000 down to 9750.
// Discount 20: a spot price of x is worth x + 0.8 x x 0.0295762; 10000 gives 10236.6
// (eight places with two decimals, so one decimal), 9750 gives 9980.694 (row 99807).
TEST_F(FuturePrintout, TopOfTheGridWithADiscountAndNoExpenses) {
  slot().spotPrice = 9999;
  slot().discountPercent = 20;
  futureGo(*s);
  const Page page = print();
  expectLines(page, {
      {{200, 100}, "Future: "},
      {{1900, 200}, "   20   %"},
      {{200, 370}, dashes},
      {{200, 810}, "10000"}, {{700, 810}, "10236.6"},
      {{200, 870}, " 9990"},
      {{200, 2310}, " 9750"}, {{700, 2310}, "9980.70"},
  });
  EXPECT_EQ(platform.printedPages().back().jobName, "Future 1");
  EXPECT_TRUE(lineEmpty(page, 320));  // no expenses: the rule follows the maturity line
}

// Spot 5 (step 1): k = 5 + 13 = 18, raised to 25; the last row is row 0, the spot price
// 0, where the future is worth 0 and the net result is -5.148 (5 x 1.0295762).
TEST_F(FuturePrintout, ASpotPriceBelow13EndsWithRowZero) {
  slot().spotPrice = 5;
  futureGo(*s);
  const Page page = print();
  expectLines(page, {
      {{200, 810}, "   25"}, {{700, 810}, "  25.70"}, {{1200, 810}, "  20.55"},
      {{200, 2310}, "    0"}, {{700, 2310}, "   0.00"}, {{1200, 2310}, "  -5.15"},
  });
}

// After a what-if GO of 13 weeks at 5 %: the what-if block, the table 150 lower, and the
// basis of the shortened life 0.500219 - 0.25 with the what-if rate. The price is the
// full-life one.
TEST_F(FuturePrintout, WhatIfBlockAndTheMarkedRate) {
  futureGo(*s);
  slot().whatIfWeeks = 13;
  slot().whatIfInterestRate = 0.05;
  futureWhatIfGo(*s);
  const Page page = print();
  expectLines(page, {
      {{1900, 420}, " 1029.6"},
      {{200, 590}, "What-if-calculations:"},
      {{200, 650}, "Shortening of life in weeks:"}, {{1400, 650}, "    13"},
      {{200, 710}, "Interest:"}, {{1400, 710}, "     5.0 %"},
      {{200, 850}, "Spot price"}, {{200, 900}, dashes},
      {{200, 960}, " 1130"},
      {{200, 2550}, "Basis of calculation:"},
      {{1000, 2550}, "   0.250  Years remaining life"},
      {{1000, 2610}, "   5.0 %  Marked interest rate"},
  });
}

// A what-if GO with an input still pending runs the full GO first and keeps the user's
// shortening: the same table as above.
TEST_F(FuturePrintout, APendingInputKeepsTheShorteningOfTheWhatIf) {
  futureGo(*s);
  slot().whatIfWeeks = 13;
  slot().whatIfInterestRate = 0.05;
  slot().actualStale = true;  // as a changed input leaves it
  futureWhatIfGo(*s);
  EXPECT_EQ(slot().whatIfWeeks, 13);
  const Page page = print();
  expectLines(page, {
      {{200, 650}, "Shortening of life in weeks:"}, {{1400, 650}, "    13"},
      {{1000, 2550}, "   0.250  Years remaining life"},
  });
}

// Mode 2 on the page (a slot loaded in mode 2 and not valued since): the price among
// the inputs and the rate among the results.
TEST_F(FuturePrintout, ModeTwoPrintsThePriceAndTheRate) {
  slot().futureComputeMode = FutureCompute::interest;
  slot().futurePrice = 1030;
  slot().interestRate = 0.06;
  const Page page = print();
  expectLines(page, {
      {{1350, 260}, "Future price:  "}, {{1900, 260}, " 1030.0"},
      {{1350, 420}, "Interest:"}, {{1900, 420}, "    6.00 %"},
  });
}

// Figures far beyond their formats keep every digit and their sign on the page: the
// price of a future at 50 % over 174 years, expenses of 32000, the mode-2 price limit.
TEST_F(FuturePrintout, WideFiguresKeepEveryDigitAndTheirSign) {
  slot().spotPrice = 9999;
  slot().interestRate = 0.5;
  slot().maturityDay = 31;
  slot().maturityYear = 2200;
  slot().expensesFixed = 32000;
  slot().expensesMinimum = 32000;
  futureGo(*s);
  const double price = slot().futurePrice;
  ASSERT_GT(price, 1e34);
  Page page = print();
  const std::string printed = at(page, 1900, 420);
  EXPECT_EQ(printed.find('#'), std::string::npos);
  EXPECT_NEAR(std::stod(printed), price, price * 1e-12);
  EXPECT_EQ(at(page, 850, 320), "Fixed:  32000");
  // The table's rows stop at the largest value a row holds; the net result stays negative.
  const std::string net = at(page, 1200, 810);
  EXPECT_EQ(net.find_first_not_of(' '), net.find('-'));
  EXPECT_NEAR(std::stod(net), 214748364.7 - price - slot().expenses, price * 1e-12);

  slot().futureComputeMode = FutureCompute::interest;
  slot().futurePrice = 99999999.9;
  page = print();
  // Ten places for a format of seven: the decimal goes first, every integer digit stays.
  EXPECT_EQ(at(page, 1900, 260), "100000000");
}

}  // namespace
}  // namespace qv
