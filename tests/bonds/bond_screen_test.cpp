// The bond screen on the scripted platform: the field table's zones (no pixel in two
// zones), a rate stepped through all its zones holding the figure it shows, the widest
// figures of the results bar and the input panel, the printed page for a coupon bond,
// a zero bond, a shortened table and a yield at the top of the table, the what-if graph's
// curve where the table's rows put it for redemptions other than 100, and leaving the
// screen with the slot kept and the table's kind kept through a declined quit.
// Expected figures are worked out by hand from the present value of the coupons and the
// redemption, R x (c x (1 - 1/q) / r + 1/q) with q = (1 + r)^n, the table's rows
// truncated to cents.
#include "bonds/bond_inputs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "bonds/bond_results.h"
#include "bonds/bond_screen.h"
#include "bonds/bond_whatif.h"
#include "engines/bond_engine.h"
#include "support/field_table_checks.h"
#include "support/scripted_app.h"

namespace qv {
namespace {

class BondScreenTest : public test::ScriptedAppTest {
 protected:
  void SetUp() override {
    ScriptedAppTest::SetUp();
    screenModule = Module::bond;
    s->stepSize = 1;
    s->redrawLabels = 1;
  }

  BondRecord& bond() { return currentBond(*s); }

  bool click(int x, int y, int direction = 1) {
    return applyBondClick(*s, test::clickAt(*s, x, y, direction));
  }

  // The hand-worked bond: redemption 100, coupon 7, ten years (15.06.2036).
  void tenYearBond(double rate) {
    bond().couponPerYear = 7;
    bond().maturityYear = 2036;
    bond().marketRate = rate;
  }

  // The right end of the text drawn at (x, y), in font13.
  int rightEnd(int x, int y) {
    for (const VisibleText& t : s->canvas.visibleTexts())
      if (t.x == x && t.y == y) {
        s->canvas.setFont(FontId::font13);
        return x + s->canvas.textWidth(t.text);
      }
    return -1;
  }

};

TEST_F(BondScreenTest, NoPixelLiesInTwoZonesOfAField) {
  // Overlapping zones would step a field twice with one click (the coupon's finest zone
  // once started at 284, inside its tenths zone).
  for (const BondFieldRow& row : bondFieldTable()) {
    const NumberField& f = row.geometry;
    for (int x = 0; x < 640; ++x) {
      int hits = 0;
      for (int z = 0; z < f.zoneCount; ++z) hits += f.zones[z].left < x && x < f.zones[z].right;
      EXPECT_LE(hits, 1) << "x " << x << " band " << f.top;
    }
  }
  // The coupon at the shared bound: 284 steps a tenth, 285 a hundredth.
  click(284, 170);
  EXPECT_DOUBLE_EQ(bond().couponPerYear, 7.6);
  click(285, 170);
  EXPECT_DOUBLE_EQ(bond().couponPerYear, 7.61);
}

TEST_F(BondScreenTest, AClickOnAFigureStepsItsField) {
  test::expectFiguresOnTheirFields(bondFieldTable(), bond(), s->todayYear);
}

// A value typed goes where a click in the same place goes, in the units the field shows:
// the rate in per cent to two decimals (its 0.01 % zone), held as a fraction; the price
// only in yield mode, the rate only in fair-value mode; the year from this year on; the
// shortening up to the remaining life in whole months.
TEST_F(BondScreenTest, ATypedValueGoesWhereAClickGoesInTheUnitsShown) {
  using B = BondRecord;
  const struct {
    const char* note;
    BondCompute mode;
    int x, y;
    double lower, upper;
    int decimals;
    double typed;
    double (*read)(const B&);
    double held;
    bool whatIf;  // whatIfStale set rather than actualStale
  } cases[] = {
      {"redemption", BondCompute::fairValue, 300, 137, 1, 250000, 1, 101.5,
       [](const B& b) { return b.redemption; }, 101.5, false},
      {"rate in per cent", BondCompute::fairValue, 240, 240, 0.1, 30, 2, 6.55,
       [](const B& b) { return b.marketRate; }, 0.0655, false},
      {"price in yield mode", BondCompute::yield, 240, 240, 1, 9999999.99, 2, 95.25,
       [](const B& b) { return b.bondPrice; }, 95.25, false},
      {"month", BondCompute::fairValue, 200, 293, 1, 12, 0, 3,
       [](const B& b) { return double(b.maturityMonth); }, 3, false},
      {"year from this year", BondCompute::fairValue, 280, 293, 2026, 2200, 0, 2030,
       [](const B& b) { return double(b.maturityYear); }, 2030, false},
      {"shortening within 2.5 years", BondCompute::yield, 540, 287, 0, 30, 0, 30,
       [](const B& b) { return double(b.shorteningMonths); }, 30, true},
  };
  for (const auto& c : cases) {
    BondRecord r = bond();
    r.bondComputeMode = c.mode;
    r.remainingLife = 2.5;
    const BondRecord before = r;
    const std::optional<TypedField> f = test::typedFieldAt(bondFieldTable(), r, s->todayYear, c.x, c.y);
    ASSERT_TRUE(f) << c.note;
    EXPECT_NEAR(f->lower, c.lower, 1e-9) << c.note;
    EXPECT_NEAR(f->upper, c.upper, 1e-9) << c.note;
    EXPECT_EQ(f->decimals, c.decimals) << c.note;
    f->store(c.typed);
    EXPECT_EQ(c.read(r), c.held) << c.note;
    EXPECT_EQ(r.actualStale, !c.whatIf) << c.note;
    EXPECT_EQ(r.whatIfStale, c.whatIf) << c.note;
    // The other compute mode's member sharing the field is left alone.
    const bool rateField = c.y == 240;
    EXPECT_EQ(r.marketRate, rateField && c.mode == BondCompute::fairValue ? c.held : before.marketRate) << c.note;
    EXPECT_EQ(r.bondPrice, rateField && c.mode == BondCompute::yield ? c.held : before.bondPrice) << c.note;
  }
}

TEST_F(BondScreenTest, RateSteppedThroughItsZonesHoldsWhatItShows) {
  // 7.50 -> 6.50 (1 %) -> 5.90 (6 x 0.1 %) -> 6.03 (13 x 0.01 %) -> 6.00 (3 x -0.01 %).
  click(240, 240, -1);
  for (int i = 0; i < 6; ++i) click(280, 240, -1);
  for (int i = 0; i < 13; ++i) click(300, 240, 1);
  for (int i = 0; i < 3; ++i) click(300, 240, -1);
  EXPECT_EQ(bond().marketRate, 0.06);
  EXPECT_EQ(bond().actualStale, 1);
  // 1 % below 6.00 %: the what-if table starts at 5.0 %, the printout at 7.5 %.
  EXPECT_EQ(bondStartRow(bond()), 50);
  tenYearBond(bond().marketRate);
  bondActualGo(*s);
  const auto page = print();
  EXPECT_EQ(page.at({200, 760}), "  7.5");
}

TEST_F(BondScreenTest, TableStartsOnePerCentBelowTheRateOrTheYield) {
  struct Case {
    std::uint8_t mode;
    double rate, yield;
    int row;
  };
  const Case cases[] = {
      {1, 0.06, 0.2, 50},     // the market rate in mode 1, whatever the yield
      {2, 0.06, 0.0774, 67},  // the yield in mode 2: 77.4 - 10 truncated
      {2, 0.06, 0.0105, 50},  // 10.5 - 10 truncates to 0: the market rate's row instead
      {2, 0.06, 0.0095, 50},  // -0.5 truncates to 0 as well
      {2, 0.06, 0.0, -10},    // no yield: below the table, drawn from row 1
      {1, 0.001, 0.0, -9},
  };
  for (const Case& c : cases) {
    bond().bondComputeMode = static_cast<BondCompute>(c.mode);
    bond().marketRate = c.rate;
    bond().bondYield = c.yield;
    EXPECT_EQ(bondStartRow(bond()), c.row) << int(c.mode) << " " << c.rate << " " << c.yield;
  }
}

TEST_F(BondScreenTest, WidestFiguresKeepEveryDigitInTheirColumns) {
  // Redemption 250000, coupon 9999, 174 years (to 15.06.2200) at 0.1 %: row 1 is
  // 9999 x 158.68 + 250000 / 1.19007 = 1806233.27.
  bond().redemption = 250000;
  bond().couponPerYear = 9999;
  bond().maturityYear = 2200;
  bond().marketRate = 0.001;
  bond().shorteningMonths = 0;
  bondActualGo(*s);
  showBondScreen(*s);
  EXPECT_EQ(textAt(222, 130), "250000.0");
  EXPECT_EQ(textAt(230, 165), "9999.00");
  EXPECT_EQ(textAt(2, 21), "0.10");
  EXPECT_EQ(textAt(68, 21), "1806233.27");
  EXPECT_EQ(textAt(290, 21), "174.000");
  EXPECT_EQ(textAt(412, 21), "174.000");
  EXPECT_EQ(textAt(162, 21), "");  // no Vola at 0.1 %
  EXPECT_EQ(textAt(228, 21), "");
  EXPECT_LE(rightEnd(2, 21), 57);     // "%"
  EXPECT_LE(rightEnd(68, 21), 162);   // the Vola column
  EXPECT_LE(rightEnd(290, 21), 350);  // " Years"
  EXPECT_LE(rightEnd(412, 21), 405 + s->canvas.textWidth("(              "));

  auto page = print();
  EXPECT_EQ(page.at({700, 200}), " 250000");     // a decimal given up, no digit
  EXPECT_EQ(page.at({1900, 200}), "  9999.00");
  EXPECT_EQ(page.at({1900, 360}), "1806233.3");  // fair value
  EXPECT_EQ(page.at({1900, 420}), "   174.000 Years");
  // At 0.1 % the table starts at 3.0 %; its last line is 0 %: 250000 + 174 x 9999.
  EXPECT_EQ(page.at({200, 760}), "  3.0");
  EXPECT_EQ(page.at({200, 760 + 30 * 60}), "  0.0");
  EXPECT_EQ(page.at({700, 760 + 30 * 60}), " 1989826");
  EXPECT_EQ(page.at({700, 760 + 29 * 60}), " 1806233");

  // The same bond priced at the price field's top: above the value at 0 %, so no yield.
  s->redrawLabels = 1;
  bond().bondComputeMode = BondCompute::yield;
  bond().bondPrice = 9999999.99;
  bondActualGo(*s);
  showBondScreen(*s);
  EXPECT_EQ(textAt(68, 21), "9999999.99");
  EXPECT_EQ(textAt(2, 21), "0.00");
  EXPECT_EQ(textAt(230, 235), "10000000");  // decimals given up inside the box
  EXPECT_LE(rightEnd(230, 235), 329);
  page = print();
  EXPECT_EQ(page.at({1900, 260}), " 10000000");
  EXPECT_EQ(page.at({1900, 360}), "     0.00 %");
}

TEST_F(BondScreenTest, PrintedPageOfTheCouponBondAt725) {
  // 7.25 %: first row 72.5 + 15 = 87, rows 8.7 % down to 5.7 %.
  tenYearBond(0.0725);
  bond().securityName = "BUND36";
  bondActualGo(*s);
  const auto page = print();
  ASSERT_FALSE(page.empty());
  EXPECT_EQ(platform.printedPages().back().jobName, "BUND36");
  EXPECT_EQ(page.at({200, 100}), "Bond: BUND36");
  EXPECT_EQ(page.at({700, 200}), "  100.0");
  EXPECT_EQ(page.at({1900, 200}), "     7.00");
  EXPECT_EQ(page.at({700, 260}), "   15. Jun  2036");
  EXPECT_EQ(page.at({1350, 260}), "Interest rate:");
  EXPECT_EQ(page.at({1900, 260}), "     7.3   %");  // 7.25 to one decimal, half away from zero
  // (the fraction 0.0725 times 100 is 7.2499..., which would print 7.2)
  EXPECT_EQ(page.at({200, 360}), "Actual values:");
  EXPECT_EQ(page.at({1350, 360}), "Fair Value:");
  EXPECT_EQ(page.at({1900, 360}), "    98.26");  // between rows 72 (98.60) and 73 (97.92)
  EXPECT_EQ(page.at({1900, 420}), "    10.000 Years");
  EXPECT_EQ(page.count({200, 530}), 0u);          // no what-if block
  EXPECT_EQ(page.at({200, 650}), "Interest rate: %");
  EXPECT_EQ(page.at({700, 650}), "Fair Value:");
  EXPECT_EQ(page.at({1200, 650}), "Volatility");
  EXPECT_EQ(page.at({1700, 650}), "Duration");
  EXPECT_EQ(page.at({200, 700}).size(), 139u);
  // First, middle (7.2 %) and last rows: rate, value, Vola, Duration.
  const auto row = [&](int y) {
    return page.at({200, y}) + "|" + page.at({700, y}) + "|" + page.at({1200, y}) + "|" + page.at({1700, y});
  };
  EXPECT_EQ(row(760), "  8.7|   88.94|   6.77|   7.36");
  EXPECT_EQ(row(760 + 15 * 60), "  7.2|   98.60|   7.00|   7.50");
  EXPECT_EQ(row(760 + 30 * 60), "  5.7|  109.70|   7.23|   7.64");
  EXPECT_EQ(page.count({200, 760 + 31 * 60}), 0u);
  EXPECT_EQ(page.at({200, 2650}), "Basis of calculation:");
  EXPECT_EQ(page.at({1000, 2650}), "  10.000  Years remaining life");
}

TEST_F(BondScreenTest, PrintedZeroBondShortenedAndTopOfTheTable) {
  // A zero bond of 1000 over five years at 5 %: rows 6.5 % ... 3.5 %, the life as duration.
  bond().redemption = 1000;
  bond().couponPerYear = 0;
  bond().maturityYear = 2031;
  bond().marketRate = 0.05;
  bondActualGo(*s);
  auto page = print();
  EXPECT_EQ(page.at({700, 760}), "  729.88");
  EXPECT_EQ(page.at({1200, 760}), "   4.70");
  EXPECT_EQ(page.at({1700, 760}), "   5.00");
  EXPECT_EQ(page.at({700, 760 + 15 * 60}), "  783.52");
  EXPECT_EQ(page.at({1200, 760 + 15 * 60}), "   4.76");
  EXPECT_EQ(page.at({700, 760 + 30 * 60}), "  841.97");
  EXPECT_EQ(page.at({1700, 760 + 30 * 60}), "   5.00");

  // Twelve months shorter after a what-if GO: the block, the table 100 lower, four years.
  bond().shorteningMonths = 12;
  bondWhatIfGo(*s);
  page = print();
  EXPECT_EQ(page.at({200, 530}), "What-if-calculations:");
  EXPECT_EQ(page.at({200, 590}), "Shortening of life in months:");
  EXPECT_EQ(page.at({1400, 590}), "    12");
  EXPECT_EQ(page.count({200, 650}), 0u);
  EXPECT_EQ(page.at({200, 750}), "Interest rate: %");
  EXPECT_EQ(page.at({200, 860}), "  6.5");
  EXPECT_EQ(page.at({700, 860 + 15 * 60}), "  822.70");  // 1000 / 1.05^4 = 822.70
  EXPECT_EQ(page.at({1700, 860 + 15 * 60}), "   4.00");
  EXPECT_EQ(page.at({1900, 360}), "   783.52");  // the full-life result stays
  EXPECT_EQ(page.at({1000, 860 + 31 * 60 + 30}), "   4.000  Years remaining life");

  // A yield of 29.05 %: 290.5 + 15 = 305, lowered to 300; no Vola from 29.5 % up.
  tenYearBond(0.0725);
  bond().redemption = 100;
  bondActualGo(*s);
  bond().bondComputeMode = BondCompute::yield;
  bond().bondYield = 0.2905;
  page = print();
  EXPECT_EQ(page.at({200, 650}), "Yield:%");
  EXPECT_EQ(page.at({700, 650}), "Bond price:");
  EXPECT_EQ(page.at({1900, 360}), "    29.05 %");
  EXPECT_EQ(page.at({200, 760}), " 30.0");
  EXPECT_EQ(page.at({700, 760}), "   28.89");
  EXPECT_EQ(page.count({1200, 760 + 5 * 60}), 0u);        // 29.5 %
  EXPECT_EQ(page.at({1200, 760 + 6 * 60}), "   4.06");     // 29.4 %
  EXPECT_EQ(page.at({200, 760 + 30 * 60}), " 27.0");
}

TEST_F(BondScreenTest, WhatIfCurveLiesWhereTheTableRowsPutIt) {
  // The graph plots the value in % of the redemption: the rate axis carries a label 2i %
  // at the tick x 310 + 32 i (16 pixels per per cent), the value axis a label 20i % at the
  // tick y 310 - 26 i (1.3 pixels per per cent), pixels truncated. Each whole per cent from
  // 1 to 19 % is a point of the curve; its height comes from the table's own row at that
  // rate, read as the user reads it, so a curve scaled by anything but the redemption
  // leaves those points. Anchor figures (python3, present value of coupons and
  // redemption): the zero bond of 1000 over five years is worth 783.53 at 5 % (the row
  // truncates to 783.52, 78.35 %, y 208); the bond of 250 with a coupon of 10 over ten
  // years is worth 157.83 at 10 % (63.13 %, y 227).
  struct Case {
    double redemption, coupon;
    int maturityYear;
    int anchorRate;
    const char* anchorRow;
  };
  const Case cases[] = {{1000, 0, 2031, 5, "783.52"}, {250, 10, 2036, 10, "157.83"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "redemption " << c.redemption << " coupon " << c.coupon);
    SetUp();
    bond().redemption = c.redemption;
    bond().couponPerYear = c.coupon;
    bond().maturityYear = static_cast<std::int16_t>(c.maturityYear);
    bond().marketRate = 0.05;
    bondActualGo(*s);
    try {
      runBondWhatIf(*s);  // no events: the view is drawn and waits
      ADD_FAILURE() << "the view returned without a click";
    } catch (const ScriptEnd&) {
    }
    for (int i = 1; i <= 10; ++i) {
      EXPECT_EQ(textAt(292 + 32 * i, 317), std::to_string(2 * i)) << i;
      EXPECT_EQ(textAt(270, 307 - 26 * i), std::to_string(20 * i)) << i;
    }
    for (int rate = 1; rate <= 19; ++rate) {
      // Row 10 x rate on the table's lowest line; the rows leave the graph alone.
      bond().tableScroll = static_cast<std::int16_t>(10 * rate);
      drawBondRows(*s);
      ASSERT_EQ(textAt(2, 321), std::to_string(rate) + ".0");
      const std::string shown = textAt(68, 321);
      if (rate == c.anchorRate) {
        EXPECT_EQ(shown, c.anchorRow);
      }
      const double percent = std::stod(shown) / c.redemption * 100;
      const int x = 310 + 16 * rate;
      const int y = static_cast<int>(310 - 1.3 * percent);
      std::string reds;
      bool near = false, far = false;
      for (int py = 40; py < 340; ++py) {
        if (s->canvas.pixel(x, py) != colour::red) continue;
        reds += " " + std::to_string(py);
        near = near || std::abs(py - y) <= 1;
        far = far || std::abs(py - y) > 2;
      }
      EXPECT_TRUE(near && !far) << rate << " %: row " << shown << " = " << percent
                                << " % of the redemption, expected y " << y << " at x " << x
                                << ", red at y" << (reds.empty() ? " (none)" : reds);
    }
  }
}

TEST_F(BondScreenTest, LeavingKeepsTheSlotAndADeclinedQuitKeepsTheShortenedTable) {
  const auto press = [&](int x, int y) { test::queueClick(platform, {x, y}); };
  press(390, 377);  // slot 3
  press(540, 290);  // one month
  press(585, 382);  // what-if GO
  platform.queueEvent({EventKind::close, 0, 0, 0});
  platform.queueAnswer(2);  // stay
  press(60, 382);            // RETURN
  s->bondSlots[2].maturityYear = 2030;
  EXPECT_EQ(runBondScreen(*s), Module::menu);
  EXPECT_EQ(s->lastBondScreenSlot, 2);
  EXPECT_EQ(s->bondSlots[2].shortenedLife, 1);
  EXPECT_EQ(s->bondSlots[2].shorteningMonths, 1);
  EXPECT_FALSE(s->moduleScreen.has_value());
}

}  // namespace
}  // namespace qv
