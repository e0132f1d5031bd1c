// Speed of the bond valuation: the 10-year bond (redemption 100, coupon 7, 6 %), full GO.
#include <benchmark/benchmark.h>

#include "engines/bond_engine.h"
#include "engines/bond_slot.h"

namespace {

void BM_ValueBond(benchmark::State& state) {
  const qv::Today today{qv::dayNumber(1, 1), 2024};
  qv::BondRecord bond;
  bond.redemption = 100;
  bond.couponPerYear = 7;
  bond.bondComputeMode = qv::BondCompute::fairValue;
  bond.marketRate = 0.06;
  bond.maturityDay = 1;
  bond.maturityMonth = 1;
  bond.maturityYear = 2034;
  for (auto _ : state) {
    qv::computeBondFull(bond, today);
    benchmark::DoNotOptimize(bond.bondPrice);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ValueBond);

}  // namespace
