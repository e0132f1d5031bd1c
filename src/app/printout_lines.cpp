#include "app/printout_lines.h"

#include "app/date_dialog.h"
#include "ui/figures.h"

namespace qv {

int keepOnPage(PrintJob& page, int y, int height) {
  if (y + height <= PrintJob::pageHeightDots) return y;
  page.newPage();
  return 100;
}

void printRule(PrintJob& page, int y) { page.text(printLeftLabel, y, std::string(139, '-')); }

void printHeading(const AppState& s, PrintJob& page, const std::string& kind, const std::string& name) {
  page.text(printLeftLabel, 100, kind + ": " + name);
  page.text(printRightLabel, 100, dateText(DateTime{s.todayYear, s.todayMonth, s.todayDay}));
  printRule(page, 150);
}

std::string printedDate(const AppState& s, int day, int month, int year) {
  const int m = month >= 0 && month <= 12 ? month : 0;
  return fittedFixed(day, 5, 0) + ". " + s.monthNames[m] + fittedFixed(year, 4, 0);
}

void printExpenses(const AppState& s, PrintJob& page, int y, double percent, int fixed, int minimum) {
  if (!(percent + fixed + minimum > 0)) return;
  page.text(printLeftLabel, y, s.text(General::expenses));
  page.text(500, y, fittedFixed(percent, 5, 1) + " %");
  page.text(850, y, s.text(General::fixed) + fittedFixed(fixed, 7, 0));
  page.text(1400, y, s.text(General::minimum) + fittedFixed(minimum, 7, 0));
}

}  // namespace qv
