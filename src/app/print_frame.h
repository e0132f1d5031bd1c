// PRINT: the choice between a copy of the window on the clipboard and a printed table
// of the screen's security, and the frame of the print job.
#pragma once

#include <string>

#include "app/printout_rows.h"
#include "app/state.h"
#include "platform/platform.h"

namespace qv {

// A screen's table as rows at fixed 300 dpi positions, from the state as it stands.
using Printout = PrintRows (*)(const AppState& s);

// What PRINT prints for a screen, handed in by the screen: its printout's rows (nullptr
// prints an empty page and copies no text) and the name of its print job.
struct PrintSource {
  Printout rows = nullptr;
  std::string (*jobName)(const AppState& s) = nullptr;
};

// The job name of a security in a slot: its sanitised name, or kind and slot number
// ("Option 2", "Future 1", "Bond 3") when it has none.
std::string securityJobName(const std::string& name, const char* kind, int slot);

// Runs the whole choice for the screen's source; returns when done or cancelled.
void printOrCopy(AppState& s, const PrintSource& source);

}  // namespace qv
