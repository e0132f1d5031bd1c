// A screen's mouse-stepped fields as one table of rows over its record: each row names
// the member it steps, the frame drawn around it, its band and zones (NumberField), the
// figure it shows, how it is forced back into its limits, the stale flag a change sets,
// and the compute mode it belongs to. The screen draws its frames and figures and
// applies its clicks from the same rows.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <variant>

#include "common/input_range.h"
#include "common/rect.h"
#include "common/saturate.h"
#include "platform/canvas.h"
#include "ui/field_figure.h"
#include "ui/number_field.h"

namespace qv {

// How a field is forced back into its limits after a click.
enum class FieldLimit : std::uint8_t {
  clamp,           // the field's lower and upper bound
  wrap,            // day and month: 0 or less gives the upper bound, above it gives 1
  fromThisYear,    // the year: today's year up to the upper bound
  lifeShortening,  // weeks or months: 0 up to the record's remainingLife in those units
};

// A field's rectangle with both bounds of each range inside the field (the pixel
// ranges a screen lists), turned into the strict bounds of a NumberField, with the
// limits, decimals and increment scale of `range`.
constexpr NumberField fieldGeometry(int top, int bottom, std::initializer_list<FieldZone> zones,
                                    InputRange range, double scale = 1) {
  NumberField f;
  f.top = top - 1;
  f.bottom = bottom + 1;
  int n = 0;
  for (const FieldZone& z : zones) f.zones[n++] = {z.left - 1, z.right + 1, z.increment};
  f.zoneCount = n;
  f.lower = range.low;
  f.upper = range.high;
  f.decimals = range.decimals;
  f.scale = scale;
  return f;
}

// The same with the band given by a frame: the click band is the frame's rows, its
// border lines included.
constexpr NumberField fieldIn(const Rect& frame, std::initializer_list<FieldZone> zones, InputRange range,
                              double scale = 1) {
  return fieldGeometry(frame.top, frame.bottom, zones, range, scale);
}

template <typename Record, typename Mode = std::uint8_t>
struct FieldRow {
  std::variant<double Record::*, std::int16_t Record::*, std::int32_t Record::*> value;
  Rect frame;  // the black outline drawn with the screen's layout
  NumberField geometry;
  FieldFigure figure;
  FieldLimit limit = FieldLimit::clamp;
  bool Record::*stale = nullptr;  // actualStale or whatIfStale
  int unitsPerYear = 0;                   // lifeShortening: 52 weeks or 12 months
  // The row counts only while record.*mode equals modeValue (nullptr: always).
  Mode Record::*mode = nullptr;
  Mode modeValue{};

  // Whether the row counts for the record's compute mode.
  bool counts(const Record& r) const { return !mode || r.*mode == modeValue; }
};

// Black outlines of the rows' frames (FieldRow or ZoneBox); a row without a frame (an
// empty Rect) draws none, and rows of both compute modes share theirs.
template <typename Row>
void outlineFrames(Canvas& c, std::span<const Row> rows) {
  const CanvasStyleSaver saved(c);
  c.setPenWidth(1);
  c.setPen(colour::black);
  for (const Row& row : rows)
    if (row.frame.right > row.frame.left) c.outlineBox(row.frame);
}

// The figures of the rows that count for the record's compute mode, in table order.
template <typename Record, typename Mode = std::uint8_t>
void drawFieldFigures(Canvas& c, std::type_identity_t<std::span<const FieldRow<Record, Mode>>> rows,
                      const Record& r, std::span<const std::string> monthNames) {
  for (const FieldRow<Record, Mode>& row : rows) {
    if (!row.counts(r)) continue;
    const double v = std::visit([&](auto member) { return static_cast<double>(r.*member); }, row.value);
    drawFieldFigure(c, row.figure, v, monthNames);
  }
}

// Applies a click to the first row whose band and zone it hits (rows of another compute
// mode are passed over): steps and limits the member and sets its stale flag. Returns
// whether a row stepped.
template <typename Record, typename Mode = std::uint8_t>
bool applyFieldTable(std::type_identity_t<std::span<const FieldRow<Record, Mode>>> rows, Record& r,
                     const Click& click, int todayYear) {
  for (const FieldRow<Record, Mode>& row : rows) {
    if (!row.counts(r)) continue;
    NumberField bounds = row.geometry;
    if (row.limit == FieldLimit::wrap) {
      bounds.lower = -1e6;
      bounds.upper = 1e6;
    } else if (row.limit == FieldLimit::fromThisYear) {
      bounds.lower = todayYear;
    }
    const FieldResult result =
        std::visit([&](auto member) { return applyClick(bounds, click, r.*member); }, row.value);
    if (!result.stepped) continue;
    if (row.limit == FieldLimit::wrap) {
      std::int16_t& v = r.*std::get<std::int16_t Record::*>(row.value);
      const auto top = static_cast<std::int16_t>(row.geometry.upper);
      if (v <= 0) v = top;
      if (v > top) v = 1;
    } else if (row.limit == FieldLimit::lifeShortening) {
      std::int16_t& units = r.*std::get<std::int16_t Record::*>(row.value);
      if (units < 0) units = 0;
      if (units / static_cast<double>(row.unitsPerYear) > r.remainingLife)
        units = saturateCast<std::int16_t>(r.remainingLife * row.unitsPerYear);
    }
    if (result.flagged && row.stale) r.*row.stale = true;
    return true;
  }
  return false;
}

}  // namespace qv
