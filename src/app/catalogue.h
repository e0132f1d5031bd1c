// The text catalogue: nine tables of language-dependent texts addressed by table and
// index, and the three loaders. A loader assigns every entry its language defines and
// leaves all others as they were.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The languages of the texts; the values are the catalogue's own numbering.
enum class Language : std::uint8_t { english = 1, german, french };

enum class TextTable : std::uint8_t {
  info,         // infoText, 0..110
  date,         // dateTexts, 0..13
  menu,         // menuTexts, 0..16
  name,         // nameTexts, 0..7
  general,      // generalTexts, 0..73
  warrant,      // warrantTexts, 0..33
  bond,         // bondTexts, 0..14
  future,       // futureTexts, 0..15
  combination,  // combinationTexts, 0..30
};

// The names of the texts, one enumeration per table; the value is the text's place in
// its table. The information text is read by line number and has no names.
enum class Date : std::uint8_t {
  // The explanation above the fields, five lines wrapped for each language.
  explanation1 = 1, explanation2 = 2, explanation3 = 3, explanation4 = 4, explanation5 = 5,
  dateLabel = 6,
  ok = 7,
  day = 8,
  month = 9,
  year = 10,
  timeLabel = 11,
  hours = 12,
  minutes = 13,
  // A typed day, month or year that makes a date the calendar does not have (^1: the date).
  noSuchDate = 14,
};

enum class Menu : std::uint8_t {
  title = 0,
  moreInformation = 6,
  warrantAnalysis = 7,
  bondAnalysis = 8,
  futureAnalysis = 9,
  exit = 10,
  version = 11,
  viewerHint = 16,
};

enum class Name : std::uint8_t {
  // The explanation above the letters, five lines wrapped for each language.
  explanation1 = 1, explanation2 = 2, explanation3 = 3, explanation4 = 4, explanation5 = 5,
  deleteName = 6,
  ok = 7,
};

enum class General : std::uint8_t {
  copyOrPrintQuestion = 0,
  copyOrPrintAnswers = 1,
  cancel = 2,
  printingQuestion = 3,
  printerConnected = 4,
  printerOnline = 5,
  paperAdjusted = 6,
  whatIfCalculations = 7,
  maturityDateFields = 8,
  expensesFields = 9,
  lifePanel = 10,
  percent = 11,
  clickHint = 12,
  expensesUnits = 13,
  inputCaption = 14,
  optionalCaption = 15,
  optionalInput = 16,
  remainingLifeInYears = 17,
  impliedVolatility = 18,
  yearlyAmount = 19,
  expectedValue = 20,
  shorteningInWeeks = 21,
  print = 22,
  go = 23,
  restore = 24,
  basis = 25,
  marketRate = 26,
  option = 27,
  life = 28,
  years = 29,
  yield = 30,
  interestRate = 31,
  compute = 32,
  fairValueMode = 33,
  shorteningInMonths = 34,
  bondPrice = 35,
  spotPrice = 36,
  interestMode = 37,
  todaysDate = 38,
  name = 39,
  okReturn = 40,
  scrollHint = 41,
  yieldMode = 42,
  returnButton = 43,
  interest = 44,
  maturityDate = 45,
  volatility = 46,
  calculationRate = 47,
  shorteningInMonthsLabel = 48,
  shorteningInWeeksLabel = 49,
  basisOfCalculation = 50,
  yearsRemainingLife = 51,
  expenses = 52,
  fixed = 53,
  minimum = 54,
  fairValue = 55,
  marketInterestRate = 56,
  optionColumn = 57,
  duration = 58,
  insufficientMemory = 59,
  insufficientResolution = 60,
  windowCopied = 61,
  hardcopyQuestion = 62,
  yesNo = 63,
  quitQuestion = 64,
  nameFirst = 65,
  driveFull = 66,
  notAnOptionFile = 67,
  notAFutureFile = 68,
  notABondFile = 69,
  wrongFile = 70,
  cannotWrite = 71,
  clipboardFailed = 72,
  printerFailed = 73,
  // A typed value beyond the field's limits (^1 and ^2 stand for them), and one without a digit.
  typedOutOfLimits = 74,
  typedNoNumber = 75,
};

enum class Warrant : std::uint8_t {
  inputHeading = 1,
  actualValues = 2,
  resultsHeader = 3,
  todaysDate = 4,
  underlyingAndDividend = 5,
  warrantField = 6,
  call = 7,
  americanPut = 8,
  europeanPut = 9,
  strikeAndAssets = 10,
  yieldPercent = 11,
  interest = 12,
  lossInValue = 13,
  underlyingPriceHint = 14,
  warrantPriceHint = 15,
  perWarrant = 16,
  interestOrLoss = 17,
  underlyingEquityPrice = 18,
  theoreticalValue = 19,
  marketInterestRate = 20,
  warrant = 21,
  dividend = 22,
  numberOfAssets = 23,
  strikePrice = 24,
  delta = 25,
  theta = 26,
  putPremiumNotApplicable = 27,
  vega = 28,
  gearing = 29,
  premium = 30,
  yearly = 31,
  net = 32,
  underlying = 33,
};

enum class Bond : std::uint8_t {
  redemptionHintLine2 = 0,
  inputHeading = 1,
  resultsHeader = 2,
  nameBrackets = 3,
  redemption = 4,
  couponPerYear = 5,
  finalBackPayment = 6,
  amountNotPercent = 7,
  redemptionHint = 8,
  interestFairValueHeader = 9,
  yieldBondPriceHeader = 10,
  yieldToMaturity = 11,
  valueAsPercentOfNominal = 12,
  bond = 13,
  bondPrice = 14,
};

enum class Future : std::uint8_t {
  inputHeading = 1,
  resultsHeader = 2,
  spot = 3,
  premiumDiscount = 4,
  marketInterestRate = 5,
  settlementDateFields = 6,
  underlyingPriceHint = 7,
  carryingCostsDifference = 8,
  forCarryingCosts = 9,
  forFuture = 10,
  forFutureLine2 = 11,
  futurePrice = 12,
  future = 13,
  spotPrice = 14,
  net = 15,
};

enum class Combination : std::uint8_t {
  maturity = 0,
  strike = 1,
  number = 2,
  totalCashInvestment = 3,
  wrongUnderlyingPrice = 4,
  noRemainingLife = 5,
  wrongDividend = 6,
  expensesCaption = 7,
  interestCaption = 8,
  marginCaption = 9,
  account = 10,
  shares = 11,
  tableHeader = 12,
  table = 13,
  graph = 14,
  profit = 15,
  loss = 16,
  numberOrAmount = 17,
  finalCombination = 18,
  expectedRelativeChange = 19,
  actualCombination = 20,
  breakEven = 21,
  largestProfit = 22,
  largestLoss = 23,
  none = 24,
  at = 25,
  andAbove = 26,
  orMore = 27,
  orWorse = 28,
  to = 29,
  andMore = 30,
};

// One named text of any table, so that a layout table can mix tables.
struct TextId {
  TextTable table;
  int index;
  constexpr TextId(Date t) : table(TextTable::date), index(static_cast<int>(t)) {}
  constexpr TextId(Menu t) : table(TextTable::menu), index(static_cast<int>(t)) {}
  constexpr TextId(Name t) : table(TextTable::name), index(static_cast<int>(t)) {}
  constexpr TextId(General t) : table(TextTable::general), index(static_cast<int>(t)) {}
  constexpr TextId(Warrant t) : table(TextTable::warrant), index(static_cast<int>(t)) {}
  constexpr TextId(Bond t) : table(TextTable::bond), index(static_cast<int>(t)) {}
  constexpr TextId(Future t) : table(TextTable::future), index(static_cast<int>(t)) {}
  constexpr TextId(Combination t) : table(TextTable::combination), index(static_cast<int>(t)) {}
};

// One defined entry of a language.
struct CatalogueEntry {
  TextTable table;
  int index;
  std::string_view text;  // UTF-8
};

class Catalogue {
 public:
  Catalogue();
  // The current text; the index must lie in the table's range.
  const std::string& text(TextTable table, int index) const;
  const std::string& text(TextId id) const { return text(id.table, id.index); }
  void set(TextTable table, int index, std::string_view text);
  static int size(TextTable table);

 private:
  std::array<std::vector<std::string>, 9> tables_;
};

// Loaders; menuTexts 11 is built from versionStamp.
void loadEnglishTexts(Catalogue& catalogue, std::string_view versionStamp);
void loadGermanTexts(Catalogue& catalogue, std::string_view versionStamp);
void loadFrenchTexts(Catalogue& catalogue, std::string_view versionStamp);
// Runs the loader of the language; any other value leaves the catalogue as it is.
void loadLanguage(Catalogue& catalogue, Language language, std::string_view versionStamp);

}  // namespace qv
