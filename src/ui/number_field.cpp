/*
 * Turns a mouse click into a change of a numeric field. The click must first lie in the field's
 * band, then the zone under x gives the signed increment, and the overload for the value's type
 * adds it and limits the result. The FieldResult tells the caller whether the value was stepped
 * and whether the click counts as a change.
 */
#include "ui/number_field.h"

#include "common/saturate.h"

namespace qv {

// The first zone that holds x wins, with both bounds outside it: a zone of 99 and 121 takes 100 to
// 120. The caller must look at hit, since a returned 0 can also come from a step size of 0.
double fieldIncrement(const NumberField& field, const Click& click, bool& hit) {
  hit = false;
  for (int i = 0; i < field.zoneCount && i < 3; ++i) {
    const FieldZone& z = field.zones[i];
    if (!(z.left < click.x && click.x < z.right)) continue;
    hit = true;
    switch (z.increment) {
      case Increment::step: return click.direction * click.stepSize * field.scale;
      case Increment::unit: return click.direction * 1.0 * field.scale;
      case Increment::tenths: return click.direction * 0.1 * field.scale;
      case Increment::hundredths: return click.direction * 0.01 * field.scale;
    }
  }
  return 0;
}

namespace {

template <typename Apply>
FieldResult applyWith(const NumberField& field, const Click& click, Apply apply) {
  FieldResult r;
  r.inBand = field.top < click.y && click.y < field.bottom;
  if (!r.inBand) return r;
  bool hit = false;
  const double increment = fieldIncrement(field, click, hit);
  if (hit) {
    apply(increment);
    r.stepped = true;
  }
  // Under FlagRule::inBand a click between the zones is flagged although nothing was stepped.
  r.flagged = hit || field.flag == FlagRule::inBand;
  return r;
}

// The lower bound is tested last, so it wins if a caller passes a lower bound above the upper one.
double clampTo(double v, const NumberField& field) {
  if (v > field.upper) v = field.upper;
  if (v < field.lower) v = field.lower;
  return v;
}

template <typename Int>
FieldResult applyInteger(const NumberField& field, const Click& click, Int& value) {
  return applyWith(field, click, [&](double increment) {
    const std::int64_t whole = saturateCast<std::int64_t>(increment);
    // The sum is formed in double, so 2147483647 + 1 cannot overflow before the bounds apply.
    const double next = clampTo(static_cast<double>(value) + static_cast<double>(whole), field);
    value = saturateCast<Int>(next);
  });
}

}  // namespace

FieldResult applyClick(const NumberField& field, const Click& click, double& value) {
  return applyWith(field, click, [&](double increment) {
    // Rounding removes the binary residue that repeated steps of 0.1 would pile up; clamping
    // follows it so that the result cannot be rounded past a bound.
    value = clampTo(roundToDecimals(value + increment, field.decimals), field);
  });
}

FieldResult applyClick(const NumberField& field, const Click& click, std::int16_t& value) {
  return applyInteger(field, click, value);
}

FieldResult applyClick(const NumberField& field, const Click& click, std::int32_t& value) {
  return applyInteger(field, click, value);
}

}  // namespace qv
