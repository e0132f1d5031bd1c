// A small world for combination tests: three option, future and bond slots, the engine
// states and the normal table, with today at 15 June 2024, and helpers that value a
// slot the way its own analysis screen does.
#pragma once

#include <array>
#include <optional>

#include "common/saturate.h"
#include "engines/bond_engine.h"
#include "engines/bond_slot.h"
#include "engines/combination_engine.h"
#include "engines/future_engine.h"
#include "engines/future_slot.h"
#include "engines/option_engine.h"
#include "support/shared_normal_table.h"

namespace qv::test {

struct CombinationWorld {
  std::array<OptionRecord, 3> options{};
  LastOptionValuation lastOption{};
  std::array<FutureRecord, 3> futures{};
  std::array<BondRecord, 3> bonds{};
  CombinationRecord combination{};
  Today today{dayNumber(15, 6), 2024};

  CombinationContext context(Valuation finalOrActual) const {
    return CombinationContext{options, lastOption, sharedNormalTable(), futures,
                              bonds, finalOrActual, today};
  }

  // The engine's operations with their results stored as the combination screen stores
  // them, under the mode of ctx.
  CombinationInputs inputs() const { return combinationInputs(combination, options); }
  void store(const SlotUpdates& u) {
    storeSlotUpdates(u, options, lastOption, futures, combination.futureSlotChanged);
  }
  PositionFaults check(const CombinationContext& ctx) {
    const PositionCheck check = checkPositions(ctx);
    combination.positionInUse = check.inUse;
    return check.faults;
  }
  void cash(const CombinationContext& ctx) {
    storeCombinationCash(combination,
                         refreshCombinationCash(inputs(), combination.positionInUse, combination, ctx));
  }
  void go(const CombinationContext& ctx) {
    const CombinationValuation v = valueCombination(inputs(), ctx);
    store(v.slotUpdates);
    storeCombinationValuation(combination, v);
  }
  void whatIf(const CombinationContext& ctx) {
    const std::optional<WhatIfValuation> v =
        valueCombinationWhatIf(inputs(), combination.positionInUse, ctx);
    if (!v) return;
    store(v->slotUpdates);
    storeWhatIfValuation(combination, *v);
  }
  void restore(const CombinationContext& ctx) {
    const CombinationValuation v = restoreWhatIf(inputs(), ctx);
    store(v.slotUpdates);
    storeRestoredValuation(combination, v);
  }
  void leave(const CombinationContext& ctx) {
    store(restoreSlotValuations(combination.positionInUse, combination.futureSlotChanged, ctx));
    combination.futureSlotChanged = {};
  }

  // A call (optionType 2) maturing 15 December 2024, rate 7 %, valued in implied mode
  // with the implied volatility copied into the record, as the warrant screen does.
  OptionRecord& setCall(int slot, double S, double K, double W, int type = 2) {
    OptionRecord& o = options[slot];
    o.optionType = static_cast<OptionType>(type);
    o.underlyingPrice = S;
    o.strikePrice = K;
    o.warrantPrice = W;
    o.assetsPerWarrant = 1;
    o.interestRate = 7;
    o.maturityDay = 15;
    o.maturityMonth = 12;
    o.maturityYear = 2024;
    valueActual(slot);
    return o;
  }

  void valueActual(int slot) {
    OptionRecord& o = options[slot];
    o.volatilityGiven = 0;
    const OptionInputs in = optionInputs(o, false, optionRateFromPercent(o.interestRate));
    const OptionValuation v = valueOption(in, sharedNormalTable(), today);
    noteOptionValuation(lastOption, in, v);
    storeOptionTable(o, v);
    o.impliedVolatility = v.impliedVolatility;
  }

  // A future in mode 1 at 6 %, settling 15 December 2024 (life 0.5002 years).
  FutureRecord& setFuture(int slot, double spot) {
    FutureRecord& f = futures[slot];
    f.spotPrice = spot;
    f.futurePrice = spot;
    f.futureComputeMode = FutureCompute::fairValue;
    f.interestRate = 0.06;
    f.maturityDay = 15;
    f.maturityMonth = 12;
    f.maturityYear = 2024;
    computeFutureFull(f, today);
    return f;
  }

  // Redemption 100, coupon 7, mode 1 at 6 %, ten years to 15 June 2034: fair value 107.36.
  BondRecord& setBond(int slot) {
    BondRecord& b = bonds[slot];
    b.redemption = 100;
    b.couponPerYear = 7;
    b.bondComputeMode = BondCompute::fairValue;
    b.marketRate = 0.06;
    b.bondPrice = 100;
    b.maturityDay = 15;
    b.maturityMonth = 6;
    b.maturityYear = 2034;
    computeBondFull(b, today);
    return b;
  }
};

}  // namespace qv::test
