// A rectangle of pixels with both corners included: columns left..right, rows
// top..bottom. It is empty when right < left or bottom < top.
#pragma once

namespace qv {

struct Rect {
  int left = 0, top = 0, right = -1, bottom = -1;

  // The rectangle of width x height pixels whose top-left pixel is (x, y).
  static constexpr Rect fromSize(int x, int y, int width, int height) {
    return {x, y, x + width - 1, y + height - 1};
  }

  constexpr int width() const { return right - left + 1; }
  constexpr int height() const { return bottom - top + 1; }

  // The click test of the screens: a point on the border belongs to neither side.
  constexpr bool containsStrict(int x, int y) const {
    return left < x && x < right && top < y && y < bottom;
  }
  // Every pixel of the rectangle, its border included.
  constexpr bool containsInclusive(int x, int y) const {
    return left <= x && x <= right && top <= y && y <= bottom;
  }
};

}  // namespace qv
