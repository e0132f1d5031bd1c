// engine_identity: today's engines against the frozen copy under before/, bit for bit.
//
//   engine_identity [--scale short|long] [--engine option,bond,future,combination]
//                   [--count N] [--first I] [--seed S] [--show I]
//
// For every engine it runs cases first ... first + count - 1 through both builds of the
// same case source (cases.h), compares the two hashes of every case, and prints the hash
// of all cases of each build; the two must be equal. A case that differs is shown field
// by field (the lines that differ), and the program ends with status 1. --show I prints
// case I of the chosen engines in full, from both builds, and the lines that differ.
// The short scale runs in `make test`, the long one (millions of cases) in `make test-long`.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cases.h"

namespace qv_before {
QV_IDENTITY_CASES
}

namespace {

using CaseFunction = std::uint64_t (*)(std::uint64_t, std::uint64_t, std::string*);

struct Engine {
  const char* name;
  CaseFunction now, before;
  std::uint64_t shortCount, longCount;
};

// The short counts take a few seconds, the long ones a few minutes on one core of the
// project's machine (a combination case values a whole world eight times).
const Engine kEngines[] = {
    {"option", qv::optionCase, qv_before::optionCase, 20000, 2000000},
    {"bond", qv::bondCase, qv_before::bondCase, 20000, 1000000},
    {"future", qv::futureCase, qv_before::futureCase, 20000, 1000000},
    {"combination", qv::combinationCase, qv_before::combinationCase, 1000, 50000},
};

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// The lines of the two texts that differ, position by position, at most `limit` of them.
void printDifferences(const std::string& before, const std::string& now, int limit) {
  const auto a = lines(before), b = lines(now);
  const std::size_t n = std::max(a.size(), b.size());
  int shown = 0;
  for (std::size_t i = 0; i < n && shown < limit; ++i) {
    const std::string x = i < a.size() ? a[i] : "(none)";
    const std::string y = i < b.size() ? b[i] : "(none)";
    if (x == y) continue;
    std::printf("    before: %s\n    now:    %s\n", x.c_str(), y.c_str());
    ++shown;
  }
}

std::uint64_t combine(std::uint64_t h, std::uint64_t caseHash) {
  h ^= caseHash + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h;
}

int usage() {
  std::fprintf(stderr,
               "usage: engine_identity [--scale short|long] [--engine option,bond,future,combination]\n"
               "                       [--count N] [--first I] [--seed S] [--show I]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool longScale = false;
  std::set<std::string> chosen;
  std::uint64_t count = 0, first = 0, seed = 0x51ed'2026'1218'0017ULL;
  long long show = -1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (arg == "--help" || !value) return usage();
    ++i;
    if (arg == "--scale") {
      longScale = std::strcmp(value, "long") == 0;
      if (!longScale && std::strcmp(value, "short") != 0) return usage();
    } else if (arg == "--engine") {
      std::istringstream names(value);
      for (std::string name; std::getline(names, name, ',');) chosen.insert(name);
    } else if (arg == "--count") {
      count = std::strtoull(value, nullptr, 0);
    } else if (arg == "--first") {
      first = std::strtoull(value, nullptr, 0);
    } else if (arg == "--seed") {
      seed = std::strtoull(value, nullptr, 0);
    } else if (arg == "--show") {
      show = std::strtoll(value, nullptr, 0);
    } else {
      return usage();
    }
  }
  for (const std::string& name : chosen) {
    bool known = false;
    for (const Engine& e : kEngines) known = known || name == e.name;
    if (!known) return usage();
  }

  bool allSame = true;
  for (const Engine& e : kEngines) {
    if (!chosen.empty() && !chosen.count(e.name)) continue;
    if (show >= 0) {
      std::string before, now;
      e.before(seed, static_cast<std::uint64_t>(show), &before);
      e.now(seed, static_cast<std::uint64_t>(show), &now);
      std::printf("%s case %lld, before:\n%s\n%s case %lld, now:\n%s\ndifferences:\n", e.name, show,
                  before.c_str(), e.name, show, now.c_str());
      printDifferences(before, now, 1 << 30);
      continue;
    }
    const std::uint64_t n = count ? count : longScale ? e.longCount : e.shortCount;
    const auto start = std::chrono::steady_clock::now();
    std::uint64_t hashBefore = 0, hashNow = 0, differing = 0;
    for (std::uint64_t i = first; i < first + n; ++i) {
      const std::uint64_t a = e.before(seed, i, nullptr);
      const std::uint64_t b = e.now(seed, i, nullptr);
      hashBefore = combine(hashBefore, a);
      hashNow = combine(hashNow, b);
      if (a == b) continue;
      if (++differing <= 3) {
        std::string textBefore, textNow;
        e.before(seed, i, &textBefore);
        e.now(seed, i, &textNow);
        std::printf("%s case %llu differs (run it alone: --engine %s --show %llu --seed %llu):\n",
                    e.name, static_cast<unsigned long long>(i), e.name,
                    static_cast<unsigned long long>(i), static_cast<unsigned long long>(seed));
        printDifferences(textBefore, textNow, 12);
      }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%-12s %9llu cases  before %016llx  now %016llx  %s  %.1f s\n", e.name,
                static_cast<unsigned long long>(n), static_cast<unsigned long long>(hashBefore),
                static_cast<unsigned long long>(hashNow),
                differing ? "DIFFERENT" : "same", seconds);
    if (differing) {
      std::printf("%-12s %llu of %llu cases differ\n", e.name,
                  static_cast<unsigned long long>(differing), static_cast<unsigned long long>(n));
      allSame = false;
    }
    std::fflush(stdout);
  }
  return allSame ? 0 : 1;
}
