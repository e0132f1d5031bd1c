// Random options for the identity check: mostly inputs as the warrant screen and the
// combination give them (prices on their grids, rates on the 0.1 % grid, whole volatility
// points), near the grid's price bands, now and then figures no field lets through.
#include <cmath>

#include "cases.h"
#include "engines/option_engine.h"
#include "record.h"
#include "support/shared_normal_table.h"

namespace qv {

namespace {

constexpr double kBands[] = {165, 300, 550, 1100, 1700, 2500, 4000, 6000};

double underlying(identity::Draw& d) {
  if (d.chance(0.15)) return kBands[d.whole(0, 7)] + d.whole(-2, 2) * 0.05;
  if (d.chance(0.3)) return d.grid(1, 165, 2);
  return d.grid(1, 10000, d.whole(0, 2));
}

OptionInputs drawInputs(identity::Draw& d, Today& today) {
  today = Today{dayNumber(d.whole(1, 28), d.whole(1, 12)), static_cast<std::int16_t>(d.whole(2024, 2030))};
  OptionInputs in;
  in.optionType = static_cast<OptionType>(d.whole(0, 3));
  const double s = underlying(d);
  in.underlyingPrice = s;
  in.strikePrice = d.chance(0.1) ? s : d.chance(0.05) ? d.grid(0, 1, 2) : d.grid(1, 2 * s + 10, 1);
  in.assetsPerWarrant = d.chance(0.7) ? 1 : d.grid(0.01, 100, 2);
  const double intrinsic = std::max(0.0, optionIsPut(in.optionType) ? in.strikePrice - s : s - in.strikePrice);
  in.warrantPrice = d.chance(0.6) ? d.grid(0.1, (intrinsic + s * d.real(0.001, 0.4)) * in.assetsPerWarrant + 0.2, 1)
                                  : d.grid(0.1, 99999.9, 1);
  in.dividend = d.chance(0.5) ? 0 : d.grid(0, s * 0.1, 2);
  in.rate = d.chance(0.9) ? optionRateFromPercent(d.grid(0.1, 20, 1)) : d.real(-0.5, 1);
  in.volatilityGiven = d.chance(0.4);
  in.volatilityPercent = d.chance(0.9) ? d.whole(1, 150) : d.whole(-5, 1000);
  in.maturityDay = static_cast<std::int16_t>(d.whole(1, 31));
  in.maturityMonth = static_cast<std::int16_t>(d.whole(1, 12));
  in.maturityYear = static_cast<std::int16_t>(today.year + d.whole(d.chance(0.05) ? -2 : 0, d.chance(0.03) ? 80 : 3));
  // Now and then a life of hours or seconds: the rows away from the strike then read no
  // entry of the normal table, and the table's two tails meet near the strike.
  in.remainingLife = d.chance(0.05) ? 0.0 : d.chance(0.05) ? std::pow(10.0, d.real(-10, -2)) : d.real(0, 5);
  in.shorteningWeeks = static_cast<std::int16_t>(d.chance(0.6) ? 0 : d.whole(d.chance(0.05) ? -10 : 0, 260));
  if (d.chance(0.1)) {  // one field no screen lets through
    switch (d.whole(0, 6)) {
      case 0: in.underlyingPrice = d.wild(); break;
      case 1: in.strikePrice = d.wild(); break;
      case 2: in.warrantPrice = d.wild(); break;
      case 3: in.assetsPerWarrant = d.wild(); break;
      case 4: in.dividend = d.wild(); break;
      case 5: in.rate = d.wild(); break;
      default: in.remainingLife = d.wild(); break;
    }
  }
  return in;
}

}  // namespace

std::uint64_t optionCase(std::uint64_t seed, std::uint64_t index, std::string* text) {
  identity::Draw d(seed, index);
  Today today;
  const OptionInputs in = drawInputs(d, today);
  identity::Record r(text);
  r.add("in.type", in.optionType);
  r.add("in.S", in.underlyingPrice);
  r.add("in.K", in.strikePrice);
  r.add("in.W", in.warrantPrice);
  r.add("in.a", in.assetsPerWarrant);
  r.add("in.dividend", in.dividend);
  r.add("in.rate", in.rate);
  r.add("in.given", in.volatilityGiven);
  r.add("in.volatility", in.volatilityPercent);
  r.add("in.maturity", in.maturityDay * 10000 + in.maturityMonth * 100);
  r.add("in.maturityYear", in.maturityYear);
  r.add("in.life", in.remainingLife);
  r.add("in.weeks", in.shorteningWeeks);
  r.add("today", today.dayNumber);
  r.add("todayYear", today.year);

  const OptionValuation v = valueOption(in, test::sharedNormalTable(), today);
  r.add("remainingLife", v.remainingLife);
  r.add("rowCount", v.rowCount);
  r.add("priceStep", v.priceStep);
  r.add("lifeUsed", v.lifeUsed);
  r.add("calibrationFactor", v.calibrationFactor);
  r.add("impliedVolatility", v.impliedVolatility);
  r.add("vega", v.vega);
  r.add("theta", v.theta);
  r.add("intrinsicLessPrice", v.intrinsicLessPrice);
  r.add("lossPerYear", v.lossPerYear);
  r.add("yearlyAmount", v.yearlyAmount);
  r.add("yearlyYield", v.yearlyYield);
  r.add("valueTable", v.valueTable);

  // The single price the what-ifs and the calibration use, at a few random points.
  for (int i = 0; i < 4; ++i) {
    const double s = d.chance(0.9) ? d.grid(0, 20000, 1) : d.wild();
    const double k = d.chance(0.9) ? d.grid(1, 20000, 1) : d.wild();
    const double T = d.chance(0.9) ? d.real(0, 5) : d.wild();
    const double b = d.chance(0.9) ? d.real(-0.2, 0.3) : d.wild();
    const double sigma = d.chance(0.9) ? d.whole(1, 200) / 100.0 - 0.005 : d.wild();
    const bool put = d.chance(0.5);
    r.add("priceOption", priceOption(s, k, T, b, sigma, put, put && d.chance(0.5), test::sharedNormalTable()));
  }
  return r.hash();
}

}  // namespace qv
