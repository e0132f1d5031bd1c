// The date and time dialog: a full-window screen that shows the program's clock, steps
// the day, month, year, hour and minute with the mouse, writes every change straight
// into the clock, and on OK takes the clock's date as today's date.
#pragma once

#include "app/state.h"

namespace qv {

// Runs the dialog until OK is clicked, then sets todayDay, todayMonth, todayYear and
// todayDayNumber from the clock and releases savedScreen. The OK button is left drawn
// pressed; the caller restores its own screen. A date the calendar does not have
// (31 April, day 0, month 13, a year outside the clock's range) is never set, so the
// steppers do not roll over into the next month or year; hours and minutes wrap around.
// A notch of the wheel over a stepper raises (up) or lowers (down) its value, whichever
// half the pointer is on; a value typed over a stepper goes into the clock within its
// limits, and one that makes no date (31 into April) gives a message and changes nothing.
void confirmDate(AppState& s);

// The clock's date as "dd.mm.yyyy" and its time as "hh:mm:ss".
std::string dateText(const DateTime& t);
std::string timeText(const DateTime& t);

}  // namespace qv
