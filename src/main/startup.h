// The program's entry: builds the state, checks the screen, opens the window and runs
// the main menu until the program ends.
#pragma once

#include "platform/platform.h"

namespace qv {

struct AppState;

// Runs the program on the platform; returns its exit status once it has ended.
int runProgram(Platform& platform);

// The start-up sequence up to the main menu (the window is open, today's date read).
// Throws ProgramEnd after the resolution alert.
void startUp(AppState& s);

// Sets the start-up defaults of every option, future and bond slot.
void setSlotDefaults(AppState& s);

}  // namespace qv
