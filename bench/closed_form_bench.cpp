// The yardstick of the engines' benchmarks: the 1000-row call table of
// BM_ValueOptionGiven/1000 (S = K = 8000, rows 10 apart, 25 %, 7 %, the same life) worked
// out the plain exact way, one logarithm and two erfc per row, the rows stored as the
// engine stores them. The engines' times are given as ratios to this one (bench/ratios.py),
// so that a run on a loaded or a faster machine still says how near an engine is to it.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "engines/option_engine.h"

namespace {

void BM_ClosedFormCallTable(benchmark::State& bench) {
  const int rows = static_cast<int>(bench.range(0));
  const double k = 8000, b = 0.07, sigma = 0.25;
  const double T = qv::remainingLifeYears(15, 12, 2024, qv::Today{qv::dayNumber(15, 6), 2024});
  std::array<std::int32_t, 1002> table{};
  for (auto _ : bench) {
    benchmark::DoNotOptimize(T);
    const double v = std::sqrt(T) * sigma;
    const double D = k * std::exp(-b * T);
    const double drift = (b + sigma * sigma / 2) * T;
    for (int i = 1; i <= rows; ++i) {
      const double s = 10.0 * i;
      const double d1 = (std::log(s / k) + drift) / v;
      const double d2 = d1 - v;
      const double price = s * 0.5 * std::erfc(-d1 * M_SQRT1_2) - D * 0.5 * std::erfc(-d2 * M_SQRT1_2);
      table[static_cast<std::size_t>(i)] = qv::valueTableRow(price * 10);
    }
    table[0] = table[1];
    benchmark::DoNotOptimize(table.data());
    benchmark::ClobberMemory();
  }
  if (table[800] < 6000 || table[800] > 8000) bench.SkipWithError("not the worked call");
}
BENCHMARK(BM_ClosedFormCallTable)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
