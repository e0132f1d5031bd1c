// The text of security files: the masks, the exact lines of each kind, the reading rule
// (commas, quotes, line ends, numbers that are none or do not fit), the limits applied
// to what is read, and round trips.
#include "app/security_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "support/security_fields.h"

namespace qv {
namespace {

// Reads a sample byte for byte; binary mode keeps CR LF intact where a text stream could change
// it. The path is relative, so the tests must run in the directory that holds samples. A file that
// can't be opened fails the test through EXPECT and yields an empty text. This matters for
// empty.opt, whose expected outcome an absent file would otherwise also give.
std::string sample(const std::string& name) {
  std::ifstream in("samples/" + name, std::ios::binary);
  EXPECT_TRUE(in.good()) << name;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Splits at CR LF only; a lone CR or LF stays inside its line. The end of a closed last line
// starts no extra empty line, so the count is the number of lines written: "a\r\nb\r\n" gives two.
// An unclosed last line is kept, and an empty text gives none.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    // Without a further line end, end is npos and the count is huge; substr cuts it at the end of
    // the text, which gives the rest.
    lines.push_back(text.substr(start, end - start));
    start = end == std::string::npos ? text.size() : end + 2;
  }
  return lines;
}

// Undoes splitLines for a text whose last line is closed. Every line gets its CR LF, the last one
// too.
std::string joinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  return text;
}

// The option most tests here write, then change line by line. Its rate is in per cent (7.5),
// unlike the future and the bond, whose rates are fractions. The strike of 950.25 lies between two
// tenths, so it is written whole but does not load back unchanged.
OptionRecord sampleOption() {
  OptionRecord r;
  r.securityName = "ABC";
  r.dividend = 2.5;
  r.optionType = OptionType::call;
  r.maturityDay = 15;
  r.maturityMonth = 12;
  r.maturityYear = 2026;
  r.expensesFixed = 10;
  r.expensesMinimum = 25;
  r.interestRate = 7.5;
  r.underlyingPrice = 1000;
  r.warrantPrice = 40.1;
  r.strikePrice = 950.25;
  r.expensesPercent = 1.5;
  r.assetsPerWarrant = 0.1;
  return r;
}

// The rate 0.0725 and the price 10123.45 each lie halfway between two steps of their field, so
// they show which way loading rounds. The name has four letters and so needs padding in the file.
FutureRecord sampleFuture() {
  FutureRecord r;
  r.securityName = "FDAX";
  r.discountPercent = 10;
  r.maturityDay = 20;
  r.maturityMonth = 3;
  r.maturityYear = 2027;
  r.expensesFixed = 5;
  r.expensesMinimum = 12;
  r.interestRate = 0.0725;
  r.spotPrice = 9999;
  r.futurePrice = 10123.45;
  r.expensesPercent = 0.5;
  return r;
}

// The name fills all eight places, so its padded form equals it. The market rate has one decimal
// more than the file keeps, and the price one more than loading keeps.
BondRecord sampleBond() {
  BondRecord r;
  r.securityName = "ABCDEFGH";
  r.maturityDay = 1;
  r.maturityMonth = 7;
  r.maturityYear = 2030;
  r.bondComputeMode = BondCompute::yield;
  r.couponPerYear = 7.5;
  r.redemption = 100;
  r.marketRate = 0.07254;
  r.bondPrice = 98.765;
  return r;
}

using test::fileFields;

// Rounding goes by the stored binary value, not by the decimal in the source: 0.125 is an exact
// half and gives 0.13, while 1.005 is stored lower and gives 1.00. Exact halves go away from zero,
// so 2.5 gives 3 where rounding half to even would give 2. The width is a minimum: short figures
// get blanks on the left, long ones are never cut.
TEST(SecurityFormat, Masks) {
  struct Row {
    double value;
    int width, decimals;
    const char* text;
    const char* why;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Row rows[] = {
      {7.5, 12, 4, "      7.5000", "six blanks and 7.5000"},
      {15, 6, 0, "    15", "an integer mask"},
      {-2.5, 8, 2, "   -2.50", "minus directly before the first digit"},
      {2.5, 6, 0, "     3", "a half goes away from zero"},
      {-2.5, 6, 0, "    -3", "a half goes away from zero, below zero too"},
      {0.125, 8, 2, "    0.13", "an exact binary half at the last place"},
      {1.005, 8, 2, "    1.00", "1.005 is stored a little below the half"},
      {0.07254, 12, 4, "      0.0725", "a fraction keeps four places"},
      {0.00005, 12, 4, "      0.0001", "stored a little above the half"},
      {0.4, 6, 0, "     0", "at least one digit before the point"},
      {-0.00001, 12, 4, "      0.0000", "no minus on a value that rounds to zero"},
      {9.5, 2, 0, "10", "a carry into a new digit"},
      {99.995, 8, 2, "  100.00", "stored a little above the half: a carry across the point"},
      {999999.5, 6, 0, "1000000", "a value too wide for its mask is written whole"},
      {nan, 6, 0, "     0", "a value that is no number is written as 0"},
      {1, 2, 0, " 1", "the kind"},
  };
  for (const Row& r : rows)
    EXPECT_EQ(maskedNumber(r.value, r.width, r.decimals), r.text) << r.value << ": " << r.why;
}

TEST(SecurityFormat, OptionFileIsTheNineteenLines) {
  const std::string expected = joinLines({" 1", "ABC", "ABC_____", "    2.50", "     2", "    15", "    12", "  2026",
                                          "    10", "    25", "     0", "      7.5000", "   1000.0000",
                                          "     40.1000", "    950.2500", "      1.5000", "      0.0000",
                                          "      0.1000", "         0"});
  EXPECT_EQ(optionFileText(sampleOption()), expected);
  // Ties the constant to the text above: a line added to the format must change both.
  EXPECT_EQ(splitLines(expected).size(), static_cast<std::size_t>(optionFileLines));
}

TEST(SecurityFormat, FutureFileIsTheSeventeenLines) {
  // The same bytes as the sample a test of the wrong kind loads on the warrant screen.
  EXPECT_EQ(futureFileText(sampleFuture()), sample("future_file.opt"));
  // Counts the lines of the stored sample itself, so the sample and the constant can't drift
  // apart.
  EXPECT_EQ(splitLines(sample("future_file.opt")).size(), static_cast<std::size_t>(futureFileLines));
}

// The price is written with four places, 98.7650, although loading keeps two. The yield mode is
// written as 2. The last two lines are fixed zeros, each with its own width.
TEST(SecurityFormat, BondFileIsTheThirteenLines) {
  const std::string expected =
      joinLines({" 3", "ABCDEFGH", "ABCDEFGH", "     1", "     7", "  2030", "     2", "      7.5000",
                 "    100.0000", "      0.0725", "     98.7650", "0", "       0"});
  EXPECT_EQ(bondFileText(sampleBond()), expected);
  EXPECT_EQ(splitLines(expected).size(), static_cast<std::size_t>(bondFileLines));
}

TEST(SecurityFormat, SavedFilesLoadBackIntoEqualFields) {
  // A loaded figure is rounded to its field's finest step, so it is one the screen can
  // show and step from: the samples hold a few figures off that grid.
  OptionRecord option;
  // ASSERT ends the test here, because comparing fields means nothing when the file did not load.
  ASSERT_EQ(readOptionFile(optionFileText(sampleOption()), option), ReadOutcome::loaded);
  OptionRecord expectedOption = sampleOption();
  expectedOption.strikePrice = 950.3;  // strike in tenths: 950.25 rounds up
  EXPECT_EQ(fileFields(option), fileFields(expectedOption));

  FutureRecord future;
  ASSERT_EQ(readFutureFile(futureFileText(sampleFuture()), future), ReadOutcome::loaded);
  // Both figures lie on a half step and go up: 0.0725 is 72.5 steps of 0.001 and becomes 73 of
  // them, 10123.45 is 101234.5 tenths and becomes 101235.
  FutureRecord expectedFuture = sampleFuture();
  expectedFuture.interestRate = 0.073;  // rate in tenths of a per cent
  expectedFuture.futurePrice = 10123.5;  // price in tenths
  EXPECT_EQ(fileFields(future), fileFields(expectedFuture));

  BondRecord bond;
  ASSERT_EQ(readBondFile(bondFileText(sampleBond()), bond), ReadOutcome::loaded);
  // The two changes happen at different moments. The rate loses its last digit in writing, 0.07254
  // becoming 0.0725, and loading keeps that. The price is written whole and only loading rounds
  // it, 98.765 to 98.77.
  BondRecord expected = sampleBond();
  expected.marketRate = 0.0725;  // hundredths of a per cent
  expected.bondPrice = 98.77;    // price in hundredths
  EXPECT_EQ(fileFields(bond), fileFields(expected));
}

TEST(SecurityFormat, LoadedFiguresAreTheDecimalsTheyShow) {
  // A rate saved as a binary neighbour of 6 % loads as the double nearest to 0.06, so
  // every later truncation (the table's start row) lands on the 6 % row.
  FutureRecord future = sampleFuture();
  // Cut to thousandths without rounding first, this value would give 59 instead of 60, one row too
  // low.
  future.interestRate = 0.06 - 1e-12;
  FutureRecord loadedFuture;
  ASSERT_EQ(readFutureFile(futureFileText(future), loadedFuture), ReadOutcome::loaded);
  // An exact comparison on purpose: a neighbour of 0.06 would pass a tolerance but could still
  // truncate to the wrong row.
  EXPECT_EQ(loadedFuture.interestRate, 0.06);
  BondRecord bond = sampleBond();
  bond.marketRate = 0.0599999999;
  BondRecord loadedBond;
  ASSERT_EQ(readBondFile(bondFileText(bond), loadedBond), ReadOutcome::loaded);
  EXPECT_EQ(loadedBond.marketRate, 0.06);
  // The kind of truncation that loading has to withstand: 0.0599999999 * 1000 would be cut to 59.
  EXPECT_EQ(static_cast<int>(loadedBond.marketRate * 1000), 60);
}

// Reading fills the caller's record in place and must touch just the fields that have a line in
// the file. The values set beforehand are marks: a reader that started from a fresh record and
// copied it over would wipe them.
TEST(SecurityFormat, ReadingLeavesOtherFieldsAlone) {
  OptionRecord r;
  r.whatIfVolatility = 33;
  r.whatIfWeeks = 4;
  r.valueTable[7] = 1234;
  r.volatilityGiven = 1;
  ASSERT_EQ(readOptionFile(optionFileText(sampleOption()), r), ReadOutcome::loaded);
  EXPECT_EQ(r.whatIfVolatility, 33);
  EXPECT_EQ(r.whatIfWeeks, 4);
  EXPECT_EQ(r.valueTable[7], 1234);
  EXPECT_EQ(r.volatilityGiven, 1);

  FutureRecord f;
  f.futureComputeMode = FutureCompute::interest;  // not in the file
  f.whatIfInterestRate = 0.03;
  ASSERT_EQ(readFutureFile(futureFileText(sampleFuture()), f), ReadOutcome::loaded);
  EXPECT_EQ(f.futureComputeMode, FutureCompute::interest);
  EXPECT_EQ(f.whatIfInterestRate, 0.03);
}

// Variants of the sample option file: line n (from 1) replaced, or the text changed.
std::string optionWith(int line, const std::string& content) {
  std::vector<std::string> lines = splitLines(optionFileText(sampleOption()));
  // at() throws for a number outside 1 to 19, so a slip in a table fails the test instead of
  // writing past the vector. The content goes in as it is: a comma inside it makes one more field
  // and moves the later ones.
  lines.at(line - 1) = content;
  return joinLines(lines);
}

TEST(SecurityFormat, ReadingRule) {
  const std::string good = optionFileText(sampleOption());
  std::string lfOnly;
  for (char c : good)
    if (c != '\r') lfOnly += c;
  std::string crOnly;
  for (char c : good)
    if (c != '\n') crOnly += c;
  std::vector<std::string> merged = splitLines(good);
  merged[1] = "ABC,ABC_____";  // name and padded name on one line
  merged.erase(merged.begin() + 2);

  struct Row {
    std::string text;
    ReadOutcome outcome;
    const char* why;
  };
  const Row rows[] = {
      {good, ReadOutcome::loaded, "the file as written"},
      {lfOnly, ReadOutcome::loaded, "lines ended by LF alone"},
      {crOnly, ReadOutcome::loaded, "lines ended by CR alone"},
      {good.substr(0, good.size() - 2), ReadOutcome::loaded, "the last line without its line end"},
      {good + "JUNK\r\nMORE\r\n", ReadOutcome::loaded, "lines after the last field are not read"},
      {optionWith(1, " 1.9"), ReadOutcome::loaded, "the kind is truncated"},
      {optionWith(1, "1 OPTION"), ReadOutcome::loaded, "the kind is the leading number"},
      {optionWith(1, "\"1\""), ReadOutcome::loaded, "the kind as a quoted text"},
      {optionWith(1, " 2"), ReadOutcome::wrongKind, "a future file's kind"},
      {optionWith(1, " 3"), ReadOutcome::wrongKind, "a bond file's kind"},
      {optionWith(1, "OPTION"), ReadOutcome::wrongKind, "no number: kind 0"},
      {optionWith(1, ""), ReadOutcome::wrongKind, "an empty first line: kind 0"},
      {optionWith(1, "1e999"), ReadOutcome::wrongKind, "a kind too large for any number"},
      {optionWith(4, "  2.5  "), ReadOutcome::loaded, "blanks around a number"},
      {optionWith(4, "\t2.5"), ReadOutcome::loaded, "a tab before a number"},
      {optionWith(4, "+2.5"), ReadOutcome::loaded, "a plus sign"},
      {optionWith(4, "25e-1"), ReadOutcome::loaded, "an exponent"},
      {optionWith(4, ".5"), ReadOutcome::loaded, "no digit before the point"},
      {optionWith(5, "2.9"), ReadOutcome::loaded, "an integer field truncates"},
      {joinLines(merged), ReadOutcome::loaded, "a comma ends a field: the rest of the line is the next one"},
      {optionWith(2, "ABC,ABC_____"), ReadOutcome::readingError,
       "a comma ends a field: every later field moves one on"},
      {optionWith(4, "2,5"), ReadOutcome::loaded, "a decimal comma splits the number and moves the later fields on"},
      {optionWith(4, ""), ReadOutcome::readingError, "an empty number field"},
      {optionWith(4, "   "), ReadOutcome::readingError, "blanks only"},
      {optionWith(4, "abc"), ReadOutcome::readingError, "letters"},
      {optionWith(4, "2.5abc"), ReadOutcome::readingError, "letters after the number"},
      {optionWith(4, "2.5 3"), ReadOutcome::readingError, "two numbers"},
      {optionWith(4, "\"2.5\""), ReadOutcome::readingError, "a quoted number"},
      {optionWith(4, "nan"), ReadOutcome::readingError, "nan"},
      {optionWith(4, "inf"), ReadOutcome::readingError, "inf"},
      {optionWith(4, "1e999"), ReadOutcome::readingError, "beyond the largest double"},
      {optionWith(4, "0x10"), ReadOutcome::readingError, "hexadecimal"},
      {optionWith(4, "--1"), ReadOutcome::readingError, "two signs"},
      {optionWith(4, "."), ReadOutcome::readingError, "a point alone"},
      {optionWith(4, "1e"), ReadOutcome::readingError, "an exponent without digits"},
      {optionWith(5, "256"), ReadOutcome::readingError, "an 8-bit field above 255"},
      {optionWith(5, "-1"), ReadOutcome::readingError, "an 8-bit field below 0"},
      {optionWith(6, "32768"), ReadOutcome::readingError, "a 16-bit field above 32767"},
      {optionWith(6, "-32769"), ReadOutcome::readingError, "a 16-bit field below -32768"},
      {optionWith(11, "x"), ReadOutcome::readingError, "a reserved line must hold a number too"},
      {optionWith(19, "x"), ReadOutcome::readingError, "the last reserved line"},
      {good.substr(0, good.find("ABC_____")), ReadOutcome::readingError, "cut after line 2"},
      {"", ReadOutcome::readingError, "empty: not even a first line"},
      {" 1", ReadOutcome::readingError, "the first line alone"},
  };
  for (const Row& row : rows) {
    OptionRecord r;
    // A mark to show whether a failed read touched the record. A file that loads replaces it, so
    // it is checked for the other outcomes only.
    r.securityName = "OLD";
    EXPECT_EQ(readOptionFile(row.text, r), row.outcome) << row.why;
    if (row.outcome != ReadOutcome::loaded) {
      EXPECT_EQ(r.securityName, "OLD") << row.why;
    }
  }
}

TEST(SecurityFormat, NameRules) {
  struct Row {
    std::string line;
    std::string name;
  };
  const Row rows[] = {
      {"ABC", "ABC"},           {"\"ABC\"", "ABC"},     {"\"ABC", "ABC"},         {"abc", "ABC"},
      {"A B-C.D", "ABCD"},      {"1ABC", "ABC"},        {"_A_1", "A_1"},          {"ABCDEFGHIJ", "ABCDEFGH"},
      {"", ""},                 {"\"\"", ""},           {"\xC3\xA9T\xC3\xA9", "T"},
  };
  for (const Row& row : rows) {
    OptionRecord r;
    ASSERT_EQ(readOptionFile(optionWith(2, row.line), r), ReadOutcome::loaded) << row.line;
    EXPECT_EQ(r.securityName, row.name) << row.line;
  }
  // The padded form is the name filled up with underscores to eight characters; an empty name
  // gives eight of them.
  EXPECT_EQ(paddedFileBase("ABC"), "ABC_____");
  EXPECT_EQ(paddedFileBase("ABCDEFGH"), "ABCDEFGH");
  EXPECT_EQ(paddedFileBase(""), "________");
}

TEST(SecurityFormat, ValuesOutsideTheScreensLimitsAreBroughtInside) {
  struct Row {
    int line;
    std::string content;
    // A pointer to a member, so that one loop can check a different field in each row.
    double OptionRecord::*real;
    double expected;
  };
  // Values outside go to the nearer limit and the file still loads; only a text that is no number,
  // or one that does not fit its type, makes reading fail. The step counts too: the highest strike
  // is 99999.9, the last tenth below 100000.
  const Row reals[] = {
      {4, "-1", &OptionRecord::dividend, 0},
      {4, "12000", &OptionRecord::dividend, 9999},
      {12, "0", &OptionRecord::interestRate, 0.1},
      {12, "150", &OptionRecord::interestRate, 99},
      {13, "0", &OptionRecord::underlyingPrice, 1},
      {13, "20000", &OptionRecord::underlyingPrice, 10000},
      {14, "0", &OptionRecord::warrantPrice, 0.1},
      {14, "1e300", &OptionRecord::warrantPrice, 99999.9},
      {15, "-5", &OptionRecord::strikePrice, 1},
      {15, "200000", &OptionRecord::strikePrice, 99999.9},
      {16, "51", &OptionRecord::expensesPercent, 50},
      {18, "0", &OptionRecord::assetsPerWarrant, 0.01},
      {18, "100000", &OptionRecord::assetsPerWarrant, 99999},
  };
  for (const Row& row : reals) {
    OptionRecord r;
    ASSERT_EQ(readOptionFile(optionWith(row.line, row.content), r), ReadOutcome::loaded) << row.content;
    // The member pointer is row.real, because the dot binds tighter than the .* operator.
    EXPECT_EQ(r.*row.real, row.expected) << "line " << row.line << ": " << row.content;
  }

  // Each row lists all six whole-number fields, not just the changed one, so a limit applied to
  // the wrong neighbour shows up.
  struct IntRow {
    int line;
    std::string content;
    int type, day, month, year, fixed, minimum;
  };
  // Day and month go round instead of stopping at the near limit: day 0 becomes 31 and 32 becomes
  // 1, month 13 becomes 1 and -4 becomes 12. Type, year and expenses stop at the near limit: type
  // 7 becomes 3, year 3000 becomes 2200, a minimum of 32767 becomes 32000. These values all fit
  // their 8 or 16 bits; otherwise reading would fail before any limit applied.
  const IntRow ints[] = {
      {5, "7", 3, 15, 12, 2026, 10, 25},      {5, "0", 1, 15, 12, 2026, 10, 25},
      {6, "0", 2, 31, 12, 2026, 10, 25},      {6, "32", 2, 1, 12, 2026, 10, 25},
      {7, "13", 2, 15, 1, 2026, 10, 25},      {7, "-4", 2, 15, 12, 2026, 10, 25},
      {8, "3000", 2, 15, 12, 2200, 10, 25},   {8, "-7", 2, 15, 12, 1900, 10, 25},
      {8, "2024", 2, 15, 12, 2024, 10, 25},   {9, "-5", 2, 15, 12, 2026, 0, 25},
      {10, "32767", 2, 15, 12, 2026, 10, 32000},
  };
  for (const IntRow& row : ints) {
    OptionRecord r;
    ASSERT_EQ(readOptionFile(optionWith(row.line, row.content), r), ReadOutcome::loaded) << row.content;
    EXPECT_EQ(std::tuple(static_cast<int>(r.optionType), int{r.maturityDay}, int{r.maturityMonth}, int{r.maturityYear},
                         int{r.expensesFixed}, int{r.expensesMinimum}),
              std::tuple(row.type, row.day, row.month, row.year, row.fixed, row.minimum))
        << "line " << row.line << ": " << row.content;
  }

  // Futures and bonds: every field at once, outside on the low side, then the high side.
  std::vector<std::string> low = splitLines(futureFileText(sampleFuture()));
  low[3] = "-3";       // discount
  low[10] = "-0.9";    // rate
  low[11] = "0";       // spot
  low[12] = "0";       // future price
  low[13] = "-1";      // expenses %
  FutureRecord f;
  ASSERT_EQ(readFutureFile(joinLines(low), f), ReadOutcome::loaded);
  EXPECT_EQ(std::tuple(f.discountPercent, f.interestRate, f.spotPrice, f.futurePrice, f.expensesPercent),
            std::tuple(std::int16_t{0}, -0.5, 1.0, 1.0, 0.0));
  std::vector<std::string> high = splitLines(futureFileText(sampleFuture()));
  high[3] = "95";
  high[10] = "0.9";
  high[11] = "10000";
  high[12] = "1e12";
  high[13] = "60";
  // The record still holds the low limits from the read before, so a field that reading skipped
  // would show its old value here.
  ASSERT_EQ(readFutureFile(joinLines(high), f), ReadOutcome::loaded);
  EXPECT_EQ(std::tuple(f.discountPercent, f.interestRate, f.spotPrice, f.expensesPercent),
            std::tuple(std::int16_t{90}, 0.5, 9999.0, 50.0));
  // The file asks for 1e12. The test leaves the exact upper limit open and demands only that it
  // stay below 214748364.7.
  EXPECT_LT(f.futurePrice * 10, 2147483647.0);  // a price in tenths still fits 32 bits

  std::vector<std::string> bondLow = splitLines(bondFileText(sampleBond()));
  bondLow[6] = "0";     // mode
  bondLow[7] = "-1";    // coupon
  bondLow[8] = "0";     // redemption
  bondLow[9] = "0";     // rate
  bondLow[10] = "0.5";  // price
  BondRecord b;
  ASSERT_EQ(readBondFile(joinLines(bondLow), b), ReadOutcome::loaded);
  EXPECT_EQ(std::tuple(static_cast<int>(b.bondComputeMode), b.couponPerYear, b.redemption, b.marketRate, b.bondPrice),
            std::tuple(1, 0.0, 1.0, 0.001, 1.0));
  // Mode 3 comes down to 2 as mode 0 went up to 1. The rate is a fraction, so its upper limit of
  // 0.3 means 30 per cent.
  std::vector<std::string> bondHigh = splitLines(bondFileText(sampleBond()));
  bondHigh[6] = "3";
  bondHigh[7] = "10000";
  bondHigh[8] = "300000";
  bondHigh[9] = "0.5";
  bondHigh[10] = "1e15";
  ASSERT_EQ(readBondFile(joinLines(bondHigh), b), ReadOutcome::loaded);
  EXPECT_EQ(std::tuple(static_cast<int>(b.bondComputeMode), b.couponPerYear, b.redemption, b.marketRate),
            std::tuple(2, 9999.0, 250000.0, 0.3));
  // As with the future, only a bound is fixed: 1e15 must come in below 21474836.47.
  EXPECT_LT(b.bondPrice * 100, 2147483647.0);  // a price in hundredths still fits 32 bits
}

TEST(SecurityFormat, SampleFiles) {
  struct Row {
    const char* file;
    ReadOutcome outcome;
  };
  const Row rows[] = {
      {"future_file.opt", ReadOutcome::wrongKind},          {"letters_first_line.opt", ReadOutcome::wrongKind},
      {"binary.opt", ReadOutcome::wrongKind},               {"cut_after_line_14.opt", ReadOutcome::readingError},
      {"garbage_in_number.opt", ReadOutcome::readingError}, {"empty.opt", ReadOutcome::readingError},
  };
  for (const Row& row : rows) {
    OptionRecord r = sampleOption();
    r.securityName = "OLD";
    r.strikePrice = 1234;
    r.warrantPrice = 5;
    EXPECT_EQ(readOptionFile(sample(row.file), r), row.outcome) << row.file;
    // Not even the fields before the failure change.
    EXPECT_EQ(std::tuple(r.securityName, r.warrantPrice, r.strikePrice), std::tuple("OLD", 5.0, 1234.0)) << row.file;
  }
  // A file of another kind read as its own kind is fine.
  FutureRecord f;
  EXPECT_EQ(readFutureFile(sample("future_file.opt"), f), ReadOutcome::loaded);
  BondRecord b;
  // The same bytes that load as a future are refused as a bond: the kind on the first line
  // decides, not whether the later lines could be read.
  EXPECT_EQ(readBondFile(sample("future_file.opt"), b), ReadOutcome::wrongKind);
}

}  // namespace
}  // namespace qv
