// The text catalogue: nine tables of language-dependent texts addressed by table and
// index, and the three loaders. A loader assigns every entry its language defines and
// leaves all others as they were.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

enum class TextTable : std::uint8_t {
  info,         // infoText, 0..110
  date,         // dateTexts, 0..13
  menu,         // menuTexts, 0..16
  name,         // nameTexts, 0..7
  general,      // generalTexts, 0..73
  warrant,      // warrantTexts, 0..33
  bond,         // bondTexts, 0..14
  future,       // futureTexts, 0..15
  combination,  // combinationTexts, 0..30
};

// One defined entry of a language.
struct CatalogueEntry {
  TextTable table;
  int index;
  std::string_view text;  // UTF-8
};

class Catalogue {
 public:
  Catalogue();
  // The current text; the index must lie in the table's range.
  const std::string& text(TextTable table, int index) const;
  void set(TextTable table, int index, std::string_view text);
  static int size(TextTable table);

 private:
  std::array<std::vector<std::string>, 9> tables_;
};

// Loaders; menuTexts 11 is built from versionStamp.
void loadEnglishTexts(Catalogue& catalogue, std::string_view versionStamp);
void loadGermanTexts(Catalogue& catalogue, std::string_view versionStamp);
void loadFrenchTexts(Catalogue& catalogue, std::string_view versionStamp);
// Runs the loader of language 1 English, 2 German, 3 French.
void loadLanguage(Catalogue& catalogue, int language, std::string_view versionStamp);

}  // namespace qv
