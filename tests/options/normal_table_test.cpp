// The stored constants against the exact distribution, the working table's construction
// and the lookup's rounding and saturation.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engines/normal_table.h"

namespace qv {
namespace {

// Checks three layers that build on each other: the stored constants against a distribution
// computed independently from the library's erfc, the finer table built from those constants, and
// the lookup that reads it. Constants lie 0.01 apart and fill each tenth entry; interpolation
// fills the entries between, one per 0.001 of the argument. An error in a constant therefore
// spreads to its neighbouring entries and to the looked-up values, so the constants' own tests are
// the first to consult.
double exactPhi(double x) { return 0.5 * std::erfc(-x / std::sqrt(2.0)); }

// Exact equality is needed here because the bounds test leaves a window of 56 units, within which
// a mistyped last digit could pass.
TEST(NormalConstants, KeptRowsStandExactlyAsPrinted) {
  struct Row {
    int k;
    std::vector<std::int32_t> values;
  };
  const std::vector<Row> rows = {
      {0, {49980099, 50379036, 50777934, 51176756, 51575459, 51974004, 52372351, 52770462, 53168297, 53565817}},
      {10, {53962980, 54359748, 54756082, 55151944, 55547293, 55942091, 56336299, 56729879, 57122791, 57514999}},
      {100, {84122429, 84363310, 84601773, 84837817, 85071443, 85302653, 85531449, 85757834, 85981812, 86203382}},
      {200, {97722346, 97775854, 97828297, 97879691, 97930053, 97979397, 98027740, 98075098, 98121487, 98166922}},
      {300, {99864852, 99869225, 99873468, 99877585, 99881579, 99885453, 99889212, 99892857, 99896392, 99899818}},
      {400, {99996895, 99997025, 99997153, 99997273, 99997391, 99997501, 99997611, 99997712, 99997812, 99997907}},
      {450, {99999733, 99999753, 99999768, 99999778, 99999788, 99999798, 99999808, 99999818, 99999828, 99999838}},
      {470, {99999948, 99999958, 99999968, 99999978, 99999988, 99999998, 100000000, 100000000, 100000000, 100000000}},
  };
  for (const Row& row : rows)
    for (int i = 0; i < 10; ++i)
      EXPECT_EQ(normalConstants[row.k + i], row.values[i]) << "k = " << row.k + i;
}

TEST(NormalConstants, EveryValueKeepsItsBoundsAgainstTheExactDistribution) {
  for (int k = 0; k < kNormalConstantCount; ++k) {
    // The reference point lies 0.0005, half a table step, below k / 100. For k = 0 the exact value
    // is 49980053 and the constant 49980099, which is 46 above.
    const double exact = std::nearbyint(kNormalScale * exactPhi(k / 100.0 - 0.0005));
    const double above = normalConstants[k] - exact;
    EXPECT_GE(above, 44) << "k = " << k;
    EXPECT_LE(above, 100) << "k = " << k;
    if (k > 0) {
      EXPECT_GE(normalConstants[k], normalConstants[k - 1]) << "k = " << k;
    }
    // Near the top the constants climb by a fixed 10, from 99999768 at k = 452 to 99999998 at k =
    // 475; the last rise, to 100000000, is only 2.
    if (k > 452 && k <= 475) {
      EXPECT_EQ(normalConstants[k] - normalConstants[k - 1], 10) << "k = " << k;
    }
    if (k >= 476) {
      EXPECT_EQ(normalConstants[k], 100000000) << "k = " << k;
    }
  }
}

// The test framework makes a new fixture for each test, so each one starts from a freshly built
// table.
class NormalTableTest : public ::testing::Test {
 protected:
  void SetUp() override { buildNormalTable(table); }
  NormalTable table;
};

TEST_F(NormalTableTest, ConstructionKeepsConstantsAndInterpolatesWithTruncatedSlope) {
  for (int k = 0; k < kNormalConstantCount; ++k) EXPECT_EQ(table.entry[10 * k], normalConstants[k]);
  // Entries worked by hand from the printed constants: v(j) + m x the block's slope, the
  // slope truncated to whole units.
  struct Entry {
    int index;
    std::int32_t value;
    const char* how;
  };
  const Entry entries[] = {
      {5, 50179564, "49980099 + 5 x 39893 (398937 / 10)"},
      {19, 50738037, "50379036 + 9 x 39889: 39889.8 truncated, 7 units short of the line"},
      {1005, 84242869, "84122429 + 5 x 24088"},
      {1009, 84339221, "84122429 + 9 x 24088"},
      {2003, 97738396, "97722346 + 3 x 5350"},
      {4005, 99996960, "99996895 + 5 x 13"},
      {4527, 99999775, "99999768 + 7 x 1"},
      {4759, 99999998, "99999998 + 9 x 0: a rise of 2 truncates to a slope of 0"},
      {4760, 100000000, "v(476)"},
      {4765, 100000000, "the last block, flat"},
  };
  for (const Entry& e : entries) EXPECT_EQ(table.entry[e.index], e.value) << e.index << ": " << e.how;
  // Everywhere: an interpolated entry sits on or below the straight line between its
  // block's ends, short of it by less than 9 units, and the table never decreases.
  for (int j = 0; j <= 4760; j += 10) {
    // Held as a double so that the line keeps the tenths which the integer slope drops.
    const double rise = table.entry[j + 10] - table.entry[j];
    for (int m = 1; m <= 9; ++m) {
      const double line = table.entry[j] + rise * m / 10;
      ASSERT_LE(table.entry[j + m], line) << j + m;
      // Truncation loses at most 0.9 per step, so at m = 9 the shortfall is at most 8.1.
      ASSERT_GT(table.entry[j + m], line - 9) << j + m;
      ASSERT_GE(table.entry[j + m], table.entry[j + m - 1]) << j + m;
    }
  }
  // Interpolation ends with the block from 4760 to 4770. Above it only the multiples of ten are
  // filled, from the constants, hence the skip.
  for (int i = 4771; i <= 4800; ++i) {
    if (i % 10 == 0) continue;
    EXPECT_EQ(table.entry[i], 0) << i;
  }
}

TEST_F(NormalTableTest, LookupRoundsHalvesToEvenAndSaturates) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // 49980099 + 2 x 39893 = 50059885. Only the 0.0025 case tells halves-to-even from halves-up,
  // which would read entry 3.
  const double entry2 = table.entry[2] / 1e8;
  struct Case {
    double d, expected;
    const char* why;
  };
  const Case cases[] = {
      {0.0, 0.50019901, "zero takes the lower branch, 1 - entry 0"},
      {-0.0, 0.50019901, "negative zero as zero"},
      {1e-9, 0.49980099, "a tiny positive d reads entry 0 itself"},
      {1.0, 0.84122429, "entry 1000 = v(100)"},
      {-1.0, 1 - 0.84122429, "symmetry"},
      {0.0015, entry2, "1.5 rounds to 2"},
      {0.0025, entry2, "2.5 rounds to 2"},
      {4.7594, 0.99999998, "entry 4759, last one read"},
      {4.7595, 1.0, "4759.5 rounds to 4760: saturated"},
      {-4.7595, 0.0, "saturated below"},
      {-4.7594, 1 - 0.99999998, "last entry, lower branch"},
      {1e300, 1.0, "huge positive never reaches an integer conversion"},
      {-1e300, 0.0, "huge negative"},
      {inf, 1.0, "+inf"},
      {-inf, 0.0, "-inf"},
      {nan, 0.0, "NaN is not positive"},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(normalCdf(c.d, table), c.expected) << c.d << ": " << c.why;
}

}  // namespace
}  // namespace qv
