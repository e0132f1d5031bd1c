// Speed of the future valuation: the rate implied by a future price of 1030 on a spot of
// 1000 over half a year, with the 1000-row table.
#include <benchmark/benchmark.h>

#include "engines/future_engine.h"

namespace {

void BM_ValueFutureImpliedRate(benchmark::State& state) {
  qv::FutureInputs inputs;
  inputs.spotPrice = 1000;
  inputs.futurePrice = 1030;
  inputs.mode = qv::FutureCompute::interest;
  inputs.rate = 0.06;
  inputs.life = 0.5;
  for (auto _ : state) {
    const qv::FutureValuation valuation = qv::valueFuture(inputs);
    benchmark::DoNotOptimize(valuation.rate);
    benchmark::DoNotOptimize(valuation.valueTable.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ValueFutureImpliedRate);

}  // namespace
