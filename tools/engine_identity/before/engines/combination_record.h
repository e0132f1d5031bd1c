// The one combination of shares, options, futures, bonds and an account on the
// underlying of option slot 0. Positions 0 to 6 are option slots 0, 1, 2, future slots
// 0, 1 and bond slots 0, 1. The combination owns the quantities, its own expenses, the
// futures' margins, the account and the what-if settings; the securities stay in their
// slots. Every field is zero at start-up except priceStep.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace qv {

inline constexpr int kCombinationPositions = 7;
inline constexpr int kCombinationRows = 1001;  // rows 0 ... 1000

// What the user enters on the combination screen, clamped by its fields; rates and
// expenses in per cent as the fields show them (combinationInputs turns them into the
// engine's inputs).
struct CombinationEntries {
  std::int32_t shareCount = 0;                     // 0 ... 100000
  std::array<std::int32_t, 3> optionCount{};       // -10000 ... 10000, negative = written
  std::array<std::int32_t, 2> futureCount{};       // -10000 ... 10000, negative = sold
  std::array<std::int32_t, 2> bondAmount{};        // 0 ... 10000 units at the bond's price
  std::int32_t accountAmount = 0;                  // -10000000 ... 10000000, < 0 = credit
  double shareExpensesPercent = 0;                 // 0 ... 90
  std::array<double, 2> bondExpensesPercent{};     // 0 ... 90
  std::array<std::int16_t, 2> futureMarginPercent{};  // 0 ... 100
  double accountRatePercent = 0;                   // 0 ... 90, per year
  bool accountRateFixed = false;                   // true fixed, false variable
  std::int16_t whatIfVolatilityChange = 0;         // -50 ... 50 points
  double whatIfRateChange = 0;                     // -30 ... 30 percentage points
  std::int16_t whatIfWeeks = 0;                    // 0 ... maxWhatIfWeeks
};

// The cash figures of the positions (refreshCombinationCash), money paid out < 0.
struct CombinationCash {
  std::int16_t maxWhatIfWeeks = 0;
  std::array<double, 3> optionExpenses{};
  std::array<double, 2> futureExpenses{};
  double shareCash = 0;
  std::array<double, 3> optionCash{};
  std::array<double, 2> futureCash{};
  std::array<double, 2> bondCash{};
  std::array<double, 2> futureCost{};              // full contract value plus expenses
  double totalCashInvestment = 0;
  double costBasis = 0;                            // net profit = value + costBasis
};

// Value of the whole combination with the underlying at row i x priceStep, as the last
// valuation or what-if left it.
struct CombinationTable {
  std::array<double, kCombinationRows> combinationValues{};
  double maxAbsValue = 0;
  // Underlying price between rows of combinationValues: 1 when S (option slot 0's
  // price) lay below 165 at the last valuation, otherwise 10. The table and the
  // printout read their prices with it.
  std::uint8_t priceStep = 10;
};

// The account and one unit of each bond at the end of the last what-if.
struct CombinationEndValues {
  double accountEndValue = 0;
  std::array<double, 2> bondEndValue{};
};

// The combination screen's record: the entries, the engine's results it stored last
// (combination_engine.h) and its own flags.
struct CombinationRecord : CombinationEntries,
                           CombinationCash,
                           CombinationTable,
                           CombinationEndValues {
  std::array<bool, kCombinationPositions> positionInUse{};
  // A valuation stored combinationValues and priceStep. Before the first one the table
  // holds no values and its prices lie on the grid of today's price (gridStepFor).
  bool valued = false;
  bool whatIfComputed = false;                     // combinationValues is a what-if
  bool recalcPending = false;                      // set by the Final/Actual switch
  // Set for a future slot whose table, life or flag the combination changed since the
  // screen was entered; leaving the screen revalues exactly these.
  std::array<bool, 2> futureSlotChanged{};
};

// The control column's Final/Actual switch of the combination screen: Final values the
// options at maturity with shares and options only; Actual values every position with
// its remaining life.
enum class Valuation : std::uint8_t { final, actual };

enum class CombinationDisplay : std::uint8_t { table, graph };

// The upper right view of the combination screen: a scrolling table or a graph of the
// last valuation. Kept for the whole run; the table at start-up.
struct CombinationViewState {
  CombinationDisplay combinationView = CombinationDisplay::table;
  // The view last drawn; nullopt forces a redraw.
  std::optional<CombinationDisplay> combinationViewDrawn = CombinationDisplay::table;
  std::int16_t firstTableRow = 0;         // row of the table's lowest line; 0: not placed yet
};

}  // namespace qv
