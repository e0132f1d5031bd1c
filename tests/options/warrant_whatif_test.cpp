// The warrant what-if view and the warrant printout on the scripted platform: the
// worked call's table and graph, scrolling at both ends of the grid, the caption after
// an actual and after a what-if calculation, a record never valued, repaint, the quit
// question, PRINT and RETURN; the printed page's texts at their places for a call and a
// put, with and without expenses, after an actual and a what-if calculation; texts of
// all three languages inside the view.
#include "options/warrant_whatif.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <utility>

#include "app/catalogue.h"
#include "options/warrant_inputs.h"
#include "options/warrant_printout.h"
#include "support/scripted_app.h"
#include "ui/format.h"

namespace qv {
namespace {

constexpr Point printButton{60, 362};
constexpr Point returnButton{220, 362};
constexpr Point elsewhere{450, 200};

class WarrantWhatIf : public test::ScriptedAppTest {
 protected:
  void SetUp() override {
    ScriptedAppTest::SetUp();
    screenModule = Module::warrant;
  }

  OptionRecord& slot() { return s->optionSlots[s->currentOptionSlot]; }

  // The worked call: the start-up defaults with the maturity six months ahead.
  void workedCall() { slot().maturityMonth = 12; }

  // The warrant screen's two GO buttons.
  void valueActual() { computeActualValues(*s); }
  void valueWhatIf(int volatility, double rate, int weeks) {
    slot().whatIfVolatility = volatility;
    slot().whatIfInterestRate = rate;
    slot().whatIfWeeks = static_cast<std::int16_t>(weeks);
    computeWhatIfValues(*s);
  }

  // Runs the view over the queued events; true when it returned through RETURN, false
  // when it still waited once the events ran out.
  bool run() {
    try {
      runWarrantWhatIfTable(*s);
      return true;
    } catch (const ScriptEnd&) {
      return false;
    }
  }

  // The texts of table line k (0 the lowest): price, value, net, delta.
  std::string line(int k) const {
    const int y = 321 - 14 * k;
    return textAt(4, y) + " | " + textAt(68, y) + " | " + textAt(140, y) + " | " + textAt(218, y);
  }

  // Where the label of the price axis's last mark begins (it ends inside the frame).
  int rightmostPriceMark() const {
    int x = -1;
    for (const VisibleText& t : s->canvas.visibleTexts())
      if (t.y == 317 && t.x > 292 + 64 * 4) x = t.x;
    return x;
  }
};

TEST_F(WarrantWhatIf, WorkedCallAfterTheActualValues) {
  workedCall();
  valueActual();
  EXPECT_FALSE(run());
  // The current price on the middle line, its neighbours above and below.
  EXPECT_EQ(line(10), "1000.0 | 40.0 | 0.0 | 0.78");
  EXPECT_EQ(textAt(68, 321 - 14 * 11), "48.1");
  EXPECT_EQ(textAt(68, 321 - 14 * 9), "32.5");
  EXPECT_EQ(textAt(4, 321), "900.0");
  EXPECT_EQ(textAt(4, 41), "1100.0");
  // Caption in black: the actual rate, implied volatility and life.
  EXPECT_EQ(textAt(520, 352), "7.0 %");
  EXPECT_EQ(textAt(520, 367), "6  %");
  EXPECT_EQ(textAt(520, 382), "0.500 Years");
  EXPECT_EQ(textAt(350, 337), "<none>");
  EXPECT_EQ(s->canvas.pixel(330 + 2, 352 + 7), colour::black);  // the B of "Basis:"
  // 200 rows of 10: both axes labelled 400 ... 2000.
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(textAt(292 + 64 * k, 317), std::to_string(400 * k)) << k;
  EXPECT_EQ(textAt(rightmostPriceMark(), 317), "2000");  // moved left to stay in the frame
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(textAt(277, 307 - 53 * k), std::to_string(400 * k)) << k;
    EXPECT_EQ(s->canvas.pixel(310 + 64 * k, 314), colour::black) << k;
    EXPECT_EQ(s->canvas.pixel(305, 310 - 53 * k), colour::black) << k;
  }
  EXPECT_EQ(textAt(438, 327), "UNDERLYING EQUITY PRICE");
  EXPECT_EQ(textAt(320, 44), "WARRANT THEORETICAL VALUE");
  EXPECT_EQ(textAt(20, 338), "SCROLL: MOUSE LEFT / RIGHT");
  // The curve passes the current price (x 470) at the warrant's value 40: y 304.
  EXPECT_EQ(s->canvas.pixel(470, 304), colour::red);
  EXPECT_TRUE(s->tableScreen.has_value());
  EXPECT_EQ(platform.cursor(), CursorShape::arrow);
  EXPECT_EQ(slot().rowCount, 200);
}

TEST_F(WarrantWhatIf, ScrollingStopsAtBothEndsOfTheGrid) {
  // 250 rows of 1; the current price at row 5 puts the table at the bottom of the grid.
  slot().underlyingPrice = 5;
  slot().strikePrice = 5;
  slot().warrantPrice = 0.5;
  workedCall();
  valueActual();
  click(elsewhere, button::right);  // already at the bottom
  EXPECT_FALSE(run());
  EXPECT_EQ(textAt(4, 321), "1.0");
  EXPECT_EQ(textAt(4, 307), "1.0");
  EXPECT_EQ(textAt(4, 293), "2.0");
  EXPECT_EQ(textAt(4, 41), "20.0");

  // Left clicks move towards higher prices until the top row (250) is on the top line;
  // its delta place is empty although row 249 with its delta was there before.
  slot().currentRow = 239;
  for (int i = 0; i < 3; ++i) click(elsewhere);
  EXPECT_FALSE(run());
  // Row 250: the call at S = K = 5, W = 0.5 has an implied volatility of 29 % and a
  // calibration factor of 0.99756 (a separate Python valuation with its own N table);
  // (250 - 5 x exp(-0.07 x 0.5002)) / 0.99756 = 245.77, net 245.77 - 0.5. Both sit 0.02
  // and more from a rounding half of the shown tenth.
  EXPECT_EQ(line(20), "250.0 | 245.8 | 245.3 | <none>");
  EXPECT_EQ(textAt(4, 321), "230.0");
  EXPECT_NE(textAt(218, 55), "<none>");
  // Opened again at the top of the grid, a right click moves one row down.
  slot().currentRow = 240;
  click(elsewhere, button::right);
  EXPECT_FALSE(run());
  EXPECT_EQ(textAt(4, 41), "249.0");
  EXPECT_NE(textAt(218, 41), "<none>");

  // The middle button counts as a left click.
  slot().currentRow = 100;
  click(elsewhere, button::middle);
  EXPECT_FALSE(run());
  EXPECT_EQ(textAt(4, 321), "91.0");
}

TEST_F(WarrantWhatIf, WhatIfWithoutLifeShowsIntrinsicValuesInRed) {
  workedCall();
  valueActual();
  valueWhatIf(20, 5.5, 27);  // more than the half year left (today's date moved on)
  EXPECT_FALSE(run());
  EXPECT_EQ(textAt(350, 337), "What-if-calculations:");
  EXPECT_EQ(textAt(520, 352), "5.5 %");
  EXPECT_EQ(textAt(520, 367), "20  %");
  EXPECT_EQ(textAt(520, 382), "0.000 Years");
  EXPECT_EQ(s->canvas.pixel(330 + 2, 352 + 7), colour::red);
  EXPECT_EQ(line(10), "1000.0 | 0.0 | -40.0 | 0.50");
  EXPECT_EQ(line(11), "1010.0 | 10.0 | -30.0 | 1.00");
  EXPECT_EQ(line(9), "990.0 | 0.0 | -40.0 | 0.00");
}

TEST_F(WarrantWhatIf, RecordNeverValuedShowsZeros) {
  slot().rowCount = 0;
  slot().currentRow = 0;
  EXPECT_FALSE(run());
  EXPECT_EQ(slot().rowCount, 100);
  EXPECT_EQ(line(0), "10.0 | 0.0 | -40.0 | 0.00");
  EXPECT_EQ(line(1), "10.0 | 0.0 | -40.0 | 0.00");
  EXPECT_EQ(textAt(rightmostPriceMark(), 317), "1000");
}

TEST_F(WarrantWhatIf, NetShowsTheExpensesAtTheCurrentPrice) {
  workedCall();
  slot().expensesPercent = 1.5;
  slot().expensesFixed = 20;
  valueActual();
  EXPECT_FALSE(run());
  EXPECT_EQ(line(10), "1000.0 | 40.0 | -20.6 | 0.78");
}

TEST_F(WarrantWhatIf, FiguresThatOutgrowTheirColumnKeepTheirDigits) {
  // A ratio of 500 makes values of hundreds of thousands; a fixed expense of 32000
  // makes a net far below -9999.9.
  workedCall();
  slot().assetsPerWarrant = 500;
  slot().warrantPrice = 20000;
  slot().expensesFixed = 32000;
  valueActual();
  EXPECT_FALSE(run());
  // The delta, some 390 per warrant, gives up a decimal to keep 5 characters.
  EXPECT_EQ(line(10).substr(0, 28), "1000.0 | 20000.0 | -32000 | ");
  EXPECT_TRUE(std::regex_match(textAt(218, 181), std::regex(R"(3[0-9][0-9]\.[0-9])")))
      << textAt(218, 181);
}

TEST_F(WarrantWhatIf, CurveStaysInsideTheGraph) {
  // Values far beyond the value axis and a put's values at the bottom of the grid.
  for (OptionType type : {OptionType::call, OptionType::europeanPut}) {
    SetUp();
    workedCall();
    slot().optionType = type;
    slot().assetsPerWarrant = 99999;
    slot().warrantPrice = 99999.9;
    valueActual();
    EXPECT_FALSE(run());
    int red = 0;
    for (int y = 40; y < 399; ++y)
      for (int x = 1; x < 637; ++x) {
        if (s->canvas.pixel(x, y) != colour::red) continue;
        ++red;
        EXPECT_TRUE(x >= 313 && x <= 630 && y >= 45 && y <= 308) << x << "," << y;
        if (HasFailure()) return;
      }
    EXPECT_GT(red, 100) << static_cast<int>(type);
  }
}

TEST_F(WarrantWhatIf, RepaintCloseReturnAndPrint) {
  workedCall();
  valueActual();
  click(elsewhere);
  platform.queueEvent({EventKind::repaint});
  EXPECT_FALSE(run());
  EXPECT_EQ(textAt(4, 321), "910.0");  // the scrolled table, not the one saved at opening

  // Close: the quit question; No keeps the view.
  platform.queueEvent({EventKind::close});
  platform.queueAnswer(2);
  // PRINT: the choice, then a printed page; the button is raised again afterwards.
  platform.queueAnswer(3);
  platform.queuePrint(std::string());
  click(printButton);
  // RETURN.
  click(returnButton);
  EXPECT_TRUE(run());
  ASSERT_EQ(platform.alerts().size(), 2u);
  EXPECT_EQ(platform.alerts()[0].message, "Quit program ?");
  ASSERT_EQ(platform.printedPages().size(), 1u);
  EXPECT_EQ(platform.printedPages()[0].jobName, "Option 1");
  EXPECT_EQ(platform.printedPages()[0].texts.front().text, "Call: ");
  EXPECT_EQ(s->canvas.pixel(60, 352), colour::white);  // PRINT's bevel, raised
  EXPECT_FALSE(s->tableScreen.has_value());
  EXPECT_EQ(s->mouseX, 0);
  EXPECT_EQ(s->mouseY, 0);
  EXPECT_EQ(platform.cursor(), CursorShape::hourglass);
}

TEST_F(WarrantWhatIf, ButtonBordersScroll) {
  workedCall();
  valueActual();
  click({20, 362});   // on PRINT's left border
  click({60, 350});   // on its top border
  click({120, 362});  // on RETURN's left border
  EXPECT_FALSE(run());
  EXPECT_TRUE(platform.alerts().empty());
  EXPECT_EQ(textAt(4, 321), "930.0");
}

// The wheel turns the rows without the pause the view keeps after a click: a quick turn
// of several notches scrolls at once, one row a notch.
TEST_F(WarrantWhatIf, WheelScrollsWithoutThePause) {
  workedCall();
  valueActual();
  ScriptedEvent turn(EventKind::wheel, 100, 200);
  turn.notches = 4;
  platform.queueEvent(turn);
  EXPECT_FALSE(run());
  EXPECT_EQ(textAt(4, 321), "940.0");
  EXPECT_EQ(platform.pausedTicks(), 0);
  // Opened again (from 900) a click pauses as before.
  click(elsewhere, button::right);
  EXPECT_FALSE(run());
  EXPECT_EQ(textAt(4, 321), "890.0");
  EXPECT_EQ(platform.pausedTicks(), s->clickPause);
}

TEST_F(WarrantWhatIf, TextsStayInsideTheViewInEveryLanguage) {
  for (int language = 1; language <= 3; ++language) {
    for (std::uint8_t given : {0, 1}) {
      SetUp();
      s->language = static_cast<Language>(language);
      loadLanguage(s->texts, static_cast<Language>(language), s->versionStamp);
      workedCall();
      slot().underlyingPrice = 9000;
      slot().strikePrice = 9000;
      slot().warrantPrice = 400;
      valueActual();
      if (given) valueWhatIf(25, 12.5, 10);
      EXPECT_FALSE(run());
      // The frame's right column is whole: no text cell ran over it.
      for (int y = 39; y <= 399; ++y)
        ASSERT_EQ(s->canvas.pixel(637, y), colour::black) << language << " y " << y;
      // Caption labels end before their values begin.
      s->canvas.setFont(FontId::font13);
      for (int y : {352, 367, 382})
        for (const VisibleText& t : s->canvas.visibleTexts())
          if (t.y == y && t.x > 330 && t.x < 520) {
            EXPECT_LT(t.x + s->canvas.textWidth(t.text), 520) << language << " " << t.text;
          }
      s->canvas.setFont(FontId::font10);
      for (const VisibleText& t : s->canvas.visibleTexts())
        if (t.y == 327 || t.y == 338) {
          EXPECT_LE(t.x + s->canvas.textWidth(t.text), 636) << language << " " << t.text;
        }
    }
  }
}

// ---------------------------------------------------------------------------------------
// The printed page, through the print frame.

using test::Page;

// print() gives the page's texts by position, at() one of them.
class WarrantPrintout : public WarrantWhatIf {};

TEST_F(WarrantPrintout, WorkedCallAfterTheActualValues) {
  workedCall();
  slot().securityName = "ACME";
  valueActual();
  const Page page = print();
  const std::string dashes(139, '-');
  const std::pair<std::pair<int, int>, std::string> expected[] = {
      {{200, 100}, "Call: ACME"},
      {{1350, 100}, "15.06.2026"},
      {{200, 150}, dashes},
      {{200, 200}, "Underlying:"},   {{700, 200}, " 1000.0"},
      {{1350, 200}, "Dividend:"},    {{1900, 200}, "    0.00"},
      {{200, 260}, "Warrant:"},      {{700, 260}, "   40.0"},
      {{1350, 260}, "Strike price:"}, {{1900, 260}, " 1000.0"},
      {{200, 320}, "No. of Assets:"}, {{700, 320}, "    1.00"},
      {{1350, 320}, "Interest rate: "}, {{1900, 320}, "    7.0 %"},
      {{200, 380}, "Maturity date:"}, {{700, 380}, "   15. Dec  2026"},
      {{200, 490}, dashes},
      {{200, 540}, "Actual values:"},
      {{200, 600}, "Option:"},       {{700, 600}, "     6 %"},
      {{1350, 600}, "Life:"},        {{1900, 600}, "     0.500 Years"},
      {{200, 660}, "Delta:"},        {{700, 660}, "     0.78"},
      {{1350, 660}, "Vega:"},        {{1900, 660}, "     2.12"},
      {{200, 720}, "Theta:"},        {{700, 720}, "    -0.18"},
      {{1350, 720}, "Gearing:"},     {{1900, 720}, "    25.00"},
      {{200, 780}, "Premium:"},      {{700, 780}, "     4.00 %"},
      {{1350, 780}, "Yearly:"},      {{1900, 780}, "     8.00 %"},
      {{200, 840}, "Yield:"},        {{700, 840}, "    -1.28 %"},
      {{200, 900}, "Interest:"},     {{700, 900}, "    67.20"},
      {{1350, 900}, "Loss in value:"}, {{1900, 900}, "   -79.96"},
      {{200, 950}, dashes},
      // The table from row 110 down to row 90, the current price in the middle.
      {{200, 1100}, "Underlying:"}, {{700, 1100}, "Warrant:"},
      {{1200, 1100}, "Net:"},        {{1700, 1100}, "Delta:"},
      {{200, 1150}, dashes},
      {{200, 1210}, " 1100"},
      {{200, 1750}, " 1010"},        {{700, 1750}, "  48.10"},
      {{200, 1810}, " 1000"},        {{700, 1810}, "  40.00"},
      {{1200, 1810}, "   0.00"},     {{1700, 1810}, "   0.78"},
      {{200, 1870}, "  990"},        {{700, 1870}, "  32.50"},
      {{200, 2410}, "  900"},
      // The basis of the table.
      {{200, 2500}, "Basis of calculation:"},
      {{1000, 2500}, "   0.500  Years remaining life"},
      {{1000, 2560}, "   7.0 %  Marked interest rate"},
      {{1000, 2620}, "   6   %  Option"},
  };
  for (const auto& [place, text] : expected)
    EXPECT_EQ(at(page, place.first, place.second), text) << place.first << "," << place.second;
  EXPECT_TRUE(lineEmpty(page, 440));   // no expenses
  EXPECT_TRUE(lineEmpty(page, 1000));  // no what-if block
}

TEST_F(WarrantPrintout, CallAndPutWithAndWithoutExpensesAfterActualAndWhatIf) {
  struct Case {
    std::uint8_t type;
    bool expenses;
    bool whatIf;
    const char* net;
  };
  // The net at the current price. After the actual values the table holds the market
  // price there, so the net is minus the expenses: 1.5 % of W plus 10, that is 10.6 for
  // W = 40 and 10.375 for W = 25 (an exact half, rounded away from zero). After the
  // what-if (30 %, 5.5 %, 0.5002 - 4/52 years) a separate Python Black-Scholes gives the
  // row at S = K = 1000: 88.827 for the call and 65.815 for both puts (no American floor
  // at the money), shown to the tenth as 88.8 and 65.8; 65.8 - 25 - 10.375 comes to
  // 30.42499... in doubles and shows as 30.42.
  const Case cases[] = {
      {2, false, false, "   0.00"}, {2, true, false, " -10.60"}, {2, false, true, "  48.80"},
      {2, true, true, "  38.20"},   {1, false, false, "   0.00"}, {3, true, false, " -10.38"},
      {1, true, true, "  30.42"},   {3, false, true, "  40.80"},
  };
  for (const Case& c : cases) {
    SetUp();
    workedCall();
    slot().optionType = static_cast<OptionType>(c.type);
    slot().warrantPrice = c.type == 2 ? 40 : 25;
    if (c.expenses) {
      slot().expensesPercent = 1.5;
      slot().expensesFixed = 10;
    }
    valueActual();
    if (c.whatIf) valueWhatIf(30, 5.5, 4);
    const Page page = print();
    const std::string name = "type " + std::to_string(c.type) + (c.expenses ? " expenses" : "") +
                             (c.whatIf ? " what-if" : "");
    SCOPED_TRACE(name);
    EXPECT_EQ(at(page, 200, 100), c.type == 2 ? "Call: " : c.type == 1 ? "Amer.Put: " : "Euro.Put: ");
    // Premium and yearly premium for a call; the note and a negative gearing for a put.
    if (c.type == 2) {
      EXPECT_EQ(at(page, 200, 780), "Premium:");
      EXPECT_EQ(at(page, 1350, 780), "Yearly:");
      EXPECT_EQ(at(page, 1900, 720), "    25.00");
    } else {
      EXPECT_EQ(at(page, 200, 780), "Put: Premium not applicable !");
      EXPECT_EQ(at(page, 700, 780), "<none>");
      EXPECT_EQ(at(page, 1350, 780), "<none>");
      EXPECT_EQ(at(page, 1900, 720), "   -40.00");
    }
    // The expenses line only when set; the other lines keep their places.
    if (c.expenses) {
      EXPECT_EQ(at(page, 200, 440), "Expenses:");
      EXPECT_EQ(at(page, 500, 440), "  1.5 %");
      EXPECT_EQ(at(page, 850, 440), "Fixed:     10");
      EXPECT_EQ(at(page, 1400, 440), "Minimum:      0");
    } else {
      EXPECT_TRUE(lineEmpty(page, 440));
    }
    EXPECT_EQ(at(page, 200, 490), std::string(139, '-'));
    // After a what-if calculation the block is printed and the table moves down by 200.
    const int y0 = c.whatIf ? 1300 : 1100;
    if (c.whatIf) {
      EXPECT_EQ(at(page, 200, 1000), "What-if-calculations:");
      EXPECT_EQ(at(page, 200, 1060), "Shortening of life in weeks:");
      EXPECT_EQ(at(page, 1400, 1060), "     4");
      EXPECT_EQ(at(page, 200, 1120), "Option:");
      EXPECT_EQ(at(page, 1400, 1120), "    30   %");
      EXPECT_EQ(at(page, 200, 1180), "Interest rate: ");
      EXPECT_EQ(at(page, 1400, 1180), "     5.5 %");
      EXPECT_EQ(at(page, 1000, y0 + 1400), "   0.423  Years remaining life");
      EXPECT_EQ(at(page, 1000, y0 + 1460), "   5.5 %  Marked interest rate");
      EXPECT_EQ(at(page, 1000, y0 + 1520), "  30   %  Option");
    } else {
      EXPECT_TRUE(lineEmpty(page, 1000));
      EXPECT_EQ(at(page, 1000, y0 + 1400), "   0.500  Years remaining life");
      EXPECT_EQ(at(page, 1000, y0 + 1460), "   7.0 %  Marked interest rate");
    }
    EXPECT_EQ(at(page, 200, y0), "Underlying:");
    EXPECT_EQ(at(page, 200, y0 + 50), std::string(139, '-'));
    EXPECT_EQ(at(page, 200, y0 + 110), " 1100");
    EXPECT_EQ(at(page, 200, y0 + 110 + 20 * 60), "  900");
    EXPECT_EQ(at(page, 200, y0 + 1400), "Basis of calculation:");
    EXPECT_EQ(at(page, 1200, y0 + 110 + 10 * 60), c.net);
  }
}

TEST_F(WarrantPrintout, TableRowsAtTheEndsOfTheGrid) {
  struct Case {
    double price;
    const char* top;       // price of the first row
    const char* bottom;    // price of the last row
    bool topDelta, bottomDelta;
  };
  const Case cases[] = {
      {1000, " 1100", "  900", true, true},   // step 10: rows 110 down to 90
      {5, "   20", "    0", true, false},      // step 1: raised to row 20; row 0 has no delta
      {10000, "10000", " 9800", false, true},  // row 1000 is the top of the grid
      {164, "  174", "  154", true, true},     // the last price on the grid of 1
      {165, "  260", "   60", true, true},     // the first on the grid of 10
  };
  for (const Case& c : cases) {
    SetUp();
    workedCall();
    slot().underlyingPrice = c.price;
    slot().strikePrice = c.price;
    slot().warrantPrice = c.price / 25;
    valueActual();
    const Page page = print();
    SCOPED_TRACE(c.price);
    EXPECT_EQ(at(page, 200, 1210), c.top);
    EXPECT_EQ(at(page, 200, 1210 + 20 * 60), c.bottom);
    EXPECT_EQ(at(page, 1700, 1210) != "<none>", c.topDelta);
    EXPECT_EQ(at(page, 1700, 1210 + 20 * 60) != "<none>", c.bottomDelta);
    EXPECT_EQ(at(page, 200, 1210 + 21 * 60 + 30), "Basis of calculation:");
  }
}

TEST(FitFigure, KeepsEveryIntegerDigitAndTheSign) {
  struct Case {
    double value;
    int width, decimals;
    const char* fixed;
  };
  const Case cases[] = {
      {3.14159, 7, 2, "   3.14"},   // fits as asked
      {-9999.94, 7, 1, "-9999.9"},  // fills the width exactly
      {-32040, 7, 2, " -32040"},    // decimals give way
      {12345.67, 7, 2, "12345.7"},
      {99999.96, 7, 1, " 100000"},  // rounding adds a digit
      {123456789, 7, 1, "123456789"},  // wider than asked, no digit lost
      {-0.001, 6, 2, "  0.00"},  // rounds to zero: no sign
  };
  for (const Case& c : cases) EXPECT_EQ(fittedFixed(c.value, c.width, c.decimals), c.fixed) << c.value;
  EXPECT_EQ(fittedNumber(-32040, 7, 2), "   -32040");  // blank doubled, one for the sign
}

}  // namespace
}  // namespace qv
