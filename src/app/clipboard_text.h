// The active screen's detailed table as plain text for the clipboard, written from the
// rows of its printout so that a spreadsheet reads every figure as a number: lines of
// cells apart by tabs, one number a cell, with the desktop's decimal separator.
#pragma once

#include <string>

#include "app/print_frame.h"
#include "app/printout_rows.h"

namespace qv {

// The rows as text, lines ending in "\n"; rules and rows without text are left out.
// - A table header is one line of its column names, a table row one line of its figures.
// - In any other row each field with a label starts a line: the label, with the unit of
//   its figures in brackets before a closing colon ("Life (Years):"), then the field's
//   figures and its words of their own (a date, "or more", "to") a cell each, in the
//   order printed; the page-only words between figures ("1000.0 - 1.00") are left out.
//   A field without a label goes on at the end of the line before it (break-evens
//   printed two to a line after their label).
// - A figure is written alone, to its decimals, with decimalPoint for the point and no
//   separator of thousands; tabs and line breaks inside words become blanks.
std::string clipboardText(const PrintRows& rows, const std::string& decimalPoint);

// The source's rows as clipboardText with the platform's decimal point; "" when the
// source has no printout.
std::string clipboardText(const AppState& s, const PrintSource& source);

}  // namespace qv
