// Saving and loading the security in the current slot of one kind.
#pragma once

#include "app/security_format.h"
#include "app/state.h"

namespace qv {

void saveSecurity(AppState& s, SecurityKind kind);
void loadSecurity(AppState& s, SecurityKind kind);

}  // namespace qv
