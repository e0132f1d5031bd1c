// The combination screen on the scripted platform: the worked example of 100 shares and
// 10 calls under Final and Actual, an account at a fixed rate through a what-if, the
// position messages, switching modes, repaint, leaving with the slots valued again and
// the window back to its height, the break-evens after every valuation (written calls
// among them), the clipboard picture, the widest figures of every field, and the fixed
// texts in every language.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/catalogue.h"
#include "combination_screen_fixture.h"
#include "combinations/combination_actions.h"
#include "combinations/combination_fields.h"
#include "combinations/combination_printout.h"
#include "combinations/combination_view.h"
#include "engines/combination_breakevens.h"

namespace qv::test {
namespace {

constexpr int goX = 270, bottomRowY = 402;

class WorkedExample : public CombinationScreenTest {
 protected:
  void SetUp() override {
    CombinationScreenTest::SetUp();
    valueOption(0);
    // STEP 100, the shares +100, STEP 10, option 1 +10, GO.
    click(370, 125);
    click(290, 20);
    click(370, 100);
    click(290, 56);
    click(goX, bottomRowY);
  }
  double net(int row) const {
    return s->combination.combinationValues[static_cast<std::size_t>(row)] + s->combination.costBasis;
  }
  // The break-evens the graph, the printout and the clipboard text show now.
  CombinationBreakevens breakevens() const {
    return shownCombinationBreakevens(s->combination, s->optionSlots[0]);
  }
};

// Figures from the worked call (W = 40 at S = K = 1000): at maturity a call is worth
// S - K above the strike, so 100 shares and 10 calls at 1060 are worth 106000 + 600.
TEST_F(WorkedExample, FinalCashAndValues) {
  EXPECT_FALSE(run());
  EXPECT_EQ(textAt(265, 7), "100");
  EXPECT_EQ(textAt(265, 44), "10");
  EXPECT_EQ(textAt(265, 23), "-100000.0");
  EXPECT_EQ(textAt(265, 60), "-400.0");
  EXPECT_EQ(textAt(5, 185), "Total cash investment:       -100400.0");
  const CombinationRecord& c = s->combination;
  ASSERT_EQ(c.priceStep, 10);
  EXPECT_DOUBLE_EQ(c.combinationValues[100], 100000.0);
  EXPECT_DOUBLE_EQ(net(100), -400.0);
  EXPECT_DOUBLE_EQ(c.combinationValues[106], 106600.0);
  EXPECT_DOUBLE_EQ(net(106), 6200.0);
  // Under Final the futures, bonds and account are not drawn, the what-if area is the
  // backdrop.
  EXPECT_EQ(textAt(5, 343), "<none>");
  EXPECT_EQ(s->canvas.pixel(500, 300) == colour::yellow || s->canvas.pixel(501, 300) == colour::yellow, true);
}

// Under Actual the calls are worth their price at today's price: the net is 0 there.
// The net at 1050 (5446.0) is the worked example's figure.
TEST_F(WorkedExample, ActualValuesAtOnceOnTheSwitch) {
  click(370, 335);
  EXPECT_FALSE(run());
  EXPECT_EQ(s->finalOrActual, Valuation::actual);
  EXPECT_EQ(s->combination.whatIfComputed, 0);
  EXPECT_NEAR(net(100), 0.0, 0.05);
  EXPECT_NEAR(net(105), 5446.0, 0.05);
  EXPECT_EQ(textAt(5, 185), "Future 1 :");
  EXPECT_EQ(textAt(80, 201), "No remaining life !");
  EXPECT_EQ(textAt(5, 268), "Bond 1 :  No remaining life !");
  EXPECT_EQ(textAt(5, 368), "Total cash investment:       -100400.0");
  EXPECT_EQ(textAt(160, 339), "FIXED");
}

// 1000 deposited at a fixed 5 % for 26 weeks: 1000 x 1.05^0.5 = 1024.695 at the end,
// so every row's net rises by 24.695 against the same what-if without the deposit.
TEST_F(WorkedExample, DepositAtAFixedRateThroughAWhatIf) {
  click(370, 335);          // Actual
  click(370, 100);          // STEP 10
  click(550, 345);
  click(550, 345);
  click(370, 70);           // STEP 1
  for (int i = 0; i < 6; ++i) click(550, 345);
  click(585, 382);          // what-if GO
  EXPECT_FALSE(run());
  ASSERT_EQ(s->combination.whatIfWeeks, 26);
  const double without = net(100), without1060 = net(106);

  click(370, 150);          // STEP 1000
  click(290, 350);          // deposit 1000
  click(370, 70);           // STEP 1
  for (int i = 0; i < 5; ++i) click(210, 350);
  click(170, 343);          // FIXED
  click(585, 382);
  EXPECT_FALSE(run());
  EXPECT_EQ(textAt(265, 343), "1000");
  EXPECT_EQ(textAt(202, 348), "5.0");
  EXPECT_TRUE(s->combination.accountRateFixed);
  EXPECT_NEAR(s->combination.accountEndValue, 1024.695, 0.001);
  EXPECT_NEAR(net(100) - without, 24.695, 0.001);
  EXPECT_NEAR(net(106) - without1060, 24.695, 0.001);
  EXPECT_EQ(textAt(5, 368), "Total cash investment:       -101400.0");

  // RESTORE: no shortening, the Actual valuation; the deposit nets to 0 again.
  click(470, 382);
  EXPECT_FALSE(run());
  EXPECT_EQ(s->combination.whatIfWeeks, 0);
  EXPECT_EQ(textAt(522, 340), "0");
  EXPECT_EQ(s->combination.whatIfComputed, 0);
  EXPECT_NEAR(net(100), 0.0, 0.05);
  // Back to Final: the account leaves every sum.
  click(370, 320);
  EXPECT_FALSE(run());
  EXPECT_EQ(textAt(5, 185), "Total cash investment:       -100400.0");
}

TEST_F(WorkedExample, RepaintKeepsTheFigures) {
  click(290, 20);  // STEP 10: 110 shares, drawn after the saved image was taken
  platform.queueEvent({EventKind::repaint});
  EXPECT_FALSE(run());
  EXPECT_EQ(textAt(265, 7), "110");
  EXPECT_EQ(textAt(265, 23), "-110000.0");
  EXPECT_EQ(textAt(353, 312), "Final");
}

// A notch over the table scrolls it a row as a click does, without the pause that paces
// a held button: a quick turn of the wheel is never held back.
TEST_F(WorkedExample, WheelScrollsTheTableWithoutThePause) {
  EXPECT_FALSE(run());
  const int first = s->combinationView.firstTableRow;
  ScriptedEvent turn(EventKind::wheel, 500, 100);
  turn.notches = 3;
  platform.queueEvent(turn);
  const long long before = platform.pausedTicks();
  EXPECT_FALSE(run());
  EXPECT_EQ(s->combinationView.firstTableRow, first + 3);
  EXPECT_EQ(textAt(413, 20), "1090.0");
  const long long wheelTicks = platform.pausedTicks() - before;
  // The same run with a right click on the table instead: only the click's pauses differ.
  click(500, 100, button::right);
  const long long between = platform.pausedTicks();
  EXPECT_FALSE(run());
  EXPECT_EQ(s->combinationView.firstTableRow, first + 2);
  EXPECT_EQ(platform.pausedTicks() - between - wheelTicks, 2 * s->clickPause);
}

// Leaving by a tab after the Final valuation: the option slot holds its actual table
// again, the current slots are the ones the analysis screens used last, and the window
// is back to 640 x 421.
TEST_F(WorkedExample, LeavingByATabRestoresTheSlots) {
  const auto actualTable = s->optionSlots[0].valueTable;
  s->lastWarrantSlot = 2;
  s->lastFutureScreenSlot = 1;
  click(370, 210);  // Options
  EXPECT_TRUE(run());
  EXPECT_EQ(left, Module::warrant);
  EXPECT_TRUE(s->optionSlots[0].valueTable == actualTable);
  EXPECT_EQ(s->currentOptionSlot, 2);
  EXPECT_EQ(s->currentFutureSlot, 1);
  EXPECT_EQ(platform.windowFrame().height(), 421);
  EXPECT_EQ(platform.drawingHeight(), 400);
  EXPECT_FALSE(s->moduleScreen.has_value());
  // GO is shown pressed while the slots are valued again.
  EXPECT_EQ(s->canvas.pixel(240, 395), colour::red);
}

// At maturity the worked net is -400 at 1000 and 101000 + 10 x 10 - 100400 = 700 at
// 1010: one break-even at 1000 + 10 x 400 / 1100 = 1003.64. Over rows 0 ... 200 (the
// slot's 200 rows of 10) the largest profit is the top row's, 200000 + 10 x 1000 -
// 100400 = 109600, still rising (open-ended); the largest loss -100400 at price 0.
// Under Actual the calls are worth their price 40 at today's price, so the net there is
// exactly 0: one break-even at 1000. A what-if of 20 weeks takes time value from the
// calls, so its break-even lies between the two; RESTORE brings back 1000, Final
// 1003.64. After every valuation the break-evens are those of its own rows.
TEST_F(WorkedExample, BreakevensAfterEveryValuation) {
  EXPECT_FALSE(run());
  CombinationBreakevens kept = breakevens();
  const double atMaturity = 1000 + 10 * 400.0 / 1100;
  ASSERT_EQ(kept.count, 1);
  EXPECT_NEAR(kept.spans[0].from, atMaturity, 1e-9);
  EXPECT_EQ(kept.spans[0].to, kept.spans[0].from);
  EXPECT_TRUE(kept.profit.exists && kept.profit.openEnded);
  EXPECT_DOUBLE_EQ(kept.profit.net, 109600);
  EXPECT_DOUBLE_EQ(kept.profit.price, 2000);
  EXPECT_TRUE(kept.loss.exists && !kept.loss.openEnded);
  EXPECT_DOUBLE_EQ(kept.loss.net, -100400);
  EXPECT_DOUBLE_EQ(kept.loss.price, 0);

  // One break-even, a crossing of the net; the loss at price 0 with no shares' value.
  const auto expectOneBreakeven = [&](const char* after) {
    EXPECT_EQ(kept.count, 1) << after;
    EXPECT_EQ(kept.spans[0].to, kept.spans[0].from) << after;
    EXPECT_TRUE(kept.loss.exists && kept.loss.price == 0) << after;
    EXPECT_NEAR(kept.loss.net, -100400, 0.5) << after;
  };
  click(370, 335);  // Actual
  EXPECT_FALSE(run());
  kept = breakevens();
  expectOneBreakeven("the switch to Actual");
  EXPECT_DOUBLE_EQ(kept.spans[0].from, 1000);
  const double actualProfit = kept.profit.net;
  EXPECT_GT(actualProfit, 109600);  // the calls still hold time value at 2000

  click(370, 100);  // STEP 10, 20 weeks
  click(550, 345);
  click(550, 345);
  click(585, 382);  // what-if GO
  EXPECT_FALSE(run());
  kept = breakevens();
  ASSERT_EQ(s->combination.whatIfComputed, 1);
  expectOneBreakeven("what-if GO");
  EXPECT_GT(kept.spans[0].from, 1000);
  EXPECT_LT(kept.spans[0].from, atMaturity);
  EXPECT_LT(kept.profit.net, actualProfit);

  click(470, 382);  // RESTORE
  EXPECT_FALSE(run());
  kept = breakevens();
  expectOneBreakeven("RESTORE");
  EXPECT_DOUBLE_EQ(kept.spans[0].from, 1000);
  EXPECT_DOUBLE_EQ(kept.profit.net, actualProfit);

  click(370, 320);  // Final
  EXPECT_FALSE(run());
  kept = breakevens();
  expectOneBreakeven("the switch to Final");
  EXPECT_NEAR(kept.spans[0].from, atMaturity, 1e-9);
  EXPECT_DOUBLE_EQ(kept.profit.net, 109600);
}

// Written through the screen: a right click lowers the calls held by the step, 10 - 26
// x 10 = -250 (250 x 40 received, a cost basis of -100000 + 10000 = -90000). At
// maturity the net is 0 on row 90 (900) exactly and 106000 - 15000 - 90000 = 1000 at
// 1060, 107000 - 17500 - 90000 = -500 at 1070: break-evens at 900 and 1066.67.
TEST_F(WorkedExample, WrittenCallsBreakEvenTwice) {
  for (int i = 0; i < 26; ++i) click(290, 56, button::right);
  click(goX, bottomRowY);
  EXPECT_FALSE(run());
  ASSERT_EQ(s->combination.optionCount[0], -250);
  const CombinationBreakevens kept = breakevens();
  ASSERT_EQ(kept.count, 2);
  EXPECT_DOUBLE_EQ(kept.spans[0].from, 900);
  EXPECT_DOUBLE_EQ(kept.spans[0].to, 900);
  EXPECT_NEAR(kept.spans[1].from, 1060 + 10 * 1000.0 / 1500, 1e-9);
  EXPECT_TRUE(kept.loss.openEnded);
  EXPECT_DOUBLE_EQ(kept.loss.net, -140000);
}

// 200 shares after GO with 100, and no GO since: the table keeps the values of 100
// shares and 10 calls, its net column the cost basis of 200 shares, -200400 (-100400 at
// 1000). That net crosses zero between 1910 (-300) and 1920 (800), at 1912.73: the
// graph's one tick (x 410 + 191.273 x 1.15) and the printout's block say so, not the
// valuation's 1003.6.
TEST_F(WorkedExample, CountChangedWithoutGoBreaksEvenWhereTheNetColumnDoes) {
  click(370, 125);  // STEP 100, 200 shares
  click(290, 20);
  EXPECT_FALSE(run());
  ASSERT_EQ(s->combination.shareCount, 200);
  ASSERT_DOUBLE_EQ(s->combination.costBasis, -200400);
  EXPECT_NEAR(breakevens().spans[0].from, 1910 + 10 * 300.0 / 1100, 1e-9);
  // At once the table's net at 1060, as the page prints it: the values of the last GO
  // (100 shares and 10 calls, 106000 + 600) against the new cost basis.
  EXPECT_EQ(textAt(553, 20), "-93800.0");

  click(600, 230);  // the graph
  EXPECT_FALSE(run());
  for (int y = 118; y <= 122; ++y) EXPECT_EQ(s->canvas.pixel(629, y), colour::black) << y;
  EXPECT_NE(s->canvas.pixel(525, 118), colour::black);

  const Page page = print();
  EXPECT_EQ(at(page, 1000, 1560), "  -100400.0");  // the net at 1000
  EXPECT_EQ(at(page, 900, 2580), "     1912.7");
}

// S = 100 (option slot 0 on the grid of 1) before the combination was ever valued: the
// table opens with today's price on its eighth line, rows 93 ... 106, the printout's
// rows run down from 115, and GO keeps the table where it opened.
TEST_F(CombinationScreenTest, BeforeTheFirstValuationTheTableLiesOnTheGridOfS) {
  OptionRecord& o = s->optionSlots[0];
  o.underlyingPrice = 100;
  o.strikePrice = 100;
  valueOption(0, 4);
  ASSERT_EQ(o.priceStep, 1);
  EXPECT_FALSE(run());
  ASSERT_FALSE(s->combination.valued);
  EXPECT_EQ(textAt(413, 202), "93.0");
  EXPECT_EQ(textAt(413, 20), "106.0");
  EXPECT_EQ(firstPrintedCombinationRow(*s), 115);
  click(goX, bottomRowY);
  EXPECT_FALSE(run());
  ASSERT_TRUE(s->combination.valued);
  EXPECT_EQ(textAt(413, 202), "93.0");
  EXPECT_EQ(textAt(413, 20), "106.0");
}

// The combination's what-if settings (20 weeks, volatility +10, rate +1.0) stay through
// every valuation that may run before or around a what-if: the switch to Final and back
// (each runs GO), a count changed just before the what-if GO, printing and leaving.
// The what-if GO values with exactly them.
TEST_F(WorkedExample, WhatIfSettingsOutliveEveryValuationAroundAWhatIf) {
  click(370, 335);  // Actual
  click(370, 100);  // STEP 10
  click(550, 345);  // 20 weeks
  click(550, 345);
  click(550, 287);  // volatility +10
  click(540, 317);  // rate +1.0
  click(370, 320);  // Final, then Actual again
  click(370, 335);
  click(290, 20);   // 110 shares, not valued yet
  click(585, 382);  // what-if GO
  EXPECT_FALSE(run());
  const CombinationRecord& c = s->combination;
  const auto settingsKept = [&](const char* after) {
    EXPECT_EQ(c.whatIfWeeks, 20) << after;
    EXPECT_EQ(c.whatIfVolatilityChange, 10) << after;
    EXPECT_DOUBLE_EQ(c.whatIfRateChange, 1.0) << after;
  };
  settingsKept("what-if GO");
  ASSERT_TRUE(c.whatIfComputed);
  const std::optional<WhatIfValuation> expected = valueCombinationWhatIf(
      combinationInputs(c, s->optionSlots), c.positionInUse, combinationContext(*s));
  ASSERT_TRUE(expected.has_value());
  EXPECT_EQ(c.combinationValues, expected->table.combinationValues);

  const Page page = print();
  EXPECT_EQ(at(page, 1400, 790), "   20");  // the what-if block prints them
  settingsKept("printing");
  click(60, bottomRowY);  // RETURN
  EXPECT_TRUE(run());
  settingsKept("leaving");
}

TEST_F(CombinationScreenTest, WindowGrowsWhileShownAndReturnLeaves) {
  EXPECT_FALSE(run());
  EXPECT_EQ(platform.windowFrame().height(), 441);
  EXPECT_EQ(s->canvas.pixel(0, 419), colour::black);
  click(60, bottomRowY);
  EXPECT_TRUE(run());
  EXPECT_EQ(left, Module::menu);
  EXPECT_EQ(platform.windowFrame().height(), 421);
}

// The button row is strict: y 390 and 415 are outside it.
TEST_F(CombinationScreenTest, ButtonRowBordersAreOutside) {
  click(60, 390);
  click(60, 415);
  EXPECT_FALSE(run());
  EXPECT_FALSE(left.has_value());
}

TEST_F(CombinationScreenTest, ClipboardPictureHoldsTheWholeScreen) {
  platform.queueAnswer(2);  // Clipboard
  click(160, bottomRowY);
  EXPECT_FALSE(run());
  ASSERT_EQ(platform.clipboardPictures().size(), 1u);
  EXPECT_EQ(platform.clipboardPictures()[0].width(), 638);
  EXPECT_EQ(platform.clipboardPictures()[0].height(), 420);
  // PRINT leaves the slots alone: the Final tables stay until the screen is left.
  EXPECT_FALSE(left.has_value());
}

TEST_F(CombinationScreenTest, PositionMessages) {
  valueOption(0);
  valueOption(1);
  valueOption(2);
  s->optionSlots[1].underlyingPrice = 1000.2;  // differs at the first decimal
  s->optionSlots[2].dividend = 0.01;
  s->optionSlots[2].remainingLife = 0;
  s->futureSlots[0].spotPrice = 999.94;        // rounds to 999.9
  valueFuture(0);
  valueFuture(1);
  s->finalOrActual = Valuation::actual;
  EXPECT_FALSE(run());
  EXPECT_EQ(textAt(5, 85), "Option 2 :");
  EXPECT_EQ(textAt(80, 85), "Wrong underlying price !");
  EXPECT_EQ(textAt(5, 135), "Option 3 :");
  EXPECT_EQ(textAt(80, 150), "Wrong dividend !");
  EXPECT_EQ(textAt(80, 165), "No remaining life !");
  EXPECT_EQ(textAt(5, 185), "Future 1 :");
  EXPECT_EQ(textAt(80, 185), "Wrong underlying price !");
  EXPECT_EQ(textAt(5, 217).rfind("Future: ", 0), 0u);
  const std::array<bool, 7> expected{1, 0, 0, 0, 1, 0, 0};
  EXPECT_TRUE(s->combination.positionInUse == expected);
}

// The widest figure of every field stays whole, with its sign, inside its field.
TEST_F(CombinationScreenTest, WidestFiguresStayInsideTheirFields) {
  for (int j = 0; j < 3; ++j) valueOption(j);
  valueFuture(0);
  valueFuture(1);
  valueBond(0);
  valueBond(1);
  s->finalOrActual = Valuation::actual;
  CombinationRecord& c = s->combination;
  c.positionInUse = {1, 1, 1, 1, 1, 1, 1};
  for (OptionRecord& o : s->optionSlots) {
    o.underlyingPrice = 10000;
    o.warrantPrice = 99999.9;
    o.expensesPercent = 50;
  }
  for (FutureRecord& f : s->futureSlots) f.futurePrice = 99999;
  for (BondRecord& b : s->bondSlots) b.bondPrice = 99999;
  c.shareCount = 100000;
  c.shareExpensesPercent = 90;
  c.optionCount = {10000, -10000, 10000};
  c.futureCount = {-10000, 10000};
  c.futureMarginPercent = {100, 100};
  c.bondAmount = {10000, 10000};
  c.bondExpensesPercent = {90, 90};
  c.accountAmount = -10000000;
  c.accountRatePercent = 90;
  c.whatIfRateChange = -30;
  c.whatIfVolatilityChange = -50;
  refreshCombinationFields(*s);

  struct Shown {
    int x, y;
    FontId font;
    int right;  // last pixel column of the field
    const char* whole;
  };
  // -100000 x 10000 x 1.9; 10000 x 99999.9 x 1.5 (a written option: -999999000 less
  // expenses of 499999500); 10000 x 99999 at 100 % margin;
  // 10000 x 99999 x 1.9.
  const Shown shown[] = {
      {265, 7, FontId::font13, 325, "100000"},       {265, 23, FontId::font10, 325, "-1900000000"},
      {265, 44, FontId::font13, 325, "10000"},       {265, 60, FontId::font10, 325, "-1499998500"},
      {265, 94, FontId::font13, 325, "-10000"},      {265, 110, FontId::font10, 325, "499999500"},
      {265, 187, FontId::font13, 325, "-10000"},     {265, 203, FontId::font10, 325, "-999990000"},
      {202, 197, FontId::font13, 242, "100"},        {265, 283, FontId::font10, 325, "-1899981000"},
      {202, 277, FontId::font13, 242, "90.0"},       {265, 345, FontId::font11, 325, "-10000000"},
      {202, 348, FontId::font13, 242, "90.0"},       {538, 310, FontId::font13, 589, "-30.0"},
      {522, 280, FontId::font13, 589, "-50"},
  };
  for (const Shown& f : shown) {
    SCOPED_TRACE(f.whole);
    const std::string t = textAt(f.x, f.y);
    EXPECT_EQ(t.rfind(f.whole, 0), 0u) << t;
    s->canvas.setFont(f.font);
    EXPECT_LE(f.x + s->canvas.textWidth(t) - 1, f.right);
  }
  // The total keeps every digit and its sign and ends inside the panel.
  const std::string total = textAt(5, 368);
  const std::string figure = total.substr(total.find_last_of(' ') + 1);
  EXPECT_NEAR(std::stod(figure), c.totalCashInvestment, 1.0) << total;
  s->canvas.setFont(FontId::font13);
  EXPECT_LE(5 + s->canvas.textWidth(total) - 1, 327);
}

// The texts the screen writes itself are the same in every language.
TEST_F(CombinationScreenTest, FixedTextsInEveryLanguage) {
  valueOption(0);
  s->finalOrActual = Valuation::actual;
  for (int language : {1, 2, 3}) {
    SCOPED_TRACE(language);
    s->language = static_cast<Language>(language);
    loadLanguage(s->texts, static_cast<Language>(language), s->versionStamp);
    EXPECT_FALSE(run());
    EXPECT_EQ(textAt(160, 339), "FIXED");
    EXPECT_EQ(textAt(150, 352), "VARIABLE");
    EXPECT_EQ(textAt(138, 17).rfind("Div:", 0), 0u);
    EXPECT_EQ(textAt(243, 17), "%");
    EXPECT_EQ(textAt(243, 348), "%");
    EXPECT_EQ(textAt(5, 85), "Option 2 :");
    EXPECT_EQ(textAt(5, 185), "Future 1 :");
  }
}

}  // namespace
}  // namespace qv::test
