// The program's own clock: the system clock plus an offset that the date dialog sets.
// The machine's clock is never changed.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace qv {

class ProgramClock {
 public:
  explicit ProgramClock(Platform& platform) : platform_(platform) {}
  DateTime now() const;
  // Makes now() return the given date and time from this moment on; false (nothing
  // changes) when the date or time does not exist (31 April, day 0, month 13, hour 24)
  // or the year lies outside 1980..2099.
  bool set(const DateTime& when);
  std::int64_t offsetSeconds() const { return offset_; }

 private:
  Platform& platform_;
  std::int64_t offset_ = 0;
};

// Seconds since 1 January 1970 of a calendar date and time (no time zones), and back.
std::int64_t toSeconds(const DateTime& t);
DateTime fromSeconds(std::int64_t seconds);
bool isValidDate(int day, int month, int year);
// The days of a month (1 ... 12) of a Gregorian year.
int daysInMonth(int month, int year);
// The years the clock can be set to.
inline constexpr int clockFirstYear = 1980, clockLastYear = 2099;

}  // namespace qv
