// Seeded draws for the reference tests. std::mt19937's output is fixed by the C++
// standard, but the library's distributions are not, so the few used here are written out:
// the same seed gives the same cases with every compiler and library.
#pragma once

#include <cstdint>
#include <random>

namespace qv::reference {

class SeededDraws {
 public:
  explicit SeededDraws(std::uint32_t seed) : gen_(seed) {}

  // Uniform in [lo, hi): one 32-bit draw scaled by 2^-32.
  double uniform(double lo, double hi) { return lo + (hi - lo) * (gen_() / 4294967296.0); }

  // Whole number in [lo, hi] by the remainder; its bias (range / 2^32) does not matter here.
  int whole(int lo, int hi) {
    return lo + static_cast<int>(gen_() % static_cast<std::uint32_t>(hi - lo + 1));
  }

  // True with probability 1 / n.
  bool oneIn(int n) { return whole(1, n) == 1; }

 private:
  std::mt19937 gen_;
};

}  // namespace qv::reference
