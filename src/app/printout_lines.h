// Lines the printouts of the warrant, bond and future tables share: the heading with
// the security and today's date, the rule of dashes, the maturity date and the basis
// of the table. Positions are 300 dpi dots on the printable page.
#pragma once

#include <string>

#include "app/state.h"
#include "platform/platform.h"

namespace qv {

// The page's columns: labels at 200 and 1350, values at 700 and 1900.
inline constexpr int printLeftLabel = 200, printLeftValue = 700;
inline constexpr int printRightLabel = 1350, printRightValue = 1900;

// Where a part of the given height goes that would start at y: at y when it ends on the
// page, else at the top of a new page (the heading's line).
int keepOnPage(PrintJob& page, int y, int height);

// The rule of 139 minus signs at (200, y).
void printRule(PrintJob& page, int y);

// Title (kind + ": " + name) at (200, 100), today's date at (1350, 100), the rule at 150.
void printHeading(const AppState& s, PrintJob& page, const std::string& kind, const std::string& name);

// A maturity date as "dd. Month yyyy" (day 5 wide, year 4 wide, month name as the
// screens show it; a month out of range gives no name).
std::string printedDate(const AppState& s, int day, int month, int year);

// The expenses line at y (per cent, fixed, minimum), only when any of them is set.
void printExpenses(const AppState& s, PrintJob& page, int y, double percent, int fixed, int minimum);

}  // namespace qv
