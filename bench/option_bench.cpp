// Option valuations on the worked call: 200 rows (S = K = 1000, W = 40) and 1000 rows
// (S = K = 8000, W = 320), both half a year to maturity at 7 %.
#include <benchmark/benchmark.h>

#include "engines/option_engine.h"

namespace {

// The row count is not an input of the engine: the grid follows from the prices set here, which is
// why the benchmarks check rowCount afterwards. An argument of 1000 gives the prices of 8000, any
// other value those of 1000. The warrant costs 4 % of the underlying in both, 40 / 1000 = 320 /
// 8000.
qv::OptionInputs benchCall(int rows) {
  qv::OptionInputs r;
  r.optionType = qv::OptionType::call;
  r.underlyingPrice = rows == 1000 ? 8000 : 1000;
  r.strikePrice = r.underlyingPrice;
  r.warrantPrice = rows == 1000 ? 320 : 40;
  r.assetsPerWarrant = 1;
  // The rate is a fraction, here 0.07. The divisor must be floating-point, as 70 / 1000 in
  // integers would be 0.
  r.rate = 70 / 1000.0;
  r.maturityDay = 15;
  r.maturityMonth = 12;
  r.maturityYear = 2024;
  return r;
}

const qv::Today kToday{qv::dayNumber(15, 6), 2024};

void BM_ValueOptionImplied(benchmark::State& bench) {
  qv::NormalTable table;
  qv::buildNormalTable(table);
  const qv::OptionInputs r = benchCall(static_cast<int>(bench.range(0)));
  std::int16_t rows = 0;
  for (auto _ : bench) {
    const qv::OptionValuation v = qv::valueOption(r, table, kToday);
    benchmark::DoNotOptimize(v.valueTable.data());
    benchmark::ClobberMemory();
    rows = v.rowCount;
  }
  // A grid of another size would make the time meaningless under this argument, so it is reported
  // as an error.
  if (rows != bench.range(0)) bench.SkipWithError("wrong grid");
}
BENCHMARK(BM_ValueOptionImplied)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_ValueOptionGiven(benchmark::State& bench) {
  qv::NormalTable table;
  qv::buildNormalTable(table);
  qv::OptionInputs r = benchCall(static_cast<int>(bench.range(0)));
  // This must run before volatilityGiven is set, so that the valuation works out the life from the
  // maturity date. It stands outside the loop and is not timed.
  r.remainingLife = qv::valueOption(r, table, kToday).remainingLife;  // the life for the given mode
  r.volatilityGiven = true;
  r.volatilityPercent = 25;
  std::int16_t rows = 0;
  for (auto _ : bench) {
    const qv::OptionValuation v = qv::valueOption(r, table, kToday);
    benchmark::DoNotOptimize(v.valueTable.data());
    benchmark::ClobberMemory();
    rows = v.rowCount;
  }
  if (rows != bench.range(0)) bench.SkipWithError("wrong grid");
}
BENCHMARK(BM_ValueOptionGiven)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
