// Where a combination's net result crosses zero, and its largest profit and loss, over
// the rows of the value table that the screen's table and graph show. A plain function
// into a fixed-size record: no allocation, no drawing.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace qv {

// A break-even: the price where the net result crosses zero (from == to), or a stretch
// of neighbouring rows whose net is exactly zero (from the first to the last such row).
struct BreakevenSpan {
  double from = 0;
  double to = 0;
};

// The largest profit (net > 0) or loss (net < 0) over the rows and the lowest price that
// reaches it. openEnded: first reached on the top row, so it may grow beyond the rows
// (the bottom row, price 0, is a true end: the price cannot go lower).
struct CombinationExtreme {
  bool exists = false;  // false: no row has a profit (a loss)
  bool openEnded = false;
  double net = 0;
  double price = 0;
};

inline constexpr int kMaxBreakevens = 6;

struct CombinationBreakevens {
  bool computed = false;      // set once a valuation was scanned
  std::uint8_t count = 0;     // spans held, in rising price
  bool more = false;          // further break-evens lie above the last span held
  std::array<BreakevenSpan, kMaxBreakevens> spans{};
  CombinationExtreme profit;
  CombinationExtreme loss;
};

// Scans rows 0 ... values.size() - 1, row i at price i x priceStep with the net result
// values[i] + costBasis. Between neighbouring rows of opposite sign the break-even is
// interpolated linearly; a row whose net is exactly zero is a break-even at its own
// price, counted once (a run of such rows is one span). Rows whose net is not finite
// take part in nothing. An empty span of values gives an empty record with computed false.
CombinationBreakevens findBreakevens(std::span<const double> values, double costBasis, double priceStep);

}  // namespace qv
