// Bond valuation: the value table over 300 interest rates (0.1 % to 30 %) and the fair
// value, yield, "Vola" and duration read off it. valueBond takes its inputs and returns
// its results; the slot's GO (bond_slot.h) stores them into the record.
#pragma once

#include <array>
#include <cstdint>

#include "engines/bond_record.h"

namespace qv {

// Growth and annuity factor at the yearly rate `rate` (a fraction, > 0) over `life` years
// (a negative life gives a growth below 1 and a negative annuity). growth = (1 + rate)^life, 1 + rate rounded first, then the power; it may be
// +infinity. annuity = (growth - 1) / (rate x growth), today's value of 1 paid at the end
// of each year; when growth overflows it is the perpetual annuity 1 / rate, so it is
// never NaN for a positive rate (rate x growth cannot overflow first for a rate up to 1;
// the callers' rates stay below 0.61). 1 / growth, the discount of the redemption, is
// then 0 as it should be.
struct AnnuityFactors {
  double growth;
  double annuity;
};
AnnuityFactors annuityFactors(double rate, double life);

// "Vola" and duration at row k of the bond's value table (the rate k / 10 %), read off the
// rows 0.5 % on either side. Both neighbours exist only for 5 < k < 295 (hasVola); there
// vola = (row k-5 - row k+5) / row k x 100, the % change of the value for one percentage
// point (a row k of 0 counts as 1). The duration in years is vola x (1 + k / 1000) for a
// bond with a positive coupon and 0 where there is no vola; for any other bond it is
// zeroBondLife, the life the table describes, at every k.
struct BondSensitivity {
  bool hasVola = false;
  double vola = 0;
  double duration = 0;
};
using BondTable = std::array<std::int32_t, 301>;
BondSensitivity bondSensitivity(const BondTable& table, double couponPerYear, int k,
                                double zeroBondLife);
BondSensitivity bondSensitivity(const BondRecord& bond, int k, double zeroBondLife);

// What a bond valuation reads.
struct BondInputs {
  double redemption = 0;
  double couponPerYear = 0;
  BondCompute mode = BondCompute::fairValue;
  double marketRate = 0;    // fraction per year; read in fair value mode
  double bondPrice = 0;     // read in yield mode
  double life = 0;          // years behind the table; NaN and negative count as 0
  double zeroBondLife = 0;  // the duration of a bond without coupon: its remaining life
  bool tableOnly = false;   // the shortened life of a what-if: only the table
};

// What it gives back. Unless tableOnly (priced): the fair value (fair value mode) or the
// yield (yield mode, a fraction), vola and duration; the figure the mode does not
// compute is 0.
struct BondValuation {
  bool priced = false;
  BondCompute mode = BondCompute::fairValue;
  double bondPrice = 0;
  double bondYield = 0;  // 0 when the price lies outside the table
  double vola = 0;
  double duration = 0;
  // Row i = value x 100 at the rate i / 1000; row 0 = value at 0 %. Left uninitialised
  // here: valueBond writes every row.
  BondTable valueTable;
};

// Builds the table for inputs.life: row i = value x 100 at the rate i / 1000, rows
// truncated and saturated to 32 bits; row 0 = (redemption + couponPerYear x life) x 100,
// the value at 0 %. Unless tableOnly it then reads off the fair value at marketRate (fair
// value mode) or the yield at bondPrice, and vola and duration at that rate. A yield is
// clamped to the table: 0 for a price below the value at 30 % or at or above the value
// at 0 %.
BondValuation valueBond(const BondInputs& inputs);

// The inputs of a bond slot: its figures, its lifeUsed and remainingLife, and tableOnly
// when its life is shortened.
BondInputs bondInputs(const BondRecord& bond);

// Stores a valuation into the slot: the table, and when priced the fair value or the
// yield (as the mode says), vola and duration.
void storeBondValuation(BondRecord& bond, const BondValuation& valuation);

}  // namespace qv
