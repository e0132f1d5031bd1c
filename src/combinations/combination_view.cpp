#include "combinations/combination_view.h"

namespace qv {

void drawCombinationView(AppState&) {}
void handleCombinationViewClick(AppState&) {}
void refreshCombinationToggle(AppState&) {}

}  // namespace qv
