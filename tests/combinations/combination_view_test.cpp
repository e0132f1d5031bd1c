// The combination's table and graph on the scripted platform, with the records filled
// through the combination's own checks, cash and valuation: the worked example under
// Final and Actual, the first placement and both ends of the scrolling, the toggle and
// its click bands, the graph's scale and zero line, the break-evens' ticks, and figures
// too wide for their columns.
#include "combinations/combination_view.h"

#include <QImage>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>

#include "app/catalogue.h"
#include "app/read_click.h"
#include "combination_view_fixture.h"

namespace qv::test {
namespace {

TEST_F(CombinationView, WorkedExampleUnderFinalAndActual) {
  workedExample();
  value(kFinal);
  show();
  // Cost basis -(100 x 1000) - 10 x 40 = -100400. At maturity a call is worth
  // max(0, price - 1000): at 1000 the shares alone, 100000, net -400; at 1060 the shares
  // 106000 and the calls 10 x 60, 106600, net 6200.
  EXPECT_EQ(line(0), "930.0 | 93000.0 | -7400.0");
  EXPECT_EQ(line(7), "1000.0 | 100000.0 | -400.0");
  EXPECT_EQ(line(13), "1060.0 | 106600.0 | 6200.0");
  EXPECT_EQ(textAt(430, 216), "SCROLL: MOUSE LEFT / RIGHT");

  value(kActual);
  drawCombinationView(*s);
  // Today the call is worth its price 40, so the net at 1000 is 0; at 1050 the net is
  // 5446 (the call valued at 84.6 by the option engine at the implied 6 %).
  EXPECT_EQ(line(7), "1000.0 | 100400.0 | 0.0");
  EXPECT_EQ(textAt(553, 202 - 14 * 12), "5446.0");
}

TEST_F(CombinationView, PlacementAndScrollingLimits) {
  // S = 100 on a grid of 1: today's price on the eighth line, rows 93 ... 106.
  callAtHundred();
  ASSERT_EQ(option0().priceStep, 1);
  s->combination.shareCount = 1;
  value(kFinal);
  option0().rowCount = 200;
  show();
  EXPECT_EQ(textAt(413, 202), "93.0");
  EXPECT_EQ(textAt(413, 20), "106.0");
  EXPECT_EQ(s->combinationView.firstTableRow, 93);

  // Upwards the top line stops at row rowCount 200: rows 187 ... 200.
  for (int i = 0; i < 120; ++i) click(500, 100, +1);
  EXPECT_EQ(s->combinationView.firstTableRow, 187);
  EXPECT_EQ(textAt(413, 20), "200.0");
  EXPECT_EQ(textAt(413, 202), "187.0");
  // Downwards the lowest line stops at row 1.
  for (int i = 0; i < 300; ++i) click(500, 100, -1);
  EXPECT_EQ(s->combinationView.firstTableRow, 1);
  EXPECT_EQ(textAt(413, 202), "1.0");
  EXPECT_EQ(textAt(413, 20), "14.0");
}

// The wheel reaches the table exactly where and while a click scrolls it: a notch over
// the table's band comes back from readClick as the click it stands for, and anywhere
// else (the band's edges, the toggle, the graph) it is no click at all, so the next
// real click is what the screen gets.
TEST_F(CombinationView, WheelTurnsTheTableOnlyWhileItIsShown) {
  constexpr CombinationDisplay table = CombinationDisplay::table, graph = CombinationDisplay::graph;
  struct Case {
    CombinationDisplay display;
    int x, y, notches;
    bool scrolls;
  };
  const Case cases[] = {
      {table, 500, 100, 1, true},   {table, 500, 100, -1, true},  {table, 411, 6, 1, true},
      {table, 639, 219, -1, true},  {table, 410, 100, 1, false},  {table, 500, 5, 1, false},
      {table, 500, 220, 1, false},  {table, 470, 235, 1, false},  {table, 580, 235, -1, false},
      {graph, 500, 100, 1, false},  {graph, 500, 100, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.display == table ? "table " : "graph ") << c.x << "," << c.y
                                    << " notches " << c.notches);
    s->combinationView.combinationView = c.display;
    ScreenInput input{[this](InputTargets& t) { addCombinationViewWheel(*s, t); }};
    ScriptedEvent turn(EventKind::wheel, c.x, c.y);
    turn.notches = c.notches;
    platform.queueEvent(turn);
    queueClick(platform, {5, 300});
    ASSERT_EQ(readClick(*s, -1, &input), WaitResult::click);
    if (c.scrolls) {
      EXPECT_EQ(std::pair(int{s->mouseX}, int{s->mouseY}), std::pair(c.x, c.y));
      // A notch up scrolls as a left click: the higher rows come in at the top.
      EXPECT_EQ(s->clickDirection, c.notches > 0 ? 1 : -1);
      EXPECT_TRUE(input.wheeled);
      ASSERT_EQ(readClick(*s, -1, &input), WaitResult::click);
    }
    EXPECT_EQ(std::pair(int{s->mouseX}, int{s->mouseY}), std::pair(5, 300));
    EXPECT_FALSE(input.wheeled);
  }
}

TEST_F(CombinationView, GridsShorterThanTheTableOrNeverValued) {
  struct Case {
    const char* note;
    double price;       // option slot 0, grid of 1 below 165, else 10
    std::int16_t rows;  // option slot 0's rowCount
    const char* top;
    const char* bottom;
    const char* topAfterUp;  // after one left click
  };
  const Case cases[] = {
      {"5 rows: the table ends at row 5, the lowest lines repeat row 1", 3, 5, "5.0", "1.0", "5.0"},
      {"never valued: 2 x 100 rows of 10 from S = 1000", 1000, 0, "1060.0", "930.0", "1070.0"},
      {"never valued: 2 x 100 rows of 1 from S = 100", 100, 0, "106.0", "93.0", "107.0"},
      {"never valued near the top: 1000 rows at most", 9990, 0, "10000", "9870.0", "10000"},
      {"a row count beyond the table is held at 1000", 9990, 3000, "10000", "9870.0", "10000"},
  };
  for (const Case& c : cases) {
    SetUp();
    // The combination was never valued: its rows lie on the grid of S, whatever the
    // record's priceStep holds until a valuation sets it.
    option0().underlyingPrice = c.price;
    refreshCash();
    ASSERT_FALSE(s->combination.valued);
    option0().rowCount = c.rows;
    show();
    EXPECT_EQ(textAt(413, 20), c.top) << c.note;
    EXPECT_EQ(textAt(413, 202), c.bottom) << c.note;
    click(500, 100, +1);
    EXPECT_EQ(textAt(413, 20), c.topAfterUp) << c.note;
  }
}

TEST_F(CombinationView, ClickBandsAndToggle) {
  workedExample();
  value(kFinal);
  show();
  EXPECT_EQ(s->canvas.pixel(420, 235), colour::black);  // Table chosen
  EXPECT_EQ(s->canvas.pixel(600, 240), colour::white);
  EXPECT_EQ(textAt(445, 227), "Table");
  EXPECT_EQ(textAt(550, 227), "Graph");
  const int placed = s->combinationView.firstTableRow;

  struct Case {
    int x, y, direction;
    int firstRow;  // after the click
    int view;
  };
  const Case cases[] = {
      {411, 100, +1, placed + 1, 0},   // scroll up
      {411, 100, -1, placed, 0},       // scroll down
      {410, 100, +1, placed, 0},       // on the panel's left border: nothing
      {500, 5, +1, placed, 0},         // on the band's top border
      {500, 220, +1, placed, 0},       // on its bottom border
      {500, 223, +1, placed, 0},       // between the bands
      {500, 244, +1, placed, 0},       // below the toggle
      {525, 230, +1, placed, 1},       // x 525 already chooses the graph
      {500, 100, +1, placed, 1},       // no scrolling while the graph is chosen
      {524, 230, -1, placed, 0},       // the table again, a right click as well
  };
  for (const Case& c : cases) {
    click(c.x, c.y, c.direction);
    EXPECT_EQ(s->combinationView.firstTableRow, c.firstRow) << c.x << "," << c.y;
    EXPECT_EQ(s->combinationView.combinationView, static_cast<CombinationDisplay>(c.view)) << c.x << "," << c.y;
  }

  // The choice shows at the next refresh: toggle, cleared area, graph.
  click(600, 230);
  EXPECT_EQ(textAt(413, 202), "930.0");
  refreshCombinationToggle(*s);
  EXPECT_EQ(s->combinationView.combinationViewDrawn, CombinationDisplay::graph);
  EXPECT_EQ(s->canvas.pixel(420, 235), colour::white);
  EXPECT_EQ(s->canvas.pixel(600, 240), colour::black);
  EXPECT_EQ(textAt(413, 202), "<none>");
  EXPECT_EQ(textAt(412, 100), "PROFIT");
  EXPECT_EQ(textAt(412, 133), "LOSS");
  // A second refresh draws nothing new.
  s->canvas.setPen(colour::blue);
  s->canvas.line(500, 50, 501, 50);
  refreshCombinationToggle(*s);
  EXPECT_EQ(s->canvas.pixel(500, 50), colour::blue);
}

TEST_F(CombinationView, GraphOfTheWorkedExampleIsScaledOnTheDrawnRows) {
  workedExample();
  value(kFinal);
  s->combinationView.combinationView = CombinationDisplay::graph;
  show();
  // Rows 0 ... 200 across 230 pixels (1.15 a row); the largest value among them is row
  // 200's, 100 x 2000 + 10 x 1000 = 210000, 100 pixels from the zero line at y 120.
  // Row 150: 150000 + 10 x 500 - 100400 = 54600, 26 pixels up: (582, 94); row 149:
  // 53500, 25.5 up: (581, 94). Taken over all 1001 rows the scale would put them 5
  // pixels up.
  EXPECT_EQ(s->canvas.pixel(581, 94), colour::red);
  EXPECT_EQ(s->canvas.pixel(581, 115), colour::white);
  // Price marks at a fifth of 200 x 10 each; ticks below them.
  EXPECT_EQ(textAt(441, 213), "400");
  EXPECT_EQ(textAt(487, 213), "800");
  EXPECT_EQ(textAt(533, 213), "1200");
  EXPECT_EQ(textAt(579, 213), "1600");
  for (int x : {456, 502, 548, 594}) EXPECT_EQ(s->canvas.pixel(x, 225), colour::black) << x;
  // The curve is clipped inside the frame: the frame's right column stays black.
  for (int y = 20; y <= 225; ++y) ASSERT_EQ(s->canvas.pixel(636, y), colour::black) << y;
}

// Rows 0 ... 200 across 230 pixels: a break-even at price p lies at x 410 + p / 10 x
// 1.15, cut to a whole pixel. The worked example's one break-even, 1003.64 (1000 + 10 x
// 400 / 1100, between the nets -400 and 700), at 525.4; the 250 written calls' at 900
// (row 90, 513.5) and 1066.67 (1060 + 10 x 1000 / 1500, 532.7); the run of zero rows
// from 960 to 1100 one at each end, 520.4 and 536.5. Each tick is black from y 118 to 122
// across the zero line; every other pixel stays as the graph without ticks has it.
TEST_F(CombinationView, BreakevenTicksOnTheZeroLine) {
  struct Case {
    const char* note;
    std::function<void()> position;
    std::size_t spans;
    std::set<int> ticks;
  };
  const Case cases[] = {
      {"100 shares and 10 calls", [this] { workedExample(); }, 1, {525}},
      {"100 shares and 250 written calls", [this] { writtenCalls(); }, 2, {513, 532}},
      {"a run of zero rows from 960 to 1100", [this] { zeroRun(); }, 1, {520, 536}},
  };
  for (const Case& c : cases) {
    SetUp();
    c.position();
    value(kFinal);
    s->combinationView.combinationView = CombinationDisplay::graph;
    ASSERT_EQ(shownCombinationBreakevens(s->combination, option0()).count, c.spans) << c.note;
    // The same graph without ticks: a table marked as never valued has no break-evens,
    // and S = 1000 puts its prices on the grid of 10 the valuation used.
    ASSERT_EQ(s->combination.priceStep, gridStepFor(option0().underlyingPrice)) << c.note;
    s->combination.valued = false;
    show();
    const QImage without = s->canvas.image().copy();
    s->combination.valued = true;
    show();
    std::set<std::pair<int, int>> changed, expected;
    for (int x : c.ticks)
      for (int y = 118; y <= 122; ++y) expected.insert({x, y});
    for (int y = 0; y < without.height(); ++y)
      for (int x = 0; x < without.width(); ++x)
        if (s->canvas.image().pixel(x, y) != without.pixel(x, y)) changed.insert({x, y});
    EXPECT_EQ(changed, expected) << c.note;
    for (const auto& [x, y] : expected) EXPECT_EQ(s->canvas.pixel(x, y), colour::black) << c.note << " " << x << "," << y;
  }
}

// 200 shares after the valuation of 100 without a new GO: the graph draws the net of
// the table as it stands, the values of 100 shares and 10 calls with the cost basis of
// 200 shares, -200400. That net crosses zero between 1910 (-300) and 1920 (800), at
// 1910 + 10 x 300 / 1100 = 1912.73, x 410 + 191.273 x 1.15 = 629.96: the one tick is
// there, none at the valuation's 1003.64 (x 525).
TEST_F(CombinationView, BreakevenTicksFollowTheNetAfterACountChange) {
  workedExample();
  value(kFinal);
  s->combination.shareCount = 200;
  refreshCash();
  ASSERT_DOUBLE_EQ(s->combination.costBasis, -200400);
  s->combinationView.combinationView = CombinationDisplay::graph;
  show();
  std::set<int> ticks;
  for (int x = 412; x <= 635; ++x)
    if (s->canvas.pixel(x, 118) == colour::black) ticks.insert(x);
  EXPECT_EQ(ticks, std::set<int>{629});
  for (int y = 118; y <= 122; ++y) EXPECT_EQ(s->canvas.pixel(629, y), colour::black) << y;
}

// S = 100, option slot 0 valued on its grid of 1 (250 rows), the combination not yet:
// the graph's price marks are a fifth of 250 rows of 1 each.
TEST_F(CombinationView, GraphBeforeTheFirstValuationMarksPricesOnTheGridOfS) {
  callAtHundred();
  ASSERT_EQ(option0().priceStep, 1);
  ASSERT_EQ(option0().rowCount, 250);
  s->combination.shareCount = 1;
  refreshCash();
  s->combinationView.combinationView = CombinationDisplay::graph;
  show();
  EXPECT_EQ(textAt(441, 213), "50");
  EXPECT_EQ(textAt(487, 213), "100");
  EXPECT_EQ(textAt(533, 213), "150");
  EXPECT_EQ(textAt(579, 213), "200");
}

TEST_F(CombinationView, GraphWithNothingHeldAndBeforeAnyValuation) {
  // Nothing held: every row 0 and a cost basis of 0, a flat line on the zero line.
  s->combinationView.combinationView = CombinationDisplay::graph;
  show();
  for (int x = 412; x <= 635; ++x) ASSERT_EQ(s->canvas.pixel(x, 120), colour::red) << x;
  EXPECT_EQ(redPixelsInArea(), 635 - 412 + 1);

  // 100000 shares at 10000 before the first valuation: the rows are still 0, the net
  // -1e9 lies about 1e11 pixels below; the curve leaves the area and draws nothing in it.
  option0().underlyingPrice = 10000;
  s->combination.shareCount = 100000;
  refreshCash();
  ASSERT_DOUBLE_EQ(s->combination.costBasis, -1e9);
  show();
  EXPECT_EQ(redPixelsInArea(), 0);
  EXPECT_EQ(s->canvas.pixel(500, 120), colour::black);  // the zero line
}

TEST_F(CombinationView, FiguresTooWideForTheirColumns) {
  // 100000 shares at 10000 and 10000 calls bought at 90000: cash -1e9 and -9e8, a cost
  // basis of -1.9e9. At maturity the table's top row (price 10000) is worth the shares,
  // 1e9; the net there is -9e8; at row 1 (price 10) the shares are worth 1e6, net
  // -1899000000.
  option0().underlyingPrice = 10000;
  option0().strikePrice = 10000;
  option0().warrantPrice = 400;
  option0().maturityMonth = 12;
  valueOnWarrantScreen();
  option0().warrantPrice = 90000;
  s->combination.shareCount = 100000;
  s->combination.optionCount[0] = 10000;
  value(kFinal);
  ASSERT_DOUBLE_EQ(s->combination.costBasis, -1.9e9);
  show();
  EXPECT_EQ(textAt(413, 20), "10000");  // the price gives up its decimal
  EXPECT_EQ(textAt(470, 20), "1000000000");
  EXPECT_EQ(textAt(553, 20), "-900000000");
  s->combinationView.firstTableRow = 1;
  drawCombinationView(*s);
  EXPECT_EQ(textAt(470, 202), "1000000.0");
  EXPECT_EQ(textAt(553, 204), "-1899000000");  // set smaller, whole with its sign
  // Every text of the table stays inside its column and the frame.
  for (const VisibleText& t : s->canvas.visibleTexts()) {
    if (t.y < 20 || t.y > 202 || t.x < 413) continue;
    s->canvas.setFont(t.y % 14 == 8 ? FontId::font11 : FontId::font13);
    const int right = t.x == 413 ? 469 : t.x == 470 ? 552 : 635;
    EXPECT_LE(t.x + s->canvas.textWidth(t.text) - 1, right) << t.x << "," << t.y << " " << t.text;
  }
  for (int y = 20; y <= 225; ++y) ASSERT_EQ(s->canvas.pixel(636, y), colour::black) << y;
}

TEST_F(CombinationView, TextsStayInsideThePanelInEveryLanguage) {
  for (int language = 1; language <= 3; ++language) {
    for (CombinationDisplay view : {CombinationDisplay::table, CombinationDisplay::graph}) {
      SetUp();
      s->language = static_cast<Language>(language);
      loadLanguage(s->texts, static_cast<Language>(language), s->versionStamp);
      workedExample();
      value(kActual);
      s->combinationView.combinationView = view;
      show();
      // The hint, the marks and PROFIT / LOSS end inside the area; the toggle captions
      // inside their cells.
      for (const VisibleText& t : s->canvas.visibleTexts()) {
        const bool caption = t.y == 227;
        s->canvas.setFont(caption ? FontId::font13 : t.y == 216 || t.y == 213 || t.x == 412
                                                          ? FontId::font10
                                                          : FontId::font13);
        const int right = caption ? (t.x < 525 ? 524 : 636) : 635;
        EXPECT_LE(t.x + s->canvas.textWidth(t.text) - 1, right) << language << " " << t.text;
      }
      for (int y = 0; y <= 226; ++y) ASSERT_EQ(s->canvas.pixel(636, y), colour::black) << language << " " << y;
    }
  }
}

}  // namespace
}  // namespace qv::test
