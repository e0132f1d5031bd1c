#include "main/remembered_language.h"

#include <array>
#include <utility>

namespace qv {

namespace {

// The names in the settings file: words rather than the enum's numbers, so the file reads
// plainly and a changed enum cannot turn a kept German into French.
constexpr std::array<std::pair<Language, const char*>, 3> languageNames{{
    {Language::english, "english"},
    {Language::german, "german"},
    {Language::french, "french"},
}};

}  // namespace

Language rememberedLanguage(Platform& platform) {
  const std::string kept = platform.setting(setting_key::language);
  for (const auto& [language, name] : languageNames)
    if (kept == name) return language;
  return Language::english;
}

void rememberLanguage(Platform& platform, Language language) {
  for (const auto& [each, name] : languageNames)
    if (each == language) platform.setSetting(setting_key::language, name);
}

}  // namespace qv
