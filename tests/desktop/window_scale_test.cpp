// The window's own scale factor from a screen's pixel ratio, dpi and free area. Factor
// thresholds worked out by hand: factor n from n x 96 / 1.02 dpi, i.e. 188.235 dpi for 2
// and 282.353 dpi for 3; room for factor n: n x 640 by n x 480 pixels.
#include <gtest/gtest.h>

#include <limits>

#include "platform/window_scale.h"

namespace qv {
namespace {

struct Case {
  const char* note;
  double ratio;
  double dpi;
  int width, height;
  int factor;
};

const Case cases[] = {
    {"96 dpi, plenty of room", 1, 96, 3840, 2160, 1},
    {"192 dpi on 2560 x 1600", 1, 192, 2560, 1600, 2},
    {"2560 pixels on 339 mm: 191.8 dpi still 2", 1, 191.8, 2560, 1600, 2},
    {"just below factor 2 (188.2 x 1.02 / 96 = 1.9996)", 1, 188.2, 2560, 1600, 1},
    {"just above factor 2 (188.3 x 1.02 / 96 = 2.0007)", 1, 188.3, 2560, 1600, 2},
    {"just below factor 3 (282.3 x 1.02 / 96 = 2.9994)", 1, 282.3, 3840, 2160, 2},
    {"just above factor 3 (282.4 x 1.02 / 96 = 3.0005)", 1, 282.4, 3840, 2160, 3},
    {"192 dpi on 1200 x 700: the doubled 1276 x 800 does not fit", 1, 192, 1200, 700, 1},
    {"192 dpi, one pixel too narrow for two (1279 x 960)", 1, 192, 1279, 960, 1},
    {"192 dpi, one pixel too low for two (1280 x 959)", 1, 192, 1280, 959, 1},
    {"192 dpi, room for two exactly (1280 x 960)", 1, 192, 1280, 960, 2},
    {"288 dpi with room for two only (2560 x 1200)", 1, 288, 2560, 1200, 2},
    {"unknown dpi (0)", 1, 0, 3840, 2160, 1},
    {"unknown dpi (not a number)", 1, std::numeric_limits<double>::quiet_NaN(), 3840, 2160, 1},
    {"absurd dpi (1000)", 1, 1000, 3840, 2160, 1},
    {"Qt already scales by 2", 2, 192, 1280, 800, 1},
    {"Qt already scales by 2, even with a physical 400 dpi", 2, 400, 3840, 2160, 1},
    {"a screen smaller than VGA", 1, 192, 600, 400, 1},
};

TEST(WindowScale, FactorFromDpiCappedByRoom) {
  for (const Case& c : cases)
    EXPECT_EQ(windowScaleFactor(c.ratio, c.dpi, c.width, c.height), c.factor)
        << c.note << ": ratio " << c.ratio << ", " << c.dpi << " dpi, " << c.width << " x "
        << c.height;
}

}  // namespace
}  // namespace qv
