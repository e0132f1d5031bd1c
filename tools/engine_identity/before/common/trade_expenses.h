// The expenses rule of one purchase, shared by options, futures and the combination's
// positions.
#pragma once

namespace qv {

// Expenses of buying securities worth `tradeValue` (currency, price x count): `percent`
// per cent of the value plus the `fixed` amount, and at least the `minimum` amount. The
// sum is taken in the order written ((value x percent) / 100 + fixed), so a count of one
// gives the same bits as the price alone. Nothing is clamped; a NaN value gives NaN.
inline double tradeExpenses(double tradeValue, double percent, double fixed, double minimum) {
  const double expenses = tradeValue * percent / 100 + fixed;
  return minimum > expenses ? minimum : expenses;
}

}  // namespace qv
