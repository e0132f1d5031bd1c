#include "engines/combination_breakevens.h"

#include <cmath>
#include <cstddef>

namespace qv {

namespace {

// Holds a new span when there is room, else notes that more exist; true when held.
bool addSpan(CombinationBreakevens& r, double price) {
  if (r.count >= kMaxBreakevens) {
    r.more = true;
    return false;
  }
  r.spans[r.count++] = BreakevenSpan{price, price};
  return true;
}

// Keeps net at row i when it beats the extreme so far (strictly: the lowest price wins).
void consider(CombinationExtreme& e, std::size_t& row, double net, std::size_t i, double price, bool better) {
  if (e.exists && !better) return;
  e.exists = true;
  e.net = net;
  e.price = price;
  row = i;
}

}  // namespace

CombinationBreakevens findBreakevens(std::span<const double> values, double costBasis, double priceStep) {
  CombinationBreakevens r;
  if (values.empty()) return r;
  r.computed = true;
  const std::size_t top = values.size() - 1;
  double previous = NAN;         // net of the row before; NaN when it took no part
  bool zeroRunHeld = false;      // the run of zero rows that ends at the row before is held
  std::size_t profitRow = 0, lossRow = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const double net = values[i] + costBasis;
    const double price = static_cast<double>(i) * priceStep;
    if (!std::isfinite(net)) {
      previous = NAN;
      zeroRunHeld = false;
      continue;
    }
    if (net > 0) consider(r.profit, profitRow, net, i, price, net > r.profit.net);
    if (net < 0) consider(r.loss, lossRow, net, i, price, net < r.loss.net);
    if (net == 0) {
      if (previous == 0) {
        if (zeroRunHeld) r.spans[r.count - 1].to = price;
      } else {
        zeroRunHeld = addSpan(r, price);
      }
    } else if (std::isfinite(previous) && previous != 0 && (previous < 0) != (net < 0)) {
      // previous and net have opposite signs, so the share lies strictly between 0 and 1.
      addSpan(r, price - priceStep + priceStep * previous / (previous - net));
    }
    previous = net;
  }
  r.profit.openEnded = top > 0 && r.profit.exists && profitRow == top;
  r.loss.openEnded = top > 0 && r.loss.exists && lossRow == top;
  return r;
}

}  // namespace qv
