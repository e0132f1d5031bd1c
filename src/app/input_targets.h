// What the screen or dialog now shown offers the wheel and the keyboard beside its
// clicks: the zones where a notch of the wheel acts as a click at the pointer, and the
// fields a value can be typed into. A screen's loop holds a ScreenInput; readClick asks
// its source for the targets afresh at every wheel turn or key, so they always follow
// the screen's mode and what it shows.
#pragma once

#include <functional>
#include <vector>

#include "common/rect.h"
#include "platform/canvas.h"

namespace qv {

// One notch up acts as a click at the pointer with clickDirection `up` (+1: as the left
// button, -1: as the right), one notch down as the other button. A number field's zones
// take a notch up as a left click; a list that a left click moves on by a line (the
// information text) reads on with a notch down.
struct WheelZone {
  Rect box;  // strict: left < x < right, top < y < bottom
  int up = 1;
};

// A field a value can be typed into while the pointer lies over it.
struct TypedField {
  Rect hit;  // the pointer over it (strict) chooses the field
  Rect box;  // the pixels the edit box covers, its frame included
  FontId font = FontId::font13;
  double lower = 0, upper = 0;  // the limits, in the units the field shows
  int decimals = 0;             // the finest increment is 10^-decimals
  // Stores a value inside the limits, rounded to the decimals, as a click would: the
  // member, its limits' rules and the stale flag.
  std::function<void(double)> store;
};

struct InputTargets {
  std::vector<WheelZone> wheel;
  std::vector<TypedField> fields;  // in reading order: Tab goes down the list
};

using InputSource = std::function<void(InputTargets&)>;

// The wheel and keyboard input of one loop: it hands this to readClick at every wait.
// The loop keeps it, so Tab goes on from the field typed into last in this loop, and a
// dialog over the screen, with an input of its own or none, never reaches its fields.
struct ScreenInput {
  InputSource targets;
  int typedField = -1;    // the field typed into last, where Tab goes on from
  int pendingField = -1;  // a field whose edit opens at the next wait (after Tab)
  // Notches of one wheel event not yet handed out: each wait hands out one more click.
  int notchesLeft = 0;
  // Whether the click readClick returned last came from a notch; clickDirection then is
  // the zone's direction for the notch (+1 for a notch up over a zone with up = 1).
  bool wheeled = false;
};


}  // namespace qv
