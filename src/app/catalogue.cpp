// The text catalogue: nine tables of texts, all empty until a language is loaded.

#include "app/catalogue.h"

#include <cassert>
#include <cstddef>

namespace qv {
namespace {

// Entries per table, in the order of TextTable.
constexpr std::array<int, 9> kTableSizes = {
    111,  // info
    15,   // date
    17,   // menu
    8,    // name
    76,   // general (71..75 beyond the classic table: file, clipboard and printer failures, typed values)
    34,   // warrant
    15,   // bond
    16,   // future
    31,   // combination (21..30 beyond the classic table: the printout's break-evens)
};

std::size_t slot(TextTable table) { return static_cast<std::size_t>(table); }

bool inRange(TextTable table, int index) {
  return slot(table) < kTableSizes.size() && index >= 0 && index < kTableSizes[slot(table)];
}

}  // namespace

Catalogue::Catalogue() {
  for (std::size_t t = 0; t < tables_.size(); ++t) tables_[t].assign(kTableSizes[t], std::string());
}

const std::string& Catalogue::text(TextTable table, int index) const {
  // An index outside the table is a programming error; a release build answers with an
  // empty text rather than reading past the table.
  static const std::string kNone;
  assert(inRange(table, index));
  if (!inRange(table, index)) return kNone;
  return tables_[slot(table)][static_cast<std::size_t>(index)];
}

void Catalogue::set(TextTable table, int index, std::string_view text) {
  assert(inRange(table, index));
  if (!inRange(table, index)) return;
  tables_[slot(table)][static_cast<std::size_t>(index)].assign(text);
}

int Catalogue::size(TextTable table) {
  return slot(table) < kTableSizes.size() ? kTableSizes[slot(table)] : 0;
}

void loadLanguage(Catalogue& catalogue, Language language, std::string_view versionStamp) {
  switch (language) {
    case Language::english: loadEnglishTexts(catalogue, versionStamp); break;
    case Language::german: loadGermanTexts(catalogue, versionStamp); break;
    case Language::french: loadFrenchTexts(catalogue, versionStamp); break;
    default: break;  // no such language: the catalogue stays as it is
  }
}

}  // namespace qv
