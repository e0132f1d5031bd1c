// The combination's checks, cash figures and valuations: functions that take the
// combination's entries and the option, future and bond slots as const inputs and return
// their results, including what they change in the slots; the store functions at the end
// put them where the combination screen keeps them. They draw nothing and show no alert;
// the combination screen draws around them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "common/dates.h"
#include "engines/bond_record.h"
#include "engines/combination_record.h"
#include "engines/future_engine.h"
#include "engines/future_record.h"
#include "engines/normal_table.h"
#include "engines/option_engine.h"
#include "engines/option_record.h"

namespace qv {

// Everything of the program the combination reads besides its own entries. The engine
// changes none of it: what it would change comes back as SlotUpdates.
struct CombinationContext {
  const std::array<OptionRecord, 3>& optionSlots;
  const LastOptionValuation& lastOption;  // the Final valuation values at its rate and volatility
  const NormalTable& normal;
  const std::array<FutureRecord, 3>& futureSlots;
  const std::array<BondRecord, 3>& bondSlots;
  Valuation finalOrActual = Valuation::final;
  Today today;
};

// The entries as the engine takes them. Every rate is a fraction per year; expenses and
// margins stay in per cent of the money they apply to.
struct CombinationInputs {
  std::int32_t shareCount = 0;
  std::array<std::int32_t, 3> optionCount{};
  std::array<std::int32_t, 2> futureCount{};
  std::array<std::int32_t, 2> bondAmount{};
  std::int32_t accountAmount = 0;
  double shareExpensesPercent = 0;
  std::array<double, 2> bondExpensesPercent{};
  std::array<std::int16_t, 2> futureMarginPercent{};
  std::int16_t whatIfVolatilityChange = 0;  // points
  std::int16_t whatIfWeeks = 0;
  double whatIfRateChange = 0;  // added to the futures' and bonds' rates
  // The account's rate over the what-if: a fixed rate as it is, a variable one moved by
  // half the change (the mean of the rates before and after).
  double accountWhatIfRate = 0;
  // Each option slot's rate over the what-if: its rate plus the change, on the 0.1 % grid
  // and at least 0.1 %.
  std::array<double, 3> optionWhatIfRate{};
};

// The engine's inputs from the screen's entries and the option slots' rates (per cent).
CombinationInputs combinationInputs(const CombinationEntries& entries,
                                    const std::array<OptionRecord, 3>& optionSlots);

// Why a position is left out of the combination; the screen shows one message per flag
// ("Wrong underlying price !", "Wrong dividend !", "No remaining life !").
struct PositionFault {
  bool wrongUnderlyingPrice = false;
  bool wrongDividend = false;
  bool noRemainingLife = false;
  bool any() const { return wrongUnderlyingPrice || wrongDividend || noRemainingLife; }
};
using PositionFaults = std::array<PositionFault, kCombinationPositions>;

// Underlying price between rows of a value table on the price S: 1 below 165, else 10.
inline std::uint8_t gridStepFor(double price) { return price < 165 ? 1 : 10; }

using PositionsInUse = std::array<bool, kCombinationPositions>;

struct PositionCheck {
  PositionsInUse inUse{};
  PositionFaults faults{};
};

// The positions in use and the faults of those left out.
// Options must match option slot 0's price (to 0.1) and dividend (to 0.01) and have life
// left. Under Final the futures and bonds are out and not checked; under Actual a future
// must match the price (to 0.1) and have life left (lifeUsed), a bond must have life left.
PositionCheck checkPositions(const CombinationContext& ctx);

struct CashRefresh {
  CombinationCash cash;
  std::int16_t whatIfWeeks = 0;  // the entry, lowered to cash.maxWhatIfWeeks under Actual
};

// Expenses and cash flow of every position in use, totalCashInvestment and costBasis;
// under Actual also maxWhatIfWeeks (the shortest life among the held positions, in whole
// weeks, 5200 when nothing limits it), lowering whatIfWeeks to it. Options not in use
// keep their figures from `last`, and so do futures, bonds and maxWhatIfWeeks under Final.
CashRefresh refreshCombinationCash(const CombinationInputs& in, const PositionsInUse& inUse,
                                   const CombinationCash& last, const CombinationContext& ctx);

// What a valuation changes in the option and future slots, for the screen to store
// (storeSlotUpdates). The tables are left uninitialised where nothing was valued.
struct OptionSlotUpdate {
  bool valued = false;           // volatilityGiven and the table below replace the slot's
  bool volatilityGiven = false;
  OptionValuation valuation;
};
struct FutureSlotUpdate {
  bool lifeSet = false;          // shortenedLife and lifeUsed replace the slot's
  bool shortenedLife = false;
  double lifeUsed = 0;
  bool valued = false;           // the valuation replaces the slot's table (and price)
  FutureValuation valuation;
  bool changed = false;          // the slot's table, life or flag changed
};
struct SlotUpdates {
  std::array<OptionSlotUpdate, 3> options;
  bool optionValued = false;     // lastOption holds the last option valuation's figures
  LastOptionValuation lastOption;
  std::array<FutureSlotUpdate, 2> futures;
};

// GO's results: the positions as the checks left them, the value table and the slots.
struct CombinationValuation {
  PositionsInUse inUse{};
  CombinationTable table;
  SlotUpdates slotUpdates;
};

// The what-if's results.
struct WhatIfValuation {
  CombinationTable table;
  CombinationEndValues endValues;
  SlotUpdates slotUpdates;
};

// GO: the Final valuation (options at maturity, shares and options only) or the Actual
// valuation (options in implied mode, futures over their full life, bonds at their price,
// the account at its amount). The Actual valuation first gives every future whose spot
// price matches S its full life back, then repeats the checks, so a future that a what-if
// ran out of life takes part again.
CombinationValuation valueCombination(const CombinationInputs& in, const CombinationContext& ctx);

// GO of the what-if panel (Actual only; nullopt under Final): every held option and future
// at the end of whatIfWeeks with the changed volatility and rates, the account with its
// interest and every bond with an amount at its value for the changed rate plus its
// coupon income. Uses the positions in use as the last checks left them.
std::optional<WhatIfValuation> valueCombinationWhatIf(const CombinationInputs& in,
                                                      const PositionsInUse& inUse,
                                                      const CombinationContext& ctx);

// RESTORE: both future slots get their full life back, then valueCombination. The
// what-if settings, which the valuation does not read, are cleared by
// storeRestoredValuation.
CombinationValuation restoreWhatIf(const CombinationInputs& in, const CombinationContext& ctx);

// Leaving the screen: revalues every option in use in implied mode over its full life,
// and every future slot the combination changed since the screen was entered (valued,
// shortened or given its life back), in use or not, over its full life at its own rate.
// The slots then hold their actual valuations again; the screen clears futureSlotChanged.
// The current slot of each kind is not touched here; the screen restores the ones its
// analysis screens used last.
SlotUpdates restoreSlotValuations(const PositionsInUse& inUse,
                                  const std::array<bool, 2>& futureSlotChanged,
                                  const CombinationContext& ctx);

// Storing the results, as the combination screen does. The slot updates go into the
// option and future slots and the last option valuation, and set futureSlotChanged for
// every future slot they changed.
void storeSlotUpdates(const SlotUpdates& updates, std::array<OptionRecord, 3>& optionSlots,
                      LastOptionValuation& lastOption, std::array<FutureRecord, 3>& futureSlots,
                      std::array<bool, 2>& futureSlotChanged);
// The record's part of GO's results: positionInUse and the table; sets valued, clears
// whatIfComputed and recalcPending.
void storeCombinationValuation(CombinationRecord& c, const CombinationValuation& v);
// The record's part of a what-if: the table and the end values; sets valued and
// whatIfComputed.
void storeWhatIfValuation(CombinationRecord& c, const WhatIfValuation& v);
// RESTORE's results: clears the what-if settings, then stores them as GO's.
void storeRestoredValuation(CombinationRecord& c, const CombinationValuation& v);
// The cash figures and the lowered whatIfWeeks.
void storeCombinationCash(CombinationRecord& c, const CashRefresh& r);

}  // namespace qv
