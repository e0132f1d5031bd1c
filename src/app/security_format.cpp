#include "app/security_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "app/name_rules.h"
#include "engines/bond_limits.h"
#include "engines/future_limits.h"
#include "engines/option_limits.h"

namespace qv {

namespace {

// ---- writing ----

class Lines {
 public:
  void add(const std::string& line) { text_ += line + "\r\n"; }
  void number(double value, int width, int decimals) { add(maskedNumber(value, width, decimals)); }
  std::string take() { return std::move(text_); }

 private:
  std::string text_;
};

// Lines 1 to 3 of every kind: the kind, the name, the padded name.
void header(Lines& out, SecurityKind kind, const std::string& securityName) {
  const std::string name = cleanSecurityName(securityName);
  out.number(static_cast<int>(kind), 2, 0);
  out.add(name);
  out.add(paddedFileBase(name));
}

// ---- reading ----

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the number at the start of t: [sign] digits [. digits] [e [sign] digits],
// with at least one digit before the exponent; 0 when t does not start with a number.
std::size_t numberLength(std::string_view t) {
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < t.size() && isDigit(t[i])) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && isDigit(t[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
    const std::size_t expStart = j;
    while (j < t.size() && isDigit(t[j])) ++j;
    if (j > expStart) i = j;
  }
  return i;
}

// The value of a number as numberLength found it; nullopt when it does not fit a double.
std::optional<double> numberValue(std::string_view number) {
  bool negative = false;
  if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
    negative = number.front() == '-';
    number.remove_prefix(1);
  }
  double value = 0;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (ec != std::errc{} || end != number.data() + number.size() || !std::isfinite(value))
    return std::nullopt;
  return negative ? -value : value;
}

std::string_view skipBlanks(std::string_view t) {
  while (!t.empty() && isBlank(t.front())) t.remove_prefix(1);
  return t;
}

// A numeric field: blanks, one number, blanks, nothing else.
std::optional<double> strictNumber(std::string_view field) {
  field = skipBlanks(field);
  while (!field.empty() && isBlank(field.back())) field.remove_suffix(1);
  const std::size_t n = numberLength(field);
  if (n == 0 || n != field.size()) return std::nullopt;
  return numberValue(field);
}

// A text field loses a leading double quote and a matching closing one.
std::string_view unquoted(std::string_view field) {
  if (field.empty() || field.front() != '"') return field;
  field.remove_prefix(1);
  if (!field.empty() && field.back() == '"') field.remove_suffix(1);
  return field;
}

// The fields of a text in order. A field ends at a line end (CR LF, LF or CR) or at a
// comma, after which the rest of the line is the next field. A last line without its
// line end is still a field.
class Fields {
 public:
  explicit Fields(std::string_view text) : text_(text) {}

  std::optional<std::string_view> next() {
    if (pos_ >= text_.size()) return std::nullopt;
    const std::size_t start = pos_;
    std::size_t end = start;
    while (end < text_.size() && text_[end] != ',' && text_[end] != '\r' && text_[end] != '\n') ++end;
    pos_ = end;
    if (pos_ < text_.size()) {
      const char stop = text_[pos_++];
      if (stop == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    }
    return text_.substr(start, end - start);
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// Reads the fields of one file in order. After the first failure every further read
// fails too, so a reading sequence is checked once at its end.
class Reader {
 public:
  explicit Reader(std::string_view text) : fields_(text) {}

  bool ok() const { return ok_; }

  // Line 1: its numeric value as a text's leading number, truncated; 0 when there is none.
  std::optional<double> kind() {
    const std::optional<std::string_view> f = field();
    if (!f) return std::nullopt;
    const std::string_view t = skipBlanks(unquoted(*f));
    const std::size_t n = numberLength(t);
    if (n == 0) return 0.0;
    const std::optional<double> v = numberValue(t.substr(0, n));
    return v ? std::trunc(*v) : 0.0;  // a number too large for a double is no kind either
  }

  void text(std::string& into) {
    if (const std::optional<std::string_view> f = field()) into = std::string(unquoted(*f));
  }

  void real(double& into) {
    if (const std::optional<double> v = number()) into = *v;
  }

  // An integer field: the number truncated toward zero, which must fit the field's type.
  template <typename Int>
  void integer(Int& into) {
    const std::optional<double> v = number();
    if (!v) return;
    const double t = std::trunc(*v);
    if (t < static_cast<double>(std::numeric_limits<Int>::min()) ||
        t > static_cast<double>(std::numeric_limits<Int>::max())) {
      ok_ = false;
      return;
    }
    into = static_cast<Int>(t);
  }

  // A reserved line: a number, read and discarded.
  void reserved() { number(); }

 private:
  std::optional<std::string_view> field() {
    if (!ok_) return std::nullopt;
    std::optional<std::string_view> f = fields_.next();
    if (!f) ok_ = false;
    return f;
  }

  std::optional<double> number() {
    const std::optional<std::string_view> f = field();
    if (!f) return std::nullopt;
    std::optional<double> v = strictNumber(*f);
    if (!v) ok_ = false;
    return v;
  }

  Fields fields_;
  bool ok_ = true;
};

// Checks line 1 against the kind; reads lines 2 and 3.
ReadOutcome readHeader(Reader& in, SecurityKind kind, std::string& name) {
  const std::optional<double> k = in.kind();
  if (!k) return ReadOutcome::readingError;
  if (*k != static_cast<double>(kind)) return ReadOutcome::wrongKind;
  std::string padded;
  in.text(name);
  in.text(padded);
  name = cleanSecurityName(name);
  return in.ok() ? ReadOutcome::loaded : ReadOutcome::readingError;
}

// ---- the limits of the screens ----

template <typename T>
void clampTo(T& v, T low, T high) {
  v = std::clamp(v, low, high);
}

// Rounded to the field's finest step first, so a loaded figure is one the field shows.
template <typename T>
void clampTo(T& v, InputRange range) {
  const double rounded = roundToDecimals(static_cast<double>(v), range.decimals);
  v = static_cast<T>(std::clamp(rounded, range.low, range.high));
}

// Day and month wrap as their fields do on a click; the year stays within the years a
// date field can show. A year before today's is kept: such a maturity has run out, and
// the day count gives it no life left.
void limitDate(std::int16_t& day, std::int16_t& month, std::int16_t& year) {
  if (day <= 0) day = 31;
  if (day > 31) day = 1;
  if (month <= 0) month = 12;
  if (month > 12) month = 1;
  clampTo<std::int16_t>(year, 1900, 2200);
}

}  // namespace

std::string maskedNumber(double value, int width, int decimals) {
  decimals = std::clamp(decimals, 0, 20);
  if (!std::isfinite(value)) value = 0;
  // Every decimal digit of the double, so a half is a true half: a double of binary
  // exponent e (as frexp gives it) has at most 53 - e places after the point, 1074 at
  // the smallest; the place after the mask's last one is always printed.
  int exponent = 0;
  std::frexp(value, &exponent);
  const int places = std::clamp(53 - exponent, decimals + 1, 1100);
  char buffer[1500];  // a sign, up to 309 integer digits, the point and 1100 places
  std::snprintf(buffer, sizeof buffer, "%.*f", places, value);
  std::string exact(buffer);

  bool negative = exact.front() == '-';
  if (negative) exact.erase(0, 1);
  const std::size_t point = exact.find('.');
  std::string digits = exact.substr(0, point) + exact.substr(point + 1, decimals);
  if (exact[point + 1 + decimals] >= '5') {  // a half or more: away from zero
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i > 0) ++digits[i - 1];
    else digits.insert(digits.begin(), '1');
  }
  const std::size_t integerDigits = digits.size() - decimals;
  std::size_t first = 0;
  while (first + 1 < integerDigits && digits[first] == '0') ++first;
  std::string text = digits.substr(first, integerDigits - first);
  if (decimals > 0) text += '.' + digits.substr(integerDigits);
  if (digits.find_first_not_of('0') == std::string::npos) negative = false;
  if (negative) text.insert(text.begin(), '-');
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string cleanSecurityName(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (out.size() == 8) break;
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const bool letter = c >= 'A' && c <= 'Z';
    if (out.empty() && !letter) continue;  // a name starts with a letter
    if (letter || isDigit(c) || c == '_') out.push_back(c);
  }
  return out;
}

std::string paddedFileBase(const std::string& securityName) {
  std::string base = sanitizedName(securityName);
  base.resize(8, '_');
  return base;
}

std::string optionFileText(const OptionRecord& r) {
  Lines out;
  header(out, SecurityKind::option, r.securityName);
  out.number(r.dividend, 8, 2);
  out.number(static_cast<int>(r.optionType), 6, 0);
  out.number(r.maturityDay, 6, 0);
  out.number(r.maturityMonth, 6, 0);
  out.number(r.maturityYear, 6, 0);
  out.number(r.expensesFixed, 6, 0);
  out.number(r.expensesMinimum, 6, 0);
  out.number(0, 6, 0);
  out.number(r.interestRate, 12, 4);
  out.number(r.underlyingPrice, 12, 4);
  out.number(r.warrantPrice, 12, 4);
  out.number(r.strikePrice, 12, 4);
  out.number(r.expensesPercent, 12, 4);
  out.number(0, 12, 4);
  out.number(r.assetsPerWarrant, 12, 4);
  out.number(0, 10, 0);
  return out.take();
}

std::string futureFileText(const FutureRecord& r) {
  Lines out;
  header(out, SecurityKind::future, r.securityName);
  out.number(r.discountPercent, 6, 0);
  out.number(r.maturityDay, 6, 0);
  out.number(r.maturityMonth, 6, 0);
  out.number(r.maturityYear, 6, 0);
  out.number(r.expensesFixed, 6, 0);
  out.number(r.expensesMinimum, 6, 0);
  out.number(0, 6, 0);
  out.number(r.interestRate, 13, 4);
  out.number(r.spotPrice, 13, 4);
  out.number(r.futurePrice, 13, 4);
  out.number(r.expensesPercent, 13, 4);
  out.number(0, 13, 4);
  out.number(0, 8, 0);
  out.number(0, 8, 0);
  return out.take();
}

std::string bondFileText(const BondRecord& r) {
  Lines out;
  header(out, SecurityKind::bond, r.securityName);
  out.number(r.maturityDay, 6, 0);
  out.number(r.maturityMonth, 6, 0);
  out.number(r.maturityYear, 6, 0);
  out.number(static_cast<int>(r.bondComputeMode), 6, 0);
  out.number(r.couponPerYear, 12, 4);
  out.number(r.redemption, 12, 4);
  out.number(r.marketRate, 12, 4);
  out.number(r.bondPrice, 12, 4);
  out.add("0");
  out.number(0, 8, 0);
  return out.take();
}

ReadOutcome readOptionFile(std::string_view text, OptionRecord& r) {
  Reader in(text);
  OptionRecord t = r;
  if (const ReadOutcome h = readHeader(in, SecurityKind::option, t.securityName); h != ReadOutcome::loaded)
    return h;
  in.real(t.dividend);
  auto optionType = static_cast<std::uint8_t>(t.optionType);
  in.integer(optionType);
  in.integer(t.maturityDay);
  in.integer(t.maturityMonth);
  in.integer(t.maturityYear);
  in.integer(t.expensesFixed);
  in.integer(t.expensesMinimum);
  in.reserved();
  in.real(t.interestRate);
  in.real(t.underlyingPrice);
  in.real(t.warrantPrice);
  in.real(t.strikePrice);
  in.real(t.expensesPercent);
  in.reserved();
  in.real(t.assetsPerWarrant);
  in.reserved();
  if (!in.ok()) return ReadOutcome::readingError;

  namespace L = optionLimits;
  clampTo(t.dividend, L::dividend);
  clampTo<std::uint8_t>(optionType, 1, 3);
  t.optionType = static_cast<OptionType>(optionType);
  limitDate(t.maturityDay, t.maturityMonth, t.maturityYear);
  clampTo(t.expensesFixed, L::expensesAmount);
  clampTo(t.expensesMinimum, L::expensesAmount);
  clampTo(t.interestRate, L::interestRate);
  clampTo(t.underlyingPrice, L::underlyingPrice);
  clampTo(t.warrantPrice, L::warrantPrice);
  clampTo(t.strikePrice, L::strikePrice);
  clampTo(t.expensesPercent, L::expensesPercent);
  clampTo(t.assetsPerWarrant, L::assetsPerWarrant);
  r = t;
  return ReadOutcome::loaded;
}

ReadOutcome readFutureFile(std::string_view text, FutureRecord& r) {
  Reader in(text);
  FutureRecord t = r;
  if (const ReadOutcome h = readHeader(in, SecurityKind::future, t.securityName); h != ReadOutcome::loaded)
    return h;
  in.integer(t.discountPercent);
  in.integer(t.maturityDay);
  in.integer(t.maturityMonth);
  in.integer(t.maturityYear);
  in.integer(t.expensesFixed);
  in.integer(t.expensesMinimum);
  in.reserved();
  in.real(t.interestRate);
  in.real(t.spotPrice);
  in.real(t.futurePrice);
  in.real(t.expensesPercent);
  in.reserved();
  in.reserved();
  in.reserved();
  if (!in.ok()) return ReadOutcome::readingError;

  namespace F = futureLimits;
  clampTo(t.discountPercent, F::discountPercent);
  limitDate(t.maturityDay, t.maturityMonth, t.maturityYear);
  clampTo(t.expensesFixed, F::expensesAmount);
  clampTo(t.expensesMinimum, F::expensesAmount);
  clampTo(t.interestRate, F::interestRate);
  clampTo(t.spotPrice, F::spotPrice);
  clampTo(t.futurePrice, F::futurePrice);
  clampTo(t.expensesPercent, F::expensesPercent);
  r = t;
  return ReadOutcome::loaded;
}

ReadOutcome readBondFile(std::string_view text, BondRecord& r) {
  Reader in(text);
  BondRecord t = r;
  if (const ReadOutcome h = readHeader(in, SecurityKind::bond, t.securityName); h != ReadOutcome::loaded)
    return h;
  in.integer(t.maturityDay);
  in.integer(t.maturityMonth);
  in.integer(t.maturityYear);
  auto computeMode = static_cast<std::uint8_t>(t.bondComputeMode);
  in.integer(computeMode);
  in.real(t.couponPerYear);
  in.real(t.redemption);
  in.real(t.marketRate);
  in.real(t.bondPrice);
  in.reserved();
  in.reserved();
  if (!in.ok()) return ReadOutcome::readingError;

  limitDate(t.maturityDay, t.maturityMonth, t.maturityYear);
  clampTo<std::uint8_t>(computeMode, 1, 2);
  t.bondComputeMode = static_cast<BondCompute>(computeMode);
  namespace B = bondLimits;
  clampTo(t.couponPerYear, B::couponPerYear);
  clampTo(t.redemption, B::redemption);
  clampTo(t.marketRate, B::marketRate);
  clampTo(t.bondPrice, B::bondPrice);
  r = t;
  return ReadOutcome::loaded;
}

}  // namespace qv
