// The wheel zones and typed fields of a screen's field table (the rows that count for the
// record's compute mode), so that the wheel and the keyboard reach exactly the fields a
// click reaches, with the same limits and stale flags.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <type_traits>
#include <variant>

#include "app/input_targets.h"
#include "common/input_range.h"
#include "common/saturate.h"
#include "ui/field_table.h"

namespace qv {

// The strict rectangle a field's band and zones span: where the pointer chooses it.
inline Rect fieldSpan(const NumberField& g) {
  int left = g.zones[0].left, right = g.zones[0].right;
  for (int i = 1; i < g.zoneCount && i < 3; ++i) {
    left = std::min(left, g.zones[static_cast<std::size_t>(i)].left);
    right = std::max(right, g.zones[static_cast<std::size_t>(i)].right);
  }
  return {left, g.top, right, g.bottom};
}

// Each zone of a field as a wheel zone: a notch up steps as a left click there.
inline void addFieldWheelZones(InputTargets& t, const NumberField& g) {
  for (int i = 0; i < g.zoneCount && i < 3; ++i) {
    const FieldZone& z = g.zones[static_cast<std::size_t>(i)];
    t.wheel.push_back({{z.left, g.top, z.right, g.bottom}, 1});
  }
}

// Decimals of a value held with `heldDecimals` (-1: whole) and shown times `shownScale`
// (100 for a rate held as a fraction and shown in per cent).
inline int shownDecimals(int heldDecimals, double shownScale) {
  const int held = std::max(heldDecimals, 0);
  const int shift = shownScale > 1 ? static_cast<int>(std::lround(std::log10(shownScale))) : 0;
  return std::max(held - shift, 0);
}

// A typed value into the member that holds it: a decimal member rounded to its held
// decimals (a typed -0 held as 0), a whole-number member to the nearest whole.
template <typename Held>
void storeTyped(Held& held, double value, int heldDecimals) {
  if constexpr (std::is_floating_point_v<Held>)
    held = roundToDecimals(value, heldDecimals) + 0.0;
  else
    held = saturateCast<Held>(std::round(value));
}

template <typename Record, typename Mode = std::uint8_t>
void addFieldRowTargets(InputTargets& t, std::type_identity_t<std::span<const FieldRow<Record, Mode>>> rows,
                        Record& r, int todayYear) {
  for (const FieldRow<Record, Mode>& row : rows) {
    if (!row.counts(r)) continue;
    const NumberField& g = row.geometry;
    addFieldWheelZones(t, g);
    const double scale = row.figure.form == FigureForm::none ? 1.0 : row.figure.scale;
    TypedField f;
    f.hit = fieldSpan(g);
    f.box = row.frame.right > row.frame.left ? row.frame
                                             : Rect{f.hit.left + 1, f.hit.top + 1, f.hit.right - 1, f.hit.bottom - 1};
    f.font = row.figure.font;
    f.decimals = shownDecimals(g.decimals, scale);
    f.lower = g.lower * scale;
    f.upper = g.upper * scale;
    if (row.limit == FieldLimit::wrap) f.lower = 1;
    if (row.limit == FieldLimit::fromThisYear) f.lower = todayYear;
    if (row.limit == FieldLimit::lifeShortening) {
      f.lower = 0;
      f.upper = r.remainingLife > 0 ? std::floor(r.remainingLife * row.unitsPerYear) : 0;
    }
    f.store = [&r, row, scale](double shown) {
      std::visit([&](auto member) { storeTyped(r.*member, shown / scale, row.geometry.decimals); }, row.value);
      if (row.stale) r.*row.stale = true;
    };
    t.fields.push_back(std::move(f));
  }
}

}  // namespace qv
