#include "ui/typed_text.h"

#include <charconv>

namespace qv {

namespace {

bool isDigit(const std::string& key) { return key.size() == 1 && key[0] >= '0' && key[0] <= '9'; }

}  // namespace

bool TypedText::opens(const std::string& key) const { return isDigit(key) || isSeparator(key) || key == "-"; }

bool TypedText::add(const std::string& key) {
  if (text_.size() >= maxLength) return false;
  if (isDigit(key)) {
    text_ += key;
    return true;
  }
  if (key == "," && !comma_) {
    // A comma where the desktop writes decimals with a point may be meant as a thousands
    // separator or a decimal comma: kept, so that Enter refuses the text with a message
    // instead of reading "7,5" as 75.
    text_ += key;
    return true;
  }
  if (isSeparator(key)) {
    if (text_.find_first_of(comma_ ? ".," : ".") != std::string::npos) return false;
    text_ += key;  // kept as typed, so the edit box shows what the user typed
    return true;
  }
  if (key == "-" && text_.empty()) {
    text_ += '-';
    return true;
  }
  return false;
}

void TypedText::erase() {
  if (!text_.empty()) text_.pop_back();
}

std::optional<double> TypedText::value() const {
  if (text_.find_first_of("0123456789") == std::string::npos) return std::nullopt;
  if (!comma_ && text_.find(',') != std::string::npos) return std::nullopt;
  std::string number = text_;
  if (const auto comma = number.find(','); comma != std::string::npos) number[comma] = '.';
  if (number.back() == '.') number.pop_back();  // "12." reads as 12
  if (number.front() == '.' || (number.size() > 1 && number[0] == '-' && number[1] == '.'))
    number.insert(number[0] == '-' ? 1 : 0, "0");  // ".5" reads as 0.5
  double v = 0;
  const char* end = number.data() + number.size();
  const auto [p, ec] = std::from_chars(number.data(), end, v);
  if (ec != std::errc{} || p != end) return std::nullopt;
  return v;
}

}  // namespace qv
