#include "combinations/combination_printout.h"

namespace qv {

void printCombination(AppState&, PrintJob&) {}

}  // namespace qv
