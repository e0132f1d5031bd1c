// Checks over a screen's field table that tie what the screen draws to what it clicks:
// each figure starts inside its field's frame, and a click on the figure's corner
// steps that very field (one way or the other, whatever limit it stands at); and the
// field a value typed at a point goes into.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <variant>

#include "app/field_targets.h"
#include "ui/field_table.h"

namespace qv::test {

template <typename Record, typename Mode>
double fieldValue(const Record& r, const FieldRow<Record, Mode>& row) {
  return std::visit([&](auto member) { return static_cast<double>(r.*member); }, row.value);
}

template <typename Record, typename Mode>
void expectFiguresOnTheirFields(std::span<const FieldRow<Record, Mode>> rows, const Record& base, int todayYear) {
  for (const FieldRow<Record, Mode>& row : rows) {
    if (row.figure.form == FigureForm::none) continue;
    const int x = row.figure.x, y = row.figure.y;
    SCOPED_TRACE(testing::Message() << "figure at " << x << "," << y);
    EXPECT_TRUE(row.frame.containsInclusive(x, y));
    Record r = base;
    if (row.mode) r.*row.mode = row.modeValue;
    bool changed = false;
    for (int direction : {1, -1}) {
      Record clicked = r;
      applyFieldTable<Record, Mode>(rows, clicked, Click{x, y, direction, 1}, todayYear);
      changed = changed || fieldValue(clicked, row) != fieldValue(r, row);
    }
    EXPECT_TRUE(changed);
  }
}

// The typed field whose hit holds (x, y) among those the rows offer for the record as it
// stands; fails the test when two fields hold it.
template <typename Record, typename Mode>
std::optional<TypedField> typedFieldAt(std::span<const FieldRow<Record, Mode>> rows, Record& r, int todayYear,
                                       int x, int y) {
  InputTargets t;
  addFieldRowTargets<Record, Mode>(t, rows, r, todayYear);
  std::optional<TypedField> found;
  for (const TypedField& f : t.fields) {
    if (!f.hit.containsStrict(x, y)) continue;
    EXPECT_FALSE(found) << "two typed fields at " << x << "," << y;
    found = f;
  }
  return found;
}

}  // namespace qv::test
