// Rows the printouts share: the heading with the security and today's date, the rule of
// dashes, the maturity date and the expenses line, and the words a printout reads beside
// its record. Positions are 300 dpi dots on the printable page.
#pragma once

#include <array>
#include <string>

#include "app/catalogue.h"
#include "app/printout_rows.h"
#include "app/state.h"

namespace qv {

// The page's columns: labels at 200 and 1350, values at 700 and 1900.
inline constexpr int printLeftLabel = 200, printLeftValue = 700;
inline constexpr int printRightLabel = 1350, printRightValue = 1900;

// What a printout reads besides its records: the texts of the language, the month names
// as the screens show them and today's date.
struct PrintWords {
  const Catalogue& texts;
  const std::array<std::string, 13>& monthNames;
  DateTime today;

  const std::string& operator()(TextId id) const { return texts.text(id); }
};
PrintWords printWords(const AppState& s);

// The rule of 139 minus signs at (200, y).
void printRule(PrintRows& rows, int y);

// Title (kind + ": " + name) at (200, 100), today's date at (1350, 100), the rule at 150.
void printHeading(PrintRows& rows, const PrintWords& w, const std::string& kind, const std::string& name);

// A maturity date as "dd. Month yyyy" (day 5 wide, year 4 wide, month name as the
// screens show it; a month out of range gives no name).
std::string printedDate(const PrintWords& w, int day, int month, int year);

// The expenses row at y (per cent, fixed, minimum), only when any of them is set.
void printExpenses(PrintRows& rows, const PrintWords& w, int y, double percent, int fixed, int minimum);

}  // namespace qv
