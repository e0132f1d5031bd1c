/*
 * Adds the shared rows to a PrintRows in page order, each helper opening its own row before
 * filling it.
 */
#include "app/printout_lines.h"

#include "app/date_dialog.h"
#include "ui/figures.h"

namespace qv {

PrintWords printWords(const AppState& s) {
  // The result refers to the texts and month names inside s, so it must not outlive s.
  return {s.texts, s.monthNames, DateTime{s.todayYear, s.todayMonth, s.todayDay}};
}

void printRule(PrintRows& rows, int y) { rows.rule(printLeftLabel, y, 139); }

void printHeading(PrintRows& rows, const PrintWords& w, const std::string& kind, const std::string& name) {
  rows.row(100);
  rows.field(printLeftLabel, kind + ": " + name, printRightLabel, dateText(w.today));
  printRule(rows, 150);
}

std::string printedDate(const PrintWords& w, int day, int month, int year) {
  // Keeps the index inside the 13 names: month 13 uses entry 0.
  const int m = month >= 0 && month <= 12 ? month : 0;
  return fittedFixed(day, 5, 0) + ". " + w.monthNames[m] + fittedFixed(year, 4, 0);
}

void printExpenses(PrintRows& rows, const PrintWords& w, int y, double percent, int fixed, int minimum) {
  if (!(percent + fixed + minimum > 0)) return;
  rows.row(y);
  // The qualifier is needed because the parameter fixed hides the function of that name.
  rows.field(printLeftLabel, w(General::expenses), 500, qv::fixed(percent, 5, 1, "%"));
  rows.text(850, {words(w(General::fixed)), figure(fixed, 7, 0)});
  rows.text(1400, {words(w(General::minimum)), figure(minimum, 7, 0)});
}

}  // namespace qv
