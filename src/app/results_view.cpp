/*
 * Gives the result drawing one view of the state, with canvas and texts by reference and the date
 * by copy.
 */
#include "app/results_view.h"

#include "app/date_dialog.h"
#include "ui/draw.h"

namespace qv {

ResultsView takeResultsView(AppState& s) {
  const ResultsView v{s.canvas, s.texts, s.monthNames, DateTime{s.todayYear, s.todayMonth, s.todayDay},
                      s.redrawLabels};
  // Cleared only after the copy above, or the view would miss the request.
  s.redrawLabels = false;
  return v;
}

std::string todayText(const ResultsView& v) { return dateText(v.today); }

void drawTitleDate(const ResultsView& v) {
  drawText(v.canvas, 540, 2, todayText(v), FontId::font13, colour::darkRed, colour::lightGrey);
}

}  // namespace qv
