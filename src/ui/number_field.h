// Mouse-stepped number fields, described by data: a y band, up to three x zones each
// with its increment, a lower and an upper bound, and when the field's flag is set.
#pragma once

#include <array>
#include <cstdint>

#include "common/input_range.h"

namespace qv {

// What one click into a zone adds, times clickDirection.
enum class Increment : std::uint8_t {
  step,        // stepSize
  unit,        // 1
  tenths,      // 0.1
  hundredths,  // 0.01
};

struct FieldZone {
  int left = 0;
  int right = 0;  // left < x < right
  Increment increment = Increment::step;
};

// When a click sets the field's flag.
enum class FlagRule : std::uint8_t { inZone, inBand };

struct NumberField {
  int top = 0;
  int bottom = 0;  // top < y < bottom
  std::array<FieldZone, 3> zones{};
  int zoneCount = 1;
  double lower = 0;
  double upper = 0;
  FlagRule flag = FlagRule::inZone;
  // Every increment is multiplied by this: 0.01 for a rate held as a fraction and
  // stepped in per cent.
  double scale = 1;
  // A decimal field is rounded to this many decimals after each step, before it is
  // clamped, so it holds the figure it shows (0.06, not 0.0599999...); -1 leaves it.
  int decimals = -1;
};

struct Click {
  int x = 0;
  int y = 0;
  int direction = 1;    // +1 or -1
  double stepSize = 1;  // the STEP selector's value
  bool wheeled = false;  // a notch of the wheel, not a button
};

// The outcome of a click for one field: outside its band, in the band but in no zone,
// or a zone that stepped the value. flagged tells whether the field's flag is set.
struct FieldResult {
  bool inBand = false;
  bool stepped = false;
  bool flagged = false;
};

// The increment a zone adds for this click, 0 when the click lies in no zone.
double fieldIncrement(const NumberField& field, const Click& click, bool& hit);

// Steps and clamps the value when the click lies in one of the field's zones.
FieldResult applyClick(const NumberField& field, const Click& click, double& value);
// Integer fields step in a wider type, truncate the increment toward zero and clamp
// before they store, so no step can wrap around.
FieldResult applyClick(const NumberField& field, const Click& click, std::int16_t& value);
FieldResult applyClick(const NumberField& field, const Click& click, std::int32_t& value);

}  // namespace qv
