// Entering, valuing and leaving the combination screen 10,000 times leaves the heap as
// it was: the saved screen image is released on every leave and nothing else piles up.
// Measured with glibc's mallinfo2 (bytes in use) after a warm-up of 100 rounds. The
// normal run takes 400 rounds (a few seconds): after the warm-up the heap comes back to
// the byte, so a leak of some 170 bytes a round (one small record per valuation) already
// crosses the 64 KiB allowed. The long run (QUORVANE_COMBINATION_ROUNDS=10000) finds a
// leak of a few bytes a round.
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>

#include "combination_screen_fixture.h"

namespace qv::test {
namespace {

TEST_F(CombinationScreenTest, EnterValueLeaveKeepsMemoryFlat) {
  for (int j = 0; j < 3; ++j) valueOption(j);
  valueFuture(0);
  valueFuture(1);
  valueBond(0);
  valueBond(1);
  CombinationRecord& c = s->combination;
  c.shareCount = 100;
  c.optionCount = {10, -5, 3};
  c.futureCount = {2, -1};
  c.bondAmount = {10, 5};
  c.accountAmount = 1000;
  c.whatIfWeeks = 10;
  s->finalOrActual = Valuation::actual;
  // One round: GO, what-if GO, the Options tab; and the screen entered again.
  const auto round = [&] {
    click(270, 402);
    click(585, 382);
    click(370, 210);
    screenModule = Module::combination;
    ASSERT_TRUE(run());
    ASSERT_FALSE(s->moduleScreen.has_value());
  };
  for (int i = 0; i < 100; ++i) round();
  const std::size_t before = mallinfo2().uordblks;
  const char* env = std::getenv("QUORVANE_COMBINATION_ROUNDS");
  const long rounds = env ? std::strtol(env, nullptr, 10) : 400;
  for (long i = 0; i < rounds; ++i) round();
  const std::size_t after = mallinfo2().uordblks;
  std::printf("%ld rounds: %zu bytes in use before, %zu after\n", rounds, before, after);
  RecordProperty("heapBefore", std::to_string(before));
  RecordProperty("heapAfter", std::to_string(after));
  // A leaked screen image alone is 638 x 420 x 4 bytes, a megabyte a round.
  EXPECT_LT(after, before + 64 * 1024) << before << " -> " << after;
  EXPECT_EQ(platform.windowFrame().height(), 421);
}

}  // namespace
}  // namespace qv::test
