// The active screen's detailed table as plain text for the clipboard, written from the
// rows of its printout: one line per printed row, cells apart by tabs, so that a paste
// into a spreadsheet gives cells and a paste into an editor gives readable text.
#pragma once

#include <string>

#include "app/print_frame.h"
#include "app/printout_rows.h"

namespace qv {

// The rows as text, lines ending in "\n"; rules and rows without text are left out. A
// table row is one line of its figures, one a cell. Each text of any other row is cut
// into cells as it reads on the page: a figure (a number with its "%" or unit word, a
// date "15. Dec 2026", a strike with its ratio "1000.0 - 1.00"; "10/" of units over cash
// loses its slash) apart from the words before it, and words apart where the text leaves
// two or more blanks. A row that holds figures but never two side by side is made of
// labels and their values: it becomes one "label<TAB>value" line per pair (a value
// printed before its label comes after it), and a label without a value stands on its
// own line. A table header (no figure) and a row with figures side by side stay whole.
std::string clipboardText(const PrintRows& rows);

// The source's rows as clipboardText; "" when the source has no printout.
std::string clipboardText(const AppState& s, const PrintSource& source);

}  // namespace qv
