/*
 * Filters a name byte by byte, dropping lowercase letters rather than converting them: "Ab-12_X"
 * becomes "A12_X".
 */
#include "app/name_rules.h"

namespace qv {

std::string sanitizedName(const std::string& name) {
  std::string out;
  for (const char ch : name) {
    const bool allowed = (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_';
    if (allowed) out.push_back(ch);
    // Counts kept characters, so dropped ones take no room.
    if (out.size() == 8) break;
  }
  return out;
}

}  // namespace qv
