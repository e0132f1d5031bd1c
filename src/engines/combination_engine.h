// The combination's checks, cash figures and valuations: plain functions over the
// combination record and the option, future and bond slots. They draw nothing and show
// no alert; the combination screen draws around them.
#pragma once

#include <array>
#include <cstdint>

#include "common/dates.h"
#include "engines/bond_record.h"
#include "engines/combination_record.h"
#include "engines/future_record.h"
#include "engines/normal_table.h"
#include "engines/option_engine.h"
#include "engines/option_record.h"

namespace qv {

// Everything of the program the combination reads or revalues.
struct CombinationContext {
  std::array<OptionRecord, 3>& optionSlots;
  LastOptionValuation& lastOption;  // updated by every option valuation
  const NormalTable& normal;
  std::array<FutureRecord, 3>& futureSlots;
  const std::array<BondRecord, 3>& bondSlots;
  Valuation finalOrActual = Valuation::final;
  Today today;
};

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

// Sets positionInUse for the seven positions and returns the faults of those left out.
// Options must match option slot 0's price (to 0.1) and dividend (to 0.01) and have life
// left. Under Final the futures and bonds are out and not checked; under Actual a future
// must match the price (to 0.1) and have life left (lifeUsed), a bond must have life left.
PositionFaults checkPositions(CombinationRecord& c, const CombinationContext& ctx);

// Expenses and cash flow of every position in use, totalCashInvestment and costBasis;
// under Actual also maxWhatIfWeeks (the shortest life among the held positions, in whole
// weeks, 5200 when nothing limits it), lowering whatIfWeeks to it. Options not in use
// keep their last figures, and so do futures and bonds under Final.
void refreshCombinationCash(CombinationRecord& c, const CombinationContext& ctx);

// GO: the Final valuation (options at maturity, shares and options only) or the Actual
// valuation (options in implied mode, futures over their full life, bonds at their price,
// the account at its amount) into combinationValues. The Actual valuation first gives
// every future whose spot price matches S its full life back, then repeats the checks,
// so a future that a what-if ran out of life takes part again.
// Clears whatIfComputed and recalcPending.
void valueCombination(CombinationRecord& c, CombinationContext& ctx);

// GO of the what-if panel (Actual only): every held option and future at the end of
// whatIfWeeks with the changed volatility and rates, the account with its interest and
// every bond with an amount at its value for the changed rate plus its coupon income.
// Uses positionInUse as the last checks left it. Sets whatIfComputed.
void valueCombinationWhatIf(CombinationRecord& c, CombinationContext& ctx);

// RESTORE: clears the what-if settings, gives both future slots their full life back and
// runs valueCombination.
void restoreWhatIf(CombinationRecord& c, CombinationContext& ctx);

// Leaving the screen: revalues every option in use in implied mode over its full life,
// and every future slot the combination changed since the screen was entered (valued,
// shortened or given its life back), in use or not, over its full life at its own rate.
// The slots then hold their actual valuations again. The current slot of each kind is
// not touched here; the screen restores the ones its analysis screens used last.
void restoreSlotValuations(CombinationRecord& c, CombinationContext& ctx);

}  // namespace qv
