// The whole program under a random click stream: no crash, no hang, and it ends cleanly.
#include <gtest/gtest.h>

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
  EXPECT_GT(stats.combinationEvents, stats.events / 50) << "the combination screen gets its share";
  RecordProperty("events", std::to_string(stats.events));
  RecordProperty("combinationEvents", std::to_string(stats.combinationEvents));
}

}  // namespace
}  // namespace qv
