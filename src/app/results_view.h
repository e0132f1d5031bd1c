// What the warrant, bond and future screens draw their results from besides the record
// they show: the canvas, the texts and month names of the language, today's date, and
// whether the labels that follow the record (type buttons, compute tabs, the caption of
// the rate or price field) are drawn this time. The drawing functions take it with a
// const record and change nothing else; the screen takes it from the state.
#pragma once

#include <array>
#include <string>

#include "app/catalogue.h"
#include "app/state.h"
#include "platform/platform.h"

namespace qv {

struct ResultsView {
  Canvas& canvas;
  const Catalogue& texts;
  const std::array<std::string, 13>& monthNames;
  DateTime today;
  bool withLabels;  // the labels that follow the record are drawn too
};

// The view of the state. A pending redrawLabels is taken into the view and cleared:
// the results drawn with it draw those labels.
ResultsView takeResultsView(AppState& s);

// Today's date as the screens show it ("dd.mm.yyyy").
std::string todayText(const ResultsView& v);

// Today's date in the title bar at (540, 2), dark red on light grey.
void drawTitleDate(const ResultsView& v);

}  // namespace qv
