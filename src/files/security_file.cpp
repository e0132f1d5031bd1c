#include "files/security_file.h"

namespace qv {

// The security file format arrives with the warrant screen; until then SAVE and LOAD
// only show their button cycle.
void saveSecurity(AppState&) {}
void loadSecurity(AppState&) {}

}  // namespace qv
