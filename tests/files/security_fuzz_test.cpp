// Security files that are damaged in every way a seeded generator finds: truncated,
// bytes changed, inserted and removed, lines swapped, doubled or replaced by awkward
// numbers. Whatever the text, reading never fails unsafely: a file that loads gives a
// record inside the screens' limits that saves and loads to itself, and a file that does
// not load leaves the record exactly as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "app/security_format.h"
#include "support/security_fields.h"

namespace qv {
namespace {

using test::fileFields;

// Both ends belong to the range; NaN and infinities fail. Whole-number fields are passed in too,
// and a double holds 16-bit values exactly.
bool within(double v, double low, double high) { return std::isfinite(v) && v >= low && v <= high; }

// States the name rule on its own instead of calling the code under test: up to eight characters,
// a capital first, then capitals, digits or underscores. The empty name is valid, since a file may
// give one.
bool validName(const std::string& n) {
  if (n.size() > 8) return false;
  for (std::size_t i = 0; i < n.size(); ++i) {
    const char c = n[i];
    const bool letter = c >= 'A' && c <= 'Z';
    if (i == 0 && !letter) return false;
    if (!letter && !(c >= '0' && c <= '9') && c != '_') return false;
  }
  return true;
}

// Checks each part by itself. The 31st of February passes, because loading does not promise a day
// that exists in its month.
bool validDate(std::int16_t day, std::int16_t month, std::int16_t year) {
  return day >= 1 && day <= 31 && month >= 1 && month <= 12 && year >= 1900 && year <= 2200;
}

// These limits repeat those the format applies, so a changed limit must be changed here too. The
// rate is in per cent, 0.1 to 99, while the future and the bond below use fractions.
bool valid(const OptionRecord& r) {
  return validName(r.securityName) && validDate(r.maturityDay, r.maturityMonth, r.maturityYear) &&
         static_cast<int>(r.optionType) >= 1 && static_cast<int>(r.optionType) <= 3 && within(r.dividend, 0, 9999) &&
         within(r.interestRate, 0.1, 99) && within(r.underlyingPrice, 1, 10000) &&
         within(r.warrantPrice, 0.1, 99999.9) && within(r.strikePrice, 1, 99999.9) &&
         within(r.expensesPercent, 0, 50) && within(r.assetsPerWarrant, 0.01, 99999) &&
         within(r.expensesFixed, 0, 32000) && within(r.expensesMinimum, 0, 32000);
}

// The price may go up to 1e8; in tenths that is 1e9, which a signed 32-bit number still holds.
bool valid(const FutureRecord& r) {
  return validName(r.securityName) && validDate(r.maturityDay, r.maturityMonth, r.maturityYear) &&
         within(r.discountPercent, 0, 90) && within(r.interestRate, -0.5, 0.5) && within(r.spotPrice, 1, 9999) &&
         within(r.futurePrice, 1, 1e8) && within(r.expensesPercent, 0, 50) && within(r.expensesFixed, 0, 32000) &&
         within(r.expensesMinimum, 0, 32000);
}

// The price may go up to 1e7, again 1e9 when counted in its own steps, here hundredths.
bool valid(const BondRecord& r) {
  return validName(r.securityName) && validDate(r.maturityDay, r.maturityMonth, r.maturityYear) &&
         (r.bondComputeMode == BondCompute::fairValue || r.bondComputeMode == BondCompute::yield) && within(r.couponPerYear, 0, 9999) &&
         within(r.redemption, 1, 250000) && within(r.marketRate, 0.001, 0.3) && within(r.bondPrice, 1, 1e7);
}

// These overloads give the three kinds one name each for writing and reading, so that checkRead
// can be a single template.
std::string text(const OptionRecord& r) { return optionFileText(r); }
std::string text(const FutureRecord& r) { return futureFileText(r); }
std::string text(const BondRecord& r) { return bondFileText(r); }
ReadOutcome read(std::string_view t, OptionRecord& r) { return readOptionFile(t, r); }
ReadOutcome read(std::string_view t, FutureRecord& r) { return readFutureFile(t, r); }
ReadOutcome read(std::string_view t, BondRecord& r) { return readBondFile(t, r); }

// Reads the text into a record with known contents and checks the outcome's promise.
// Returns whether it loaded.
template <typename Record>
bool checkRead(const std::string& t, const Record& before, const std::string& what) {
  Record r = before;
  const ReadOutcome outcome = read(t, r);
  if (outcome != ReadOutcome::loaded) {
    // Compares all that fileFields gives, so a read that fails halfway can't leave part of the new
    // values behind.
    EXPECT_EQ(fileFields(r), fileFields(before)) << what;
    return false;
  }
  EXPECT_TRUE(valid(r)) << what;
  // Saved and loaded again, the record gives the same file.
  Record again = before;
  // Starts from the earlier contents, not from the loaded record, so a value that the file failed
  // to carry over would show as a difference.
  EXPECT_EQ(read(text(r), again), ReadOutcome::loaded) << what;
  // The first load may round and limit values; the second must find nothing left to change. That
  // is why the texts are compared after one load and not with the damaged input.
  EXPECT_EQ(text(again), text(r)) << what;
  return true;
}

// Used in two ways: its text is a source to damage, and the record itself is what stands in memory
// before each read. Filled fields make a reset to defaults visible after a failed read.
OptionRecord someOption() {
  OptionRecord r;
  r.securityName = "WARRANT1";
  r.dividend = 1.25;
  r.optionType = OptionType::europeanPut;
  r.maturityDay = 31;
  r.maturityMonth = 1;
  r.maturityYear = 2031;
  r.expensesFixed = 15;
  r.expensesMinimum = 30;
  r.interestRate = 4.2;
  r.underlyingPrice = 165;
  r.warrantPrice = 12.3;
  r.strikePrice = 170;
  r.expensesPercent = 0.8;
  r.assetsPerWarrant = 0.25;
  return r;
}

// Brings a negative rate and a name with an underscore and a digit into the sources.
FutureRecord someFuture() {
  FutureRecord r;
  r.securityName = "FUT_2";
  r.discountPercent = 3;
  r.maturityDay = 17;
  r.maturityMonth = 9;
  r.maturityYear = 2027;
  r.interestRate = -0.0125;
  r.spotPrice = 5432.1;
  r.futurePrice = 5500.5;
  r.expensesPercent = 0.1;
  return r;
}

BondRecord someBond() {
  BondRecord r;
  r.securityName = "ZERO";
  r.maturityDay = 28;
  r.maturityMonth = 2;
  r.maturityYear = 2045;
  r.bondComputeMode = BondCompute::fairValue;
  r.redemption = 1000;
  r.marketRate = 0.055;
  r.bondPrice = 612.34;
  return r;
}

// Whole lines put in place of a good one. They sit at the edges of 8 and 16 bits and of the double
// range (1e308 fits, 1e309 does not), or hold quotes, commas and halves of numbers; " 1", " 2" and
// " 3" can turn one kind into another. The zero byte needs the count constructor, since a plain
// literal would end before it.
const std::vector<std::string> awkward = {
    "",       "nan",     "-inf",   "1e308",   "1e309",  "-1e308",   "32767",  "32768",  "-32768",
    "-32769", "255",     "256",    "-0",      "0",      "1e-400",   "4e9",    "+",      "-",
    ".",      "1.",      ".1",     "\"",      "\"ABC",  ",",        ",,,",    "1,2",    " 2",
    " 1",     " 3",      "0x1p3",  "1e",      "--1",    "\t7",      "7\t",    "ABCDEFGHIJKL",
    std::string(400, '9'), "0." + std::string(400, '0') + "1", std::string(1, '\0'), "\xFF\xFE",
};

// Damages a text at random. All choices come from one generator, so the seed and the number of
// calls before it settle what a case looks like; one case can't be rebuilt without running those
// before it. The standard fixes the engine but not the distributions, so another standard library
// may give other cases.
class Mutator {
 public:
  explicit Mutator(std::uint32_t seed) : rng_(seed) {}

  std::string mutate(std::string t) {
    // One to three rounds, each working on the result of the last, so kinds of damage combine.
    const int rounds = 1 + pick(3);
    for (int i = 0; i < rounds; ++i) t = once(std::move(t));
    return t;
  }

 private:
  // Gives 0 to n - 1. n must be at least 1, so callers check for an empty text or list first.
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  // For a text that isn't empty the place is always before its end, so cutting there removes at
  // least one byte. An empty text gives 0, which is valid for inserting and erasing but not for
  // indexing.
  std::size_t at(const std::string& t) { return t.empty() ? 0 : static_cast<std::size_t>(pick(static_cast<int>(t.size()))); }
  char anyByte() { return static_cast<char>(pick(256)); }
  char likelyByte() {
    static const char bytes[] = "0123456789 .-+,\"\r\neE";
    // Half of the draws use characters that matter to the reader, so that much of the damage gets
    // past the first line; the rest are any byte. The - 1 leaves out the zero that ends the
    // literal.
    return pick(2) ? bytes[pick(sizeof bytes - 1)] : anyByte();
  }

  // Splits at CR LF only. After a round that removed one half of the line ends the whole text
  // counts as one line, and a line replaced then replaces everything.
  static std::vector<std::string> lines(const std::string& t) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < t.size()) {
      std::size_t end = t.find("\r\n", start);
      if (end == std::string::npos) end = t.size();
      out.push_back(t.substr(start, end - start));
      start = end + 2;
    }
    return out;
  }
  static std::string join(const std::vector<std::string>& ls) {
    std::string t;
    for (const std::string& l : ls) t += l + "\r\n";
    return t;
  }

  // Picks one of nine kinds of damage with equal chance. Those that work on lines go through join,
  // which also closes a last line that had been cut open.
  std::string once(std::string t) {
    std::vector<std::string> ls = lines(t);
    switch (pick(9)) {
      case 0:  // cut short
        return t.substr(0, at(t));
      case 1:  // bytes changed
        for (int n = 1 + pick(4); n > 0 && !t.empty(); --n) t[at(t)] = likelyByte();
        return t;
      case 2:  // bytes inserted
        for (int n = 1 + pick(4); n > 0; --n) t.insert(t.begin() + static_cast<std::ptrdiff_t>(at(t)), likelyByte());
        return t;
      case 3: {  // a range removed
        const std::size_t from = at(t);
        // The count, 0 to 39, may reach past the end; erase then stops there.
        return t.erase(from, static_cast<std::size_t>(pick(40)));
      }
      case 4:  // a line replaced by an awkward number
        if (!ls.empty()) ls[static_cast<std::size_t>(pick(static_cast<int>(ls.size())))] = awkward[pick(static_cast<int>(awkward.size()))];
        return join(ls);
      case 5:  // a line doubled or dropped
        if (!ls.empty()) {
          const auto i = ls.begin() + pick(static_cast<int>(ls.size()));
          // The inserted value lies in the same vector; insert must cope with that, so no copy is
          // needed first.
          if (pick(2)) ls.insert(i, *i);
          else ls.erase(i);
        }
        return join(ls);
      case 6:  // two lines swapped
        // Both picks may hit the same line, which leaves the text as it was.
        if (ls.size() > 1) std::swap(ls[pick(static_cast<int>(ls.size()))], ls[pick(static_cast<int>(ls.size()))]);
        return join(ls);
      case 7: {  // line ends of another system
        std::string out;
        // True removes the CRs and leaves LF alone; false removes the LFs and leaves CR alone.
        const bool lf = pick(2);
        for (char c : t)
          if (c != (lf ? '\r' : '\n')) out += c;
        return out;
      }
      default: {  // random bytes appended or the whole text replaced
        std::string noise;
        for (int n = pick(64); n > 0; --n) noise += anyByte();
        return pick(2) ? t + noise : noise;
      }
    }
  }

  std::mt19937 rng_;
};

TEST(SecurityFileFuzz, DamagedFilesLoadSafelyOrNotAtAll) {
  Mutator mutator(20260615);
  const std::string sources[] = {text(someOption()), text(someFuture()), text(someBond())};
  int cases = 0;
  int loaded = 0;
  for (int i = 0; i < 12000; ++i) {
    // The three kinds take turns, 4000 texts each over a full run.
    const std::string t = mutator.mutate(sources[i % 3]);
    const std::string what = "case " + std::to_string(i);
    // Each text is read as all three kinds, so one text gives up to three loads, and a wrong kind
    // must leave its record unchanged as well. The bool result counts as 0 or 1.
    loaded += checkRead(t, someOption(), what);
    loaded += checkRead(t, someFuture(), what);
    loaded += checkRead(t, someBond(), what);
    ++cases;
    // Stops after the first text with a failure, so the log ends at the case to look at.
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_GE(cases, 10000);
  // The generator leaves enough files readable for the limits to be exercised too.
  EXPECT_GT(loaded, 1000);
}

// Here the records are wild and the files undamaged. Writing applies no limits, so the file may
// hold any figure; loading must accept it and bring it inside.
TEST(SecurityFileFuzz, AnyRecordSavesToAFileThatLoads) {
  std::mt19937 rng(7);
  auto real = [&] {
    switch (std::uniform_int_distribution<int>(0, 3)(rng)) {
      case 0: return std::uniform_real_distribution<double>(-100, 100)(rng);
      case 1: return std::uniform_real_distribution<double>(-1e6, 1e6)(rng);
      // Spreads the size over nearly the whole double range. The smallest are written as zero; the
      // largest, near 1e307, are wider than any mask and come out with about 308 digits, which
      // reading must still take. The exponent stops at 1020, so nothing becomes infinite.
      case 2: return std::ldexp(std::uniform_real_distribution<double>(-1, 1)(rng),
                                std::uniform_int_distribution<int>(-1070, 1020)(rng));
      default: return std::round(std::uniform_real_distribution<double>(0, 300)(rng));
    }
  };
  auto int16 = [&] { return static_cast<std::int16_t>(std::uniform_int_distribution<int>(-32768, 32767)(rng)); };
  // Drawn as int and then narrowed, because the standard distribution is not defined for 8-bit
  // types.
  auto uint8 = [&] { return static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, 255)(rng)); };
  for (int i = 0; i < 2000; ++i) {
    OptionRecord o;
    o.securityName = "O";
    // The comma operator runs from left to right, so the order of the draws, and with it each
    // record, is fixed.
    o.dividend = real(), o.interestRate = real(), o.underlyingPrice = real(), o.warrantPrice = real();
    o.strikePrice = real(), o.expensesPercent = real(), o.assetsPerWarrant = real();
    // Any value from 0 to 255 fits the 8-bit field, so the file loads and the type is then brought
    // to 1 to 3.
    o.optionType = static_cast<OptionType>(uint8());
    o.maturityDay = int16(), o.maturityMonth = int16(), o.maturityYear = int16();
    o.expensesFixed = int16(), o.expensesMinimum = int16();
    // Unlike in the test above, not loading is a failure here: true is demanded for every record.
    EXPECT_TRUE(checkRead(text(o), someOption(), "option " + std::to_string(i)));

    FutureRecord f;
    f.securityName = "F";
    f.interestRate = real(), f.spotPrice = real(), f.futurePrice = real(), f.expensesPercent = real();
    f.discountPercent = int16(), f.maturityDay = int16(), f.maturityMonth = int16(), f.maturityYear = int16();
    f.expensesFixed = int16(), f.expensesMinimum = int16();
    EXPECT_TRUE(checkRead(text(f), someFuture(), "future " + std::to_string(i)));

    BondRecord b;
    b.securityName = "B";
    b.couponPerYear = real(), b.redemption = real(), b.marketRate = real(), b.bondPrice = real();
    b.bondComputeMode = static_cast<BondCompute>(uint8());
    b.maturityDay = int16(), b.maturityMonth = int16(), b.maturityYear = int16();
    EXPECT_TRUE(checkRead(text(b), someBond(), "bond " + std::to_string(i)));
    if (::testing::Test::HasFailure()) break;
  }
}

}  // namespace
}  // namespace qv
