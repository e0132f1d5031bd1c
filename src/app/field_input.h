// Typing a value into a number field: the edit box drawn over the field in its own font,
// the keys it takes, and the value stored, or refused with a message that changes nothing.
#pragma once

#include <string>

#include "app/input_targets.h"
#include "app/state.h"

namespace qv {

enum class EditEnd : std::uint8_t {
  stored,     // the value went into the field
  cancelled,  // Escape, a click, an empty text, or a value refused after its message
  close,      // a close request came: the edit is dropped for the caller to ask
  repaint,    // a repaint request came: the edit is dropped
};

struct EditOutcome {
  EditEnd end = EditEnd::cancelled;
  int move = 0;  // +1 after Tab, -1 after Shift+Tab: the next or the previous field
};

// Runs the edit of `field`, starting with the text `first` (one typed character, or
// empty after Tab), until a key or an event ends it. The pixels under the box are put
// back before it returns.
EditOutcome editField(AppState& s, const TypedField& field, const std::string& first);

// The message for a value beyond [lower, upper], the limits written with `decimals`
// decimals and the desktop's decimal separator.
std::string outOfLimitsMessage(AppState& s, double lower, double upper, int decimals);

}  // namespace qv
