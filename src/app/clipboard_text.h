// The active screen's detailed table as plain text for the clipboard: the module's
// printout is drawn onto a recording page, and the page is read back as lines of
// tab-separated cells, so that a paste into a spreadsheet gives cells and a paste into
// an editor gives readable text.
#pragma once

#include <string>
#include <vector>

#include "app/print_frame.h"

namespace qv {

// One text as a printout places it: 300 dpi dots, blanks kept.
struct PagePlacement {
  int x = 0;
  int y = 0;
  std::string text;
};

// The page as text, one line per printed line (texts sharing a y, ordered by x), lines
// ending in "\n". Each text is trimmed and cut into cells: a figure (a number with its
// "%" or unit word, a date) apart from the words before it, and words apart where the
// page leaves two or more blanks. Rules of dashes or equals signs and empty texts are
// left out. A line that holds figures but never two side by side is made of labels
// and their values: it becomes one "label<TAB>value" line per pair (a value printed
// before its label comes after it), and a label without a value stands on its own line.
// Table headers (no figure) and table rows (figures side by side) stay whole lines.
std::string pageText(std::vector<PagePlacement> page);

// The source's printout recorded with the current printer font and read as pageText;
// "" when there is no printout. Leaves the state as it was.
std::string clipboardText(AppState& s, const PrintSource& source);

}  // namespace qv
