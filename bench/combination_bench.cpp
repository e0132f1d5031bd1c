// Speed of the combination's Actual valuation: shares, three calls on S = 1000 (the
// worked call at K = 1000, W = 40 and two neighbours), two futures on a spot of 1000 at
// 6 % over half a year, and two bonds (the ten-year 7 % bond and a zero bond), with an
// account. Each valuation runs three implied-mode option valuations of 200 rows, two
// future valuations of 1000 rows and the 1001-row sum.
#include <benchmark/benchmark.h>

#include <array>

#include "engines/bond_engine.h"
#include "engines/bond_slot.h"
#include "engines/combination_engine.h"
#include "engines/future_engine.h"
#include "engines/future_slot.h"
#include "engines/option_engine.h"

namespace {

struct BenchCombination {
  qv::NormalTable normal;
  std::array<qv::OptionRecord, 3> options{};
  qv::LastOptionValuation lastOption{};
  std::array<qv::FutureRecord, 3> futures{};
  std::array<qv::BondRecord, 3> bonds{};
  qv::CombinationRecord combination{};
  qv::Today today{qv::dayNumber(15, 6), 2024};

  BenchCombination() {
    qv::buildNormalTable(normal);
    const double strikes[3] = {1000, 950, 1050};
    const double prices[3] = {40, 70, 20};
    for (int j = 0; j < 3; ++j) {
      qv::OptionRecord& o = options[j];
      o.optionType = qv::OptionType::call;
      o.underlyingPrice = 1000;
      o.strikePrice = strikes[j];
      o.warrantPrice = prices[j];
      o.assetsPerWarrant = 1;
      o.interestRate = 7;
      o.maturityDay = 15;
      o.maturityMonth = 12;
      o.maturityYear = 2024;
      const qv::OptionInputs in = qv::optionInputs(o, false, qv::optionRateFromPercent(7));
      const qv::OptionValuation v = qv::valueOption(in, normal, today);
      qv::noteOptionValuation(lastOption, in, v);
      qv::storeOptionTable(o, v);
      o.impliedVolatility = v.impliedVolatility;
    }
    for (int k = 0; k < 2; ++k) {
      qv::FutureRecord& f = futures[k];
      f.spotPrice = 1000;
      f.futurePrice = 1000;
      f.futureComputeMode = qv::FutureCompute::fairValue;
      f.interestRate = 0.06;
      f.maturityDay = 15;
      f.maturityMonth = 12;
      f.maturityYear = 2024 + k;
      qv::computeFutureFull(f, today);
    }
    for (int b = 0; b < 2; ++b) {
      qv::BondRecord& bond = bonds[b];
      bond.redemption = b == 0 ? 100 : 1000;
      bond.couponPerYear = b == 0 ? 7 : 0;
      bond.bondComputeMode = qv::BondCompute::fairValue;
      bond.marketRate = b == 0 ? 0.06 : 0.05;
      bond.maturityDay = 15;
      bond.maturityMonth = 6;
      bond.maturityYear = b == 0 ? 2034 : 2029;
      qv::computeBondFull(bond, today);
    }
    combination.shareCount = 100;
    combination.optionCount = {10, -5, 20};
    combination.futureCount = {2, -1};
    combination.futureMarginPercent = {10, 15};
    combination.bondAmount = {50, 3};
    combination.accountAmount = -20000;
  }

  qv::CombinationContext context() const {
    return qv::CombinationContext{options, lastOption, normal, futures,
                                  bonds, qv::Valuation::actual, today};
  }
};

void BM_ValueCombinationActual(benchmark::State& state) {
  BenchCombination world;
  const qv::CombinationContext ctx = world.context();
  world.combination.positionInUse = qv::checkPositions(ctx).inUse;
  for (auto _ : state) {
    // The valuation and the storing of its results, as the screen's GO does.
    const qv::CombinationValuation v =
        qv::valueCombination(qv::combinationInputs(world.combination, world.options), ctx);
    qv::storeSlotUpdates(v.slotUpdates, world.options, world.lastOption, world.futures,
                         world.combination.futureSlotChanged);
    qv::storeCombinationValuation(world.combination, v);
    benchmark::DoNotOptimize(world.combination.maxAbsValue);
    benchmark::ClobberMemory();
  }
  // Every position must take part, or the figure measures less than it claims.
  for (auto inUse : world.combination.positionInUse)
    if (!inUse) state.SkipWithError("a position is out of use");
}
BENCHMARK(BM_ValueCombinationActual);

}  // namespace
