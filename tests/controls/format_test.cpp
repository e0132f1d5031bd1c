// formatFixed and formatNumber: rounding, blanks, signs and overflow.
#include "ui/format.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace qv {
namespace {

// One value with the text expected from both functions. Where formatFixed gives n leading blanks,
// formatNumber gives 2n, and one more for a minus sign, so its text can be longer than the width:
// 5 at width 3 is two blanks and the digit, then four blanks and the digit.
struct FormatCase {
  double value;
  int width, decimals;
  const char* fixed;
  const char* number;
  const char* why;
};

// Whole strings are compared, so the blanks count as much as the digits. An overflow loses
// characters on the left: 9.999 with 2 decimals becomes 10.00, five characters, and width 4 keeps
// 0.00.
TEST(Format, Cases) {
  const FormatCase cases[] = {
      {3.14159, 7, 2, "   3.14", "      3.14", "three leading blanks, doubled"},
      {-2.5, 6, 0, "    -3", "         -3", "half away from zero; one more blank for the sign"},
      {0.5, 5, 2, " 0.50", "  0.50", "trailing zero kept"},
      {0, 5, 0, "    0", "        0", "zero"},
      {-0.001, 6, 2, "  0.00", "    0.00", "negative value rounding to zero: no sign, as zero"},
      {-0.04, 4, 1, " 0.0", "  0.0", "no \"-0.0\" in a net column"},
      {-0.0, 4, 1, " 0.0", "  0.0", "signed zero"},
      {-0.05, 4, 1, "-0.1", " -0.1", "negative value rounding away from zero keeps its sign"},
      {-0.4, 3, 0, "  0", "    0", "no decimals"},
      {12345.6, 5, 1, "345.6", "345.6", "overflow keeps the rightmost characters"},
      {2.675, 5, 2, " 2.67", "  2.67", "double just below the half rounds down"},
      {1.005, 5, 2, " 1.00", "  1.00", "1.005 is 1.00499999... as a double"},
      {0.125, 5, 2, " 0.13", "  0.13", "exact half rounds away from zero"},
      {-1234.5, 7, 1, "-1234.5", " -1234.5", "text filling the width: no blank, one for the sign"},
      {99.96, 5, 1, "100.0", "100.0", "carry into a new digit"},
      {9.999, 4, 2, "0.00", "0.00", "carry that overflows the width"},
      {1.5, 2, 5, "50", "50", "decimals limited to the width, then cut to it"},
      {1e20, 22, 0, " 100000000000000000000", "  100000000000000000000", "digits beyond the 17th"},
      {1e-7, 12, 9, " 0.000000100", "  0.000000100", "small values"},
      {5, 3, 0, "  5", "    5", "whole number"},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(formatFixed(c.value, c.width, c.decimals), c.fixed) << c.why;
    EXPECT_EQ(formatNumber(c.value, c.width, c.decimals), c.number) << c.why;
  }
}

// Width is capped at 400 characters, and a width of zero or less gives an empty text. The largest
// double has 309 digits before the point, yet width 8 still returns 8 characters. NaN is shown as
// zero.
TEST(Format, LimitsNeverCrash) {
  EXPECT_EQ(formatFixed(1.0, 500, 0).size(), 400u);
  EXPECT_EQ(formatFixed(1.0, 0, 0), "");
  EXPECT_EQ(formatFixed(1.0, -3, 2), "");
  EXPECT_EQ(formatFixed(1.7976931348623157e308, 8, 2).size(), 8u);
  EXPECT_EQ(formatFixed(std::numeric_limits<double>::quiet_NaN(), 4, 1), " 0.0");
}

// The figures are cut from the 41 digits std::to_chars gives in scientific notation with a
// precision of 40, which must be the text printf's "%.40e" gives (correctly rounded, exact
// binary value): any double, whole numbers, decimal fractions and halves near a rounding edge.
TEST(Format, DigitsAreThoseOfPrintf) {
  // The fixed seed makes each run check the same values, so a failure can be repeated.
  std::mt19937_64 rng(1812);
  const auto check = [](double v) {
    // The longest text has a sign, 41 digits, a point and a five-character exponent, 48 in all, so
    // 80 is ample.
    char printed[80], converted[80];
    std::snprintf(printed, sizeof printed, "%.40e", v);
    // std::to_chars writes no terminator. It is offered one character less than the array, which
    // leaves room for the one written at its end.
    char* end =
        std::to_chars(converted, converted + sizeof converted - 1, v, std::chars_format::scientific, 40).ptr;
    *end = '\0';
    // A failed ASSERT returns from this lambda only, not from the test. Hexfloat prints the
    // failing double exactly.
    ASSERT_STREQ(converted, printed) << std::hexfloat << v;
  };
  for (int i = 0; i < 300000; ++i) {
    const double any = std::bit_cast<double>(rng() & 0x7FFFFFFFFFFFFFFFull);  // positive, any exponent
    // Random bits can also form an infinity or a NaN, which have no digits to compare.
    if (std::isfinite(any)) check(any);
    // Below 10^11, so k and k + 0.5 are both exact as doubles.
    const auto k = static_cast<std::int64_t>(rng() % 100000000000ull);
    for (double scale : {1.0, 10.0, 100.0, 1000.0, 1e6}) check(static_cast<double>(k) / scale);
    check(static_cast<double>(k) + 0.5);
    check((static_cast<double>(k) + 0.5) / 100.0);
    // The double just below a half in the third decimal: for k = 2, the neighbour of 0.0025
    // towards zero.
    check(std::nextafter(static_cast<double>(k) / 1000.0 + 0.0005, 0.0));
    // Stops at the first mismatch rather than reporting up to nine for each of 300000 rounds.
    if (HasFatalFailure()) return;
  }
  // The ends of the range, zero, and two neighbouring powers of ten, of which 1e22 is exact as a
  // double and 1e23 is not.
  for (double v : {0.0, std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
                   std::numeric_limits<double>::max(), 1e22, 1e23, 9.5, 0.05}) {
    check(v);
  }
}

}  // namespace
}  // namespace qv
