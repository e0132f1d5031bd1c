#include "futures/future_printout.h"

namespace qv {

void printFuture(AppState&, PrintJob&) {}

}  // namespace qv
