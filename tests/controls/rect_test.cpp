// Rect: which points a rectangle holds, with and without its border, and its size.
#include "common/rect.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// The answers expected from the two tests for one point. They differ on the border alone.
struct ContainsCase {
  int x, y;
  bool strict, inclusive;
  const char* where;
};

// The corners are left 10, top 20, right 30 and bottom 40. At x = 10 the strict test fails, as it
// needs 10 < x < 30, while the inclusive one allows 10 itself.
TEST(Rect, ContainsOnTheEdges) {
  constexpr Rect r{10, 20, 30, 40};
  const ContainsCase cases[] = {
      {20, 30, true, true, "inside"},
      {11, 21, true, true, "one pixel in from the top-left corner"},
      {29, 39, true, true, "one pixel in from the bottom-right corner"},
      {10, 30, false, true, "on the left border"},
      {30, 30, false, true, "on the right border"},
      {20, 20, false, true, "on the top border"},
      {20, 40, false, true, "on the bottom border"},
      {10, 20, false, true, "on the top-left corner"},
      {30, 40, false, true, "on the bottom-right corner"},
      {9, 30, false, false, "left of it"},
      {31, 30, false, false, "right of it"},
      {20, 19, false, false, "above it"},
      {20, 41, false, false, "below it"},
  };
  for (const ContainsCase& c : cases) {
    EXPECT_EQ(r.containsStrict(c.x, c.y), c.strict) << c.where;
    EXPECT_EQ(r.containsInclusive(c.x, c.y), c.inclusive) << c.where;
  }
}

// Both corner pixels belong to the rectangle, so the width is right - left + 1; equal corners make
// one pixel, not nothing.
TEST(Rect, SizeCountsBothCorners) {
  constexpr Rect pixel{5, 5, 5, 5};
  EXPECT_EQ(pixel.width(), 1);
  EXPECT_EQ(pixel.height(), 1);
  EXPECT_TRUE(pixel.containsInclusive(5, 5));
  EXPECT_FALSE(pixel.containsStrict(5, 5));  // all border

  // Corners that were all zero would be one pixel at (0, 0), so a default Rect must hold others to
  // be empty.
  constexpr Rect empty{};
  EXPECT_EQ(empty.width(), 0);
  EXPECT_FALSE(empty.containsInclusive(0, 0));

  // Takes left, top, width and height: 10 + 21 - 1 puts the right edge at 30.
  constexpr Rect sized = Rect::fromSize(10, 20, 21, 21);
  EXPECT_EQ(sized.left, 10);
  EXPECT_EQ(sized.top, 20);
  EXPECT_EQ(sized.right, 30);
  EXPECT_EQ(sized.bottom, 40);
  EXPECT_EQ(sized.width(), 21);
  EXPECT_EQ(sized.height(), 21);
}

}  // namespace
}  // namespace qv
