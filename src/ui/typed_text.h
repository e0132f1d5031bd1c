// The text of a value being typed into a number field: what it accepts key by key, and
// the number it reads as. Pure: no drawing, no state beyond the text.
#pragma once

#include <optional>
#include <string>

namespace qv {

class TypedText {
 public:
  // comma: the desktop writes decimals with a comma (German or French settings); a point
  // is taken everywhere, as the program itself shows its figures with one.
  explicit TypedText(bool comma) : comma_(comma) {}

  // A key that may start an edit: a digit, a decimal separator or a minus.
  bool opens(const std::string& key) const;
  // Appends the key's character where it fits: digits; one decimal separator; a minus
  // only first; on a point desktop a comma too, which makes the text no number. Returns
  // false for a character refused.
  bool add(const std::string& key);
  // Removes the last character.
  void erase();

  const std::string& text() const { return text_; }
  bool empty() const { return text_.empty(); }
  // The number the text reads as; nullopt for text without a digit ("-", ".", "") and
  // for a comma on a point desktop.
  std::optional<double> value() const;

  // The longest text taken: room for any figure a field shows.
  static constexpr std::size_t maxLength = 14;

 private:
  bool isSeparator(const std::string& key) const { return key == "." || (comma_ && key == ","); }

  bool comma_;
  std::string text_;
};

}  // namespace qv
