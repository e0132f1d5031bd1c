// The word that names an option type on the screens and printouts ("Call", "Amer.Put",
// "Euro.Put" in English), as a catalogue text id.
#pragma once

#include "app/catalogue.h"
#include "engines/option_record.h"

namespace qv {

// A type outside the three known ones is named as the engine values it: a call.
constexpr Warrant optionTypeText(OptionType type) {
  switch (type) {
    case OptionType::americanPut: return Warrant::americanPut;
    case OptionType::europeanPut: return Warrant::europeanPut;
    case OptionType::call: break;
  }
  return Warrant::call;
}

}  // namespace qv
