// Number formatting: formatFixed right-aligns a rounded value in a fixed width for the
// printouts; formatNumber doubles the leading blanks so that columns line up in the
// proportional screen fonts.
#pragma once

#include <string>

namespace qv {

std::string formatFixed(double value, int width, int decimals);
std::string formatNumber(double value, int width, int decimals);

}  // namespace qv
