// Speed of the future valuation: the rate implied by a future price of 1030 on a spot of
// 1000 over half a year, with the 1000-row table.
#include <benchmark/benchmark.h>

#include "engines/future_engine.h"

namespace {

void BM_ValueFutureImpliedRate(benchmark::State& state) {
  qv::FutureRecord future;
  future.spotPrice = 1000;
  future.futurePrice = 1030;
  future.futureComputeMode = qv::FutureCompute::interest;
  future.lifeUsed = 0.5;
  qv::FutureEngineState engine;
  for (auto _ : state) {
    engine.futureValuationRate = 0.06;
    qv::valueFuture(future, engine);
    benchmark::DoNotOptimize(engine.futureValuationRate);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ValueFutureImpliedRate);

}  // namespace
