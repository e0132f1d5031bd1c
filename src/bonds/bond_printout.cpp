#include "bonds/bond_printout.h"

namespace qv {

void printBond(AppState&, PrintJob&) {}

}  // namespace qv
