// Mouse-stepped number fields: zones, increments, bounds, flags, integer widths.
#include "ui/number_field.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// A price field: step zone left of the point, tenths right of it, 0.1 .. 10000.
const NumberField price{100, 120, {{{90, 140, Increment::step}, {140, 165, Increment::tenths}}}, 2,
                        0.1, 10000, FlagRule::inZone};

// A click holds x, y, the direction and the STEP size. Borders belong to no zone: x = 140 ends the
// step zone and starts the tenths, so neither takes it.
TEST(NumberField, ZonesStepAndClamp) {
  struct Case {
    double start;
    Click click;
    double expected;
    bool stepped;
    const char* why;
  };
  const Case cases[] = {
      {40, {100, 110, 1, 1}, 41, true, "left click in the step zone"},
      {40, {100, 110, -1, 10}, 30, true, "right click with STEP 10"},
      {40, {150, 110, 1, 1000}, 40.1, true, "tenths zone ignores STEP"},
      {40, {100, 110, 1, 10000}, 10000, true, "STEP 10000 clamps at the upper bound"},
      {0.2, {150, 110, -1, 1}, 0.1, true, "lower bound"},
      {0.1, {150, 110, -1, 1}, 0.1, true, "at the bound the click changes nothing"},
      {40, {140, 110, 1, 1}, 40, false, "shared zone border takes no click"},
      {40, {90, 110, 1, 1}, 40, false, "left border of the field"},
      {40, {100, 100, 1, 1}, 40, false, "top border of the band"},
      {40, {100, 120, 1, 1}, 40, false, "bottom border of the band"},
  };
  for (const Case& c : cases) {
    double v = c.start;
    const FieldResult r = applyClick(price, c.click, v);
    // Compared with a tolerance because tenths such as 40.1 are not exact in binary.
    EXPECT_NEAR(v, c.expected, 1e-9) << c.why;
    // Stepped means that a zone took the click, not that the value moved: at the lower bound 0.1
    // it is still true. Under the inZone rule the flag follows it.
    EXPECT_EQ(r.stepped, c.stepped) << c.why;
    EXPECT_EQ(r.flagged, c.stepped) << c.why;
  }
}

// With the inBand rule, a click level with the field is enough to flag it. Here x = 200 is right
// of the last zone, which ends at 165, but y = 110 lies between 100 and 120.
TEST(NumberField, BandFlagRule) {
  NumberField f = price;
  f.flag = FlagRule::inBand;
  double v = 40;
  const FieldResult r = applyClick(f, {200, 110, 1, 1}, v);
  EXPECT_TRUE(r.inBand);
  EXPECT_FALSE(r.stepped);
  EXPECT_TRUE(r.flagged);
  EXPECT_EQ(v, 40);
}

// The sum must be clamped before it is narrowed to the field's type: 40000 does not fit in 16 bits
// and would come out negative.
TEST(NumberField, IntegerFieldsNeverWrap) {
  const NumberField amount{0, 20, {{{0, 100, Increment::step}}}, 1, 0, 32000, FlagRule::inZone};
  std::int16_t fixed = 30000;
  applyClick(amount, {50, 10, 1, 10000}, fixed);
  EXPECT_EQ(fixed, 32000) << "30000 + 10000 stepped in a wider type, then clamped";
  // Steps down from the clamped 32000, not from the 40000 that was asked for.
  applyClick(amount, {50, 10, -1, 10000}, fixed);
  EXPECT_EQ(fixed, 22000);

  // The same at a negative lower bound: -9999 - 10000 is -19999, held at -10000.
  const NumberField count{0, 20, {{{0, 100, Increment::step}}}, 1, -10000, 10000, FlagRule::inZone};
  std::int32_t n = -9999;
  applyClick(count, {50, 10, -1, 10000}, n);
  EXPECT_EQ(n, -10000);
}

}  // namespace
}  // namespace qv
