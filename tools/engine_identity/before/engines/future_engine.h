// Future valuation by cost of carry: the fair future price from an interest rate, or the
// rate implied by a future price, the expenses of buying one future and the table of the
// future's price over 1000 spot prices. valueFuture takes its inputs and returns its
// results; the slot's GO (future_slot.h) stores them into the record.
#pragma once

#include <array>
#include <cstdint>

#include "engines/future_record.h"

namespace qv {

// What a future valuation reads: the spot price, the carry, the rate and the life.
struct FutureInputs {
  double spotPrice = 0;
  double futurePrice = 0;            // the price to imply the rate from (interest mode)
  std::int16_t discountPercent = 0;  // whole % taken off the spot price before the carry
  FutureCompute mode = FutureCompute::fairValue;
  double rate = 0;                   // fraction per year
  double life = 0;                   // years; NaN and negative count as 0
  bool tableOnly = false;            // the shortened life of a what-if: only the table
  double expensesPercent = 0;
  std::int16_t expensesFixed = 0, expensesMinimum = 0;
};

// What it gives back. futurePrice, expenses and, in interest mode, the implied rate are
// computed only when tableOnly is false (priced); otherwise futurePrice and expenses are
// 0 and rate is the input rate.
struct FutureValuation {
  bool priced = false;
  double futurePrice = 0;  // fair value mode: the fair price; interest mode: the input price
  double rate = 0;         // the rate behind the table: the input rate or the implied rate
  double expenses = 0;     // expenses of buying one future at futurePrice
  std::uint8_t spotStep = 10;
  // Row i = future price x 10 at the spot price i x spotStep; row 0 is 0. Left
  // uninitialised here: valueFuture writes every row, and a valuation is not slowed by
  // clearing 4 KB first.
  std::array<std::int32_t, 1001> valueTable;
};

// Values a future for inputs.life at inputs.rate. Unless tableOnly it first computes the
// fair price (fair value mode) or the implied rate (interest mode, on a grid of 0.1 % and
// clamped to -0.5 ... 0.5; with no life left or no carry the rate cannot be implied and
// stays the input rate) and the expenses. In every case it builds the table: row i = 10 x
// the future price at the spot price i x step, rounded halves to even and saturated to 32
// bits, with step 1 below a spot price of 165 and 10 from there on. The table uses the
// rate it returns.
FutureValuation valueFuture(const FutureInputs& inputs);

// The inputs of a future slot at `rate`: its spot, price, carry, mode, expenses, its
// lifeUsed, and tableOnly when its life is shortened.
FutureInputs futureInputs(const FutureRecord& future, double rate);

// Stores a valuation into the slot: the table and its step, and when priced the price
// and the expenses. The implied rate is the caller's to store.
void storeFutureValuation(FutureRecord& future, const FutureValuation& valuation);

// Net result of one future bought now at futurePrice with its expenses, when it is worth
// `value` (currency per future): value - futurePrice - expenses.
double futureNetResult(const FutureRecord& future, double value);

}  // namespace qv
