// PRINT: the choice between a copy of the window on the clipboard and a printed table
// of the active security, and the frame of the print job.
#pragma once

#include "platform/platform.h"
#include "shell/state.h"

namespace qv {

// Draws one module's table onto the page with texts at fixed 300 dpi positions.
using Printout = void (*)(AppState& s, PrintJob& page);

// The printout of a module; nullptr for the menu, which prints an empty page.
Printout printoutFor(Module module);

// The job name of the active module's current security: its sanitised name, or
// "Option 2", "Future 1", "Bond 3" when it has none; for the combination the name of
// the previous print.
std::string jobNameFor(const AppState& s);

// Runs the whole choice for activeModule; returns when done or cancelled.
void printOrCopy(AppState& s);

}  // namespace qv
