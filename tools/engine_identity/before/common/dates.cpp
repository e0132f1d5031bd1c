/*
 * Converts calendar dates to approximate day counts and those to years left.
 */
#include "common/dates.h"

namespace qv {

double dayNumber(int day, int month) { return (month - 1) * 30.43 + day; }

double remainingLifeYears(int day, int month, int year, const Today& today) {
  const double d = dayNumber(day, month);
  double days = 0.0;
  if (year == today.year) {
    days = d - today.dayNumber;
    if (days < 0) days = 0;
  } else if (year > today.year) {
    // From 15 June (167.15) to 15 June next year: 197.85 + 167.15 + 0 = 365 days.
    days = (365 - today.dayNumber) + d + (year - today.year - 1) * 365.0;
  }
  return days / 365;
}

}  // namespace qv
