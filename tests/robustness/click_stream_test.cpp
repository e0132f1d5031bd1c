// The whole program under a random click stream: no crash, no hang, and it ends cleanly.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "click_stream.h"

namespace qv {
namespace {

std::uint64_t streamLength(std::uint64_t normal) {
  const char* env = std::getenv("QUORVANE_STREAM_EVENTS");
  return env ? std::strtoull(env, nullptr, 10) : normal;
}

TEST(ClickStream, SurvivesRandomClicks) {
  const StreamStats stats = runClickStream(20261216, streamLength(10000));
  EXPECT_GT(stats.runs, 1u) << "the stream also ends and restarts the program";
  EXPECT_GT(stats.alerts, 10u);
  // The stream reaches the bond and future screens and their what-if views, and the
  // combination screen.
  EXPECT_GT(stats.bondScreen, 100u);
  EXPECT_GT(stats.futureScreen, 100u);
  EXPECT_GT(stats.bondView, 10u);
  EXPECT_GT(stats.futureView, 10u);
  EXPECT_GT(stats.combinationEvents, stats.events / 50) << "the combination screen gets its share";
  // SAVE and LOAD open their dialogs and get paths in the stream's folder; some saves
  // land there as files.
  EXPECT_GT(stats.saves, 10u);
  EXPECT_GT(stats.loads, 10u);
  EXPECT_GT(stats.filesWritten, 0u);
  EXPECT_GT(stats.drags, stats.events / 50);
  // The wheel and the keyboard come too, and typing reaches fields: some values are refused.
  EXPECT_GT(stats.wheels, stats.events / 50);
  EXPECT_GT(stats.keys, stats.events / 50);
  EXPECT_GT(stats.typedRefused, 0u);
  RecordProperty("events", std::to_string(stats.events));
  std::printf("events %llu, bond screen %llu, future screen %llu, bond view %llu, future view %llu, "
              "combination screen %llu, saves %llu, loads %llu, files written %llu, drags %llu, wheels %llu, keys %llu, typed and refused %llu\n",
              static_cast<unsigned long long>(stats.events), static_cast<unsigned long long>(stats.bondScreen),
              static_cast<unsigned long long>(stats.futureScreen), static_cast<unsigned long long>(stats.bondView),
              static_cast<unsigned long long>(stats.futureView),
              static_cast<unsigned long long>(stats.combinationEvents), static_cast<unsigned long long>(stats.saves),
              static_cast<unsigned long long>(stats.loads), static_cast<unsigned long long>(stats.filesWritten),
              static_cast<unsigned long long>(stats.drags), static_cast<unsigned long long>(stats.wheels),
              static_cast<unsigned long long>(stats.keys), static_cast<unsigned long long>(stats.typedRefused));
}

}  // namespace
}  // namespace qv
