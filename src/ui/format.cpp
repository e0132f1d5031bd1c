#include "ui/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace qv {

namespace {

constexpr int significantDigits = 17;

// The magnitude of v as its first 17 significant digits, truncated, and the decimal
// exponent of the first digit.
void significand(double v, char (&digits)[significantDigits], int& exponent) {
  // 41 correctly rounded digits, well past the 17th. to_chars with a precision writes what
  // printf's "%.40e" writes (the standard defines it so, and format_test checks it), without
  // printf's format parsing and locale.
  char buffer[64];  // d.dddd...e±XXX at most 47 characters
  char* end = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific, 40).ptr;
  digits[0] = buffer[0];
  for (int i = 1; i < significantDigits; ++i) digits[i] = buffer[i + 1];
  const char* e = std::find(buffer, end, 'e') + 1;
  if (*e == '+') ++e;  // from_chars takes a minus sign but no plus
  std::from_chars(e, end, exponent);
}

// The figure of formatFixed; `negative` tells whether it carries a minus sign. A value that
// rounds to zero carries none: "0.0", never "-0.0".
std::string fixedFigure(double value, int width, int decimals, bool& negative) {
  width = std::clamp(width, 0, 400);
  decimals = std::clamp(decimals, 0, width);
  negative = value < 0;
  double magnitude = std::fabs(value);
  if (!std::isfinite(magnitude)) magnitude = 0;

  // Digits of the rounded magnitude, from the highest place down to 10^-decimals.
  std::string digits;
  int exponent = 0;
  char sig[significantDigits];
  if (magnitude == 0) {
    exponent = 0;
    std::fill(std::begin(sig), std::end(sig), '0');
  } else {
    significand(magnitude, sig, exponent);
  }
  const int top = std::max(exponent, 0);  // highest place written
  auto digitAt = [&](int place) {  // digit of 10^place in the truncated significand
    const int index = exponent - place;
    return (index >= 0 && index < significantDigits) ? sig[index] : '0';
  };
  for (int place = top; place >= -decimals; --place) digits.push_back(digitAt(place));
  if (digitAt(-decimals - 1) >= '5') {
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i >= 0) ++digits[i];
    else digits.insert(digits.begin(), '1');
  }
  // Drop leading zeros of the integer part, keeping one.
  const std::size_t integerDigits = digits.size() - decimals;
  std::size_t start = 0;
  while (start + 1 < integerDigits && digits[start] == '0') ++start;
  std::string text = digits.substr(start, integerDigits - start);
  if (decimals > 0) text += '.' + digits.substr(integerDigits);
  if (digits.find_first_not_of('0') == std::string::npos) negative = false;
  if (negative) text.insert(text.begin(), '-');

  if (static_cast<int>(text.size()) > width) return text.substr(text.size() - width);
  return std::string(width - text.size(), ' ') + text;
}

}  // namespace

std::string formatFixed(double value, int width, int decimals) {
  bool negative = false;
  return fixedFigure(value, width, decimals, negative);
}

std::string formatNumber(double value, int width, int decimals) {
  bool negative = false;
  std::string t = fixedFigure(value, width, decimals, negative);
  const std::size_t last = t.find_last_of(' ');
  const std::size_t n = last == std::string::npos ? 0 : last + 1;
  t.insert(0, n, ' ');
  if (negative) t.insert(t.begin(), ' ');
  return t;
}

}  // namespace qv
