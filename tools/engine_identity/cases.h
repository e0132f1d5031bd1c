// The cases of the identity check, one function per engine. The same source is compiled
// twice: against today's engines (namespace qv) and against the frozen copy under before/
// (namespace qv renamed qv_before). Each function draws the inputs of case `index` from
// `seed`, runs the engine, and returns the hash of every figure it gave back; with `text`
// it also writes the inputs and the figures, one per line.
#pragma once

#include <cstdint>
#include <string>

#define QV_IDENTITY_CASES                                                              \
  std::uint64_t optionCase(std::uint64_t seed, std::uint64_t index, std::string* text);     \
  std::uint64_t bondCase(std::uint64_t seed, std::uint64_t index, std::string* text);       \
  std::uint64_t futureCase(std::uint64_t seed, std::uint64_t index, std::string* text);     \
  std::uint64_t combinationCase(std::uint64_t seed, std::uint64_t index, std::string* text);

namespace qv {
QV_IDENTITY_CASES
}
