// A search for where a run of table rows ends, for tests that hold on rows 1 ... A of a
// table and on no other row (A from 0, none, to the last row). The option engine finds
// with it the rows whose normal lookups it can skip.
#pragma once

#include <algorithm>

namespace qv {

// A, for `holds` true on rows 1 ... A of 1 ... rows and false on A + 1 ... rows. It tests
// `guess` first (clamped to 1 ... rows), then rows in strides that double away from it
// until the end is bracketed, then halves the bracket; it tests no row outside
// 1 ... rows. Two tests when the guess is A or A + 1, one when A is 0 or rows and the
// guess is right; about 2 log2(rows) at worst.
template <class Test>
int lastRowOfRun(Test holds, int guess, int rows) {
  if (rows < 1) return 0;
  int yes = 0, no = rows + 1;  // holds(yes) or yes = 0; !holds(no) or no = rows + 1
  const int g = std::clamp(guess, 1, rows);
  if (holds(g)) {
    yes = g;
    for (int stride = 1; yes + stride < no; stride *= 2) {
      if (!holds(yes + stride)) {
        no = yes + stride;
        break;
      }
      yes += stride;
    }
  } else {
    no = g;
    for (int stride = 1; no - stride > yes; stride *= 2) {
      if (holds(no - stride)) {
        yes = no - stride;
        break;
      }
      no -= stride;
    }
  }
  while (no - yes > 1) {
    const int mid = yes + (no - yes) / 2;
    if (holds(mid)) yes = mid;
    else no = mid;
  }
  return yes;
}

}  // namespace qv
