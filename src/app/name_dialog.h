// The security name dialog: a whole screen with an on-screen keyboard on which the user
// builds a security name with the mouse.
#pragma once

#include <string>

#include "app/state.h"

namespace qv {

// Shows the dialog with the given name and returns the name as it stands when OK is
// clicked, possibly empty; there is no cancel. Keys only append: at most 8 characters,
// A-Z, 0-9 and "_", and a digit or "_" is refused while the name is empty. A name handed
// in that breaks these rules is kept as it is. "Delete name" empties the whole name.
// Uses savedScreen and releases it on OK; the OK button is left drawn pressed, for the
// caller to cover with its own screen.
std::string editSecurityName(AppState& s, std::string name);

}  // namespace qv
