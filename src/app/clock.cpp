/*
 * Converts calendar dates to seconds since 1 January 1970 and back, and keeps a clock at an offset
 * from the system's. set() checks a time and stores its distance from the system time in offset_;
 * now() adds that distance again, so the clock runs on between calls.
 */
#include "app/clock.h"

namespace qv {

namespace {

// Days since 1 January 1970 of a proleptic Gregorian date.
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
  // January and February count with the year before, so a leap day ends its year and shifts no
  // later month.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

}  // namespace

int daysInMonth(int month, int year) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) return 29;
  return days[month - 1];
}

bool isValidDate(int day, int month, int year) {
  // The month is tested before daysInMonth, which uses it as an index unchecked.
  return year >= clockFirstYear && year <= clockLastYear && month >= 1 && month <= 12 && day >= 1 &&
         day <= daysInMonth(month, year);
}

std::int64_t toSeconds(const DateTime& t) {
  return daysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

DateTime fromSeconds(std::int64_t seconds) {
  // Rounds down below zero too: -1 gives day -1 and 86399 seconds, 23:59:59 on 31 December 1969.
  std::int64_t z = (seconds >= 0 ? seconds : seconds - 86399) / 86400;
  const std::int64_t secs = seconds - z * 86400;
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  // The correction terms take out the leap days; without the last one, doe 146096 would give year
  // 400 instead of 399.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  DateTime t;
  t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2));
  t.hour = static_cast<int>(secs / 3600);
  t.minute = static_cast<int>(secs / 60 % 60);
  t.second = static_cast<int>(secs % 60);
  return t;
}

DateTime ProgramClock::now() const { return fromSeconds(toSeconds(platform_.systemNow()) + offset_); }

bool ProgramClock::set(const DateTime& when) {
  if (!isValidDate(when.day, when.month, when.year)) return false;
  if (when.hour < 0 || when.hour > 23 || when.minute < 0 || when.minute > 59 || when.second < 0 ||
      when.second > 59)
    return false;
  offset_ = toSeconds(when) - toSeconds(platform_.systemNow());
  return true;
}

}  // namespace qv
