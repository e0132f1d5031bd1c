// Runs the whole program on the scripted platform, fed by a parsed script.
#pragma once

#include <string>

namespace qv::replay {

// Runs the script file; returns the exit status: 0 all held, 1 an expectation failed or
// an answer, choice, print or printer font was never used, 2 a malformed line or a
// command after the program ended.
int runScriptFile(const std::string& path);
int runScript(const std::string& text, const std::string& folder);

}  // namespace qv::replay
