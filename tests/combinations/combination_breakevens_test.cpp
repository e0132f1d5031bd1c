// Break-evens and extremes of a combination's rows, on short hand-made rows: no crossing,
// crossings between rows and exactly on rows, runs of zero rows, extremes at either edge,
// more break-evens than the record holds, and rows that are not finite.
#include "engines/combination_breakevens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace qv::test {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Expected extreme as a plain aggregate, so the case table can brace-initialise it. openEnded is
// true where the extreme is first reached at the top row; one at price 0 is never open-ended, as
// prices end there.
struct Extreme {
  bool exists;
  double net;
  double price;
  bool openEnded;
};
constexpr Extreme noExtreme{false, 0, 0, false};

// Folds all four fields into one string, so a single comparison covers them and a failure prints
// both sides readably. std::to_string keeps six decimals, so smaller differences in net or price
// pass unnoticed. When exists is false the other fields are ignored.
std::string describe(const CombinationExtreme& e) {
  if (!e.exists) return "none";
  return std::to_string(e.net) + " at " + std::to_string(e.price) + (e.openEnded ? " open" : "");
}
// Copies into the engine's type and reuses the overload above, so expected and computed extremes
// are formatted identically.
std::string describe(const Extreme& e) {
  CombinationExtreme c;
  c.exists = e.exists;
  c.net = e.net;
  c.price = e.price;
  c.openEnded = e.openEnded;
  return describe(c);
}

TEST(CombinationBreakevens, HandMadeRows) {
  struct Case {
    const char* note;
    // Row i stands for price i x step, so with step 10 the third value is the one at price 20.
    std::vector<double> values;  // row values; the net is value + costBasis
    double costBasis;
    double step;
    // A crossing between rows or on a single row has from equal to to; only a run of zero rows
    // gives a span with width.
    std::vector<BreakevenSpan> spans;
    bool more;
    Extreme profit, loss;
  };
  const Case cases[] = {
      {"no crossing: a loss on every row, the largest at the bottom edge (a true end)",
       {-5, -3, -4}, 0, 10, {}, false, noExtreme, {true, -5, 0, false}},
      {"the cost basis moves every row: 99 - 100 and 103 - 100 cross at 10 x 1 / 4",
       {99, 103}, -100, 10, {{2.5, 2.5}}, false, {true, 3, 10, true}, {true, -1, 0, false}},
      {"a net of exactly 0 on a row is one break-even at that row, not three",
       {-2, 0, 3}, 0, 10, {{10, 10}}, false, {true, 3, 20, true}, {true, -2, 0, false}},
      {"a row touching 0 between profits is a break-even; the lowest price of a tie wins",
       {2, 0, 2}, 0, 1, {{1, 1}}, false, {true, 2, 0, false}, noExtreme},
      {"a run of zero rows is one break-even from its first to its last row",
       {-1, 0, 0, 0, 1}, 0, 1, {{1, 3}}, false, {true, 1, 4, true}, {true, -1, 0, false}},
      {"-0.0 is a zero row too, and counts once on the way down",
       {1, -0.0, -1}, 0, 1, {{1, 1}}, false, {true, 1, 0, false}, {true, -1, 2, true}},
      {"nothing held: every row 0, one run over the whole range, neither profit nor loss",
       {0, 0, 0}, 0, 10, {{0, 20}}, false, noExtreme, noExtreme},
      {"a loss still growing at the top row is open-ended: 5, 1, -4 cross at 1 + 1 / 5",
       {5, 1, -4}, 0, 1, {{1.2, 1.2}}, false, {true, 5, 0, false}, {true, -4, 2, true}},
      {"a profit that stays flat up to the top row is reached first below it: not open-ended",
       {-1, 2, 2}, 0, 1, {{1.0 / 3, 1.0 / 3}}, false, {true, 2, 1, false}, {true, -1, 0, false}},
      {"eight crossings: the first six are held, more is set",
       {1, -1, 1, -1, 1, -1, 1, -1, 1}, 0, 2,
       {{1, 1}, {3, 3}, {5, 5}, {7, 7}, {9, 9}, {11, 11}}, true, {true, 1, 0, false}, {true, -1, 2, false}},
      {"a row that is not finite breaks the line: no crossing across it",
       {-1, nan, 1}, 0, 1, {}, false, {true, 1, 2, true}, {true, -1, 0, false}},
      {"an infinite row takes no part in the extremes",
       {-1, INFINITY, 3, 2}, 0, 1, {}, false, {true, 3, 2, false}, {true, -1, 0, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    const CombinationBreakevens r = findBreakevens(c.values, c.costBasis, c.step);
    EXPECT_EQ(r.computed, 1);
    // Must be an ASSERT: the loop below indexes r.spans by the expected count, which is only
    // meaningful when both counts agree. A mismatch ends the whole test, so later cases do not
    // run.
    ASSERT_EQ(r.count, c.spans.size());
    for (std::size_t k = 0; k < c.spans.size(); ++k) {
      // A tolerance is needed because interpolated crossings such as 1/3 or 1.2 have no exact
      // double.
      EXPECT_NEAR(r.spans[k].from, c.spans[k].from, 1e-12) << k;
      EXPECT_NEAR(r.spans[k].to, c.spans[k].to, 1e-12) << k;
    }
    EXPECT_EQ(r.more, c.more ? 1 : 0);
    EXPECT_EQ(describe(r.profit), describe(c.profit));
    EXPECT_EQ(describe(r.loss), describe(c.loss));
  }
}

// Without rows, computed stays 0, which tells this result apart from valued rows that never cross
// zero. The cost basis of -100 alone must not show up as a loss.
TEST(CombinationBreakevens, NoRowsGiveNothing) {
  const CombinationBreakevens r = findBreakevens({}, -100, 10);
  EXPECT_EQ(r.computed, 0);
  EXPECT_EQ(r.count, 0);
  EXPECT_FALSE(r.profit.exists);
  EXPECT_FALSE(r.loss.exists);
}

}  // namespace
}  // namespace qv::test
