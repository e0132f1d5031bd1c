// The language chosen on the main menu, kept in the user's settings for the next start.
#pragma once

#include "app/catalogue.h"
#include "platform/platform.h"

namespace qv {

// The language the settings keep; English when they keep none or anything but one of the
// names rememberLanguage writes (a damaged or hand-edited file).
Language rememberedLanguage(Platform& platform);

// Keeps the language for the next start: "english", "german" or "french".
void rememberLanguage(Platform& platform, Language language);

}  // namespace qv
