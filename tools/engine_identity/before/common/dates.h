// The program's day count: months of 30.43 days, years of 365 days, no leap years.
#pragma once

#include <cstdint>

namespace qv {

// Day number of a date within its year: (month - 1) x 30.43 + day.
double dayNumber(int day, int month);

// Today's date as the valuations see it.
struct Today {
  double dayNumber = 0.0;  // dayNumber(todayDay, todayMonth)
  std::int16_t year = 0;   // todayYear
};

// Years of 365 days from today to the given date; 0 for a date before today in the
// same year or in an earlier year.
double remainingLifeYears(int day, int month, int year, const Today& today);

}  // namespace qv
