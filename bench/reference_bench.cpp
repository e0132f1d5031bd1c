// The 1000-row call table side by side: our option engine in given-volatility mode, and
// QuantLib's AnalyticEuropeanEngine one row at a time, as a QuantLib user would build the
// table: one VanillaOption on a Black-Scholes-Merton process whose spot is a SimpleQuote,
// the quote set to each row's underlying price and NPV() read.
// The call: S = K = 8000 (1000 rows, 10 apart), a = 1, 7 %, a dividend of 160 (2 %), 25 %,
// 15 June to 15 December 2024 (183 / 365 years, given to both sides).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ql/exercise.hpp>
#include <ql/instruments/vanillaoption.hpp>
#include <ql/pricingengines/vanilla/analyticeuropeanengine.hpp>
#include <ql/processes/blackscholesprocess.hpp>
#include <ql/quotes/simplequote.hpp>
#include <ql/settings.hpp>
#include <ql/termstructures/volatility/equityfx/blackconstantvol.hpp>
#include <ql/termstructures/yield/flatforward.hpp>
#include <ql/time/calendars/nullcalendar.hpp>
#include <ql/time/daycounters/actual365fixed.hpp>

#include "engines/option_engine.h"

namespace {

namespace ql = QuantLib;

constexpr double kSpot = 8000, kStrike = 8000, kDividend = 160, kRate = 0.07, kVolatility = 0.25;
const ql::Date kToday(15, ql::June, 2024), kMaturity(15, ql::December, 2024);
const double kLife = ql::Actual365Fixed().yearFraction(kToday, kMaturity);  // 183 / 365

qv::OptionInputs benchCall() {
  qv::OptionInputs r;
  r.optionType = qv::OptionType::call;
  r.underlyingPrice = kSpot;
  r.strikePrice = kStrike;
  r.assetsPerWarrant = 1;
  r.dividend = kDividend;
  r.rate = kRate;
  r.volatilityGiven = true;
  r.volatilityPercent = static_cast<std::int32_t>(kVolatility * 100);
  r.remainingLife = kLife;
  return r;
}

void BM_OurCallTable(benchmark::State& bench) {
  qv::NormalTable table;
  qv::buildNormalTable(table);
  const qv::OptionInputs r = benchCall();
  std::int16_t rows = 0;
  for (auto _ : bench) {
    const qv::OptionValuation v = qv::valueOption(r, table, qv::Today{});
    benchmark::DoNotOptimize(v.valueTable.data());
    benchmark::ClobberMemory();
    rows = v.rowCount;
  }
  if (rows != 1000) bench.SkipWithError("wrong grid");
  bench.SetItemsProcessed(bench.iterations() * 1000);
}
BENCHMARK(BM_OurCallTable)->Unit(benchmark::kMicrosecond);

void BM_QuantLibCallTable(benchmark::State& bench) {
  ql::Settings::instance().evaluationDate() = kToday;
  const ql::DayCounter dc = ql::Actual365Fixed();
  const auto spot = ql::ext::make_shared<ql::SimpleQuote>(kSpot);
  // The engine's dividend is a yield q = dividend / S; its price is e^(qT) times the usual
  // one with that yield (tests/reference explains why), so QuantLib's NPV is scaled by it.
  const double q = kDividend / kSpot;
  const auto process = ql::ext::make_shared<ql::BlackScholesMertonProcess>(
      ql::Handle<ql::Quote>(spot),
      ql::Handle<ql::YieldTermStructure>(ql::ext::make_shared<ql::FlatForward>(kToday, q, dc)),
      ql::Handle<ql::YieldTermStructure>(ql::ext::make_shared<ql::FlatForward>(kToday, kRate, dc)),
      ql::Handle<ql::BlackVolTermStructure>(
          ql::ext::make_shared<ql::BlackConstantVol>(kToday, ql::NullCalendar(), kVolatility, dc)));
  ql::VanillaOption option(ql::ext::make_shared<ql::PlainVanillaPayoff>(ql::Option::Call, kStrike),
                           ql::ext::make_shared<ql::EuropeanExercise>(kMaturity));
  option.setPricingEngine(ql::ext::make_shared<ql::AnalyticEuropeanEngine>(process));
  const double scale = std::exp(q * kLife) * 10;  // a = 1; rows are 10 x the value
  std::array<double, 1001> rows{};
  for (auto _ : bench) {
    for (int i = 1; i <= 1000; ++i) {
      spot->setValue(i * 10.0);
      rows[i] = option.NPV() * scale;
    }
    benchmark::DoNotOptimize(rows.data());
    benchmark::ClobberMemory();
  }
  bench.SetItemsProcessed(bench.iterations() * 1000);

  // Both tables must be the same table: within half a unit of rounding and the normal
  // table's 4.03e-4 x (s + D) per unit (tests/reference/option_reference_test.cpp).
  qv::NormalTable table;
  qv::buildNormalTable(table);
  const qv::OptionValuation r = qv::valueOption(benchCall(), table, qv::Today{});
  const double D = kStrike * std::exp(-(kRate - q) * kLife);
  for (int i = 1; i <= 1000; ++i) {
    if (std::abs(r.valueTable[i] - rows[i]) > 0.5 + 10 * (i * 10.0 + D) * 4.03e-4) {
      bench.SkipWithError("QuantLib's table differs from the engine's");
      break;
    }
  }
}
BENCHMARK(BM_QuantLibCallTable)->Unit(benchmark::kMicrosecond);

}  // namespace
