// The option engine run over one record, as the warrant screen runs it, for tests written
// around a record: the settings go in with the record's inputs, the table is stored into
// the record, and the other results are kept here under the names the tests read.
#pragma once

#include <cstdint>

#include "engines/option_engine.h"

namespace qv {

struct OptionRun {
  // settings
  std::int32_t rateTenths = 0;         // tenths of a per cent: 70 is 7 %
  std::int32_t volatilityPercent = 0;  // given mode; the implied volatility after implied mode
  std::int16_t shorteningWeeks = 0;
  // results
  std::uint8_t priceStep = 10;
  double lifeUsed = 0;
  double calibrationFactor = 1.0;
  double resultVega = 0, resultTheta = 0;
  double resultIntrinsicLessPrice = 0, resultLossPerYear = 0;
  double resultYearlyAmount = 0, resultYearlyYield = 0;
};

// Values `record` in the mode its volatilityGiven names; in given mode the implied-mode
// results of `run` stay as they were.
inline void valueOption(OptionRecord& record, OptionRun& run, const NormalTable& table,
                        const Today& today) {
  OptionInputs in = optionInputs(record, record.volatilityGiven, run.rateTenths / 1000.0);
  in.volatilityPercent = run.volatilityPercent;
  in.shorteningWeeks = run.shorteningWeeks;
  const OptionValuation v = valueOption(in, table, today);
  storeOptionTable(record, v);
  run.priceStep = v.priceStep;
  run.lifeUsed = v.lifeUsed;
  run.calibrationFactor = v.calibrationFactor;
  if (record.volatilityGiven) return;
  run.volatilityPercent = v.impliedVolatility;
  run.resultVega = v.vega;
  run.resultTheta = v.theta;
  run.resultIntrinsicLessPrice = v.intrinsicLessPrice;
  run.resultLossPerYear = v.lossPerYear;
  run.resultYearlyAmount = v.yearlyAmount;
  run.resultYearlyYield = v.yearlyYield;
}

}  // namespace qv
