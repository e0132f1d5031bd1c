// Collects the bits of every figure an engine gives back: a 64-bit hash for the comparison
// and, when asked for, one line per figure ("name = value (bits)") so that two runs that
// differ can be shown field by field.
#pragma once

#include <array>
#include <bit>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>
#include <type_traits>

namespace identity {

class Record {
 public:
  explicit Record(std::string* text) : text_(text) {}

  void add(const char* name, double v) {
    const auto bits = std::bit_cast<std::uint64_t>(v);
    mix(bits);
    if (text_) line(name, -1, "%.17g (0x%016" PRIx64 ")", v, bits);
  }
  template <typename T>
    requires(std::is_integral_v<T> || std::is_enum_v<T>)
  void add(const char* name, T v) {
    const auto n = static_cast<std::int64_t>(v);
    mix(static_cast<std::uint64_t>(n));
    if (text_) line(name, -1, "%" PRId64, n);
  }
  template <typename T, std::size_t N>
  void add(const char* name, const std::array<T, N>& a) {
    for (std::size_t i = 0; i < N; ++i) addAt(name, static_cast<int>(i), a[i]);
  }

  std::uint64_t hash() const { return finish(h_); }

 private:
  template <typename T>
  void addAt(const char* name, int i, T v) {
    if constexpr (std::is_same_v<T, double>) {
      const auto bits = std::bit_cast<std::uint64_t>(v);
      mix(bits);
      if (text_) line(name, i, "%.17g (0x%016" PRIx64 ")", v, bits);
    } else {
      const auto n = static_cast<std::int64_t>(v);
      mix(static_cast<std::uint64_t>(n));
      if (text_) line(name, i, "%" PRId64, n);
    }
  }
  // One step of a multiply-xorshift hash per 64-bit word; every bit of every word moves
  // the result.
  void mix(std::uint64_t w) { h_ = (h_ ^ finish(w + 0x9e3779b97f4a7c15ULL)) * 0xff51afd7ed558ccdULL; }
  static std::uint64_t finish(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  template <typename... A>
  void line(const char* name, int i, const char* format, A... values) {
    char buffer[160];
    int n = i < 0 ? std::snprintf(buffer, sizeof buffer, "%s = ", name)
                  : std::snprintf(buffer, sizeof buffer, "%s[%d] = ", name, i);
    std::snprintf(buffer + n, sizeof buffer - static_cast<std::size_t>(n), format, values...);
    *text_ += buffer;
    *text_ += '\n';
  }

  std::string* text_;
  std::uint64_t h_ = 0x6a09e667f3bcc908ULL;
};

// A small, fast generator for the random inputs: splitmix64, one per case, so that any
// case can be run again on its own from the seed and its number.
class Draw {
 public:
  Draw(std::uint64_t seed, std::uint64_t index) : s_(seed ^ (index * 0xd1b54a32d192ed03ULL)) { next(); }
  std::uint64_t next() {
    std::uint64_t z = (s_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }  // [0, 1)
  double real(double lo, double hi) { return lo + (hi - lo) * unit(); }
  int whole(int lo, int hi) {  // lo ... hi
    return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1));
  }
  bool chance(double p) { return unit() < p; }
  // On the grid of a field with `decimals` places, as the screens enter figures.
  double grid(double lo, double hi, int decimals) {
    double scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const double v = real(lo, hi);
    return static_cast<double>(static_cast<std::int64_t>(v * scale + (v < 0 ? -0.5 : 0.5))) / scale;
  }
  // Figures no field lets through but a damaged file or a what-if sum might: zeros of
  // both signs, NaN, infinities, the extremes and the tiny.
  double wild() {
    static constexpr double kWild[] = {0.0, -0.0, -1.0, 1e-300, 4.9e-324, 1e300, -1e300,
                                       1.7976931348623157e308, __builtin_nan(""),
                                       __builtin_inf(), -__builtin_inf(), 0.5, 1e9, -1e9};
    if (chance(0.5)) return kWild[next() % (sizeof kWild / sizeof kWild[0])];
    return real(-1e6, 1e6);
  }

 private:
  std::uint64_t s_;
};

}  // namespace identity
