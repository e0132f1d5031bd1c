// Saving and loading the security of the current slot of the active screen.
#pragma once

#include "shell/state.h"

namespace qv {

void saveSecurity(AppState& s);
void loadSecurity(AppState& s);

}  // namespace qv
