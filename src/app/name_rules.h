// Security names where they leave the program: a proposed file name or a print job name
// takes only A-Z, 0-9 and "_", at most 8 characters. The stored name is not changed.
#pragma once

#include <string>

namespace qv {

std::string sanitizedName(const std::string& name);

}  // namespace qv
