// Times clicks on the combination screen with three options, two futures and two bonds
// in use under Actual: `combination_click_timing go N` clicks the bottom GO N times
// (valuation and redraw of the view), `... empty N` clicks N times where nothing is;
// each prints the wall and CPU milliseconds the clicks took. Not run by ctest.
#include <QGuiApplication>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "combinations/combination_screen.h"
#include "engines/bond_engine.h"
#include "engines/bond_slot.h"
#include "engines/future_engine.h"
#include "engines/future_slot.h"
#include "main/startup.h"
#include "options/warrant_inputs.h"
#include "platform/scripted_platform.h"

int main(int argc, char** argv) {
  using namespace qv;
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s go|empty N\n", argv[0]);
    return 2;
  }
  QGuiApplication app(argc, argv);
  const bool go = std::string(argv[1]) == "go";
  const long n = std::strtol(argv[2], nullptr, 10);
  ScriptedPlatform platform;
  platform.setNow({2026, 6, 15, 12, 0, 0});
  AppState s(platform);
  startUp(s);
  for (std::uint8_t j = 0; j < 3; ++j) {
    s.currentOptionSlot = j;
    s.optionSlots[j].maturityMonth = 12;
    computeActualValues(s);
  }
  s.currentOptionSlot = 0;
  for (int k = 0; k < 2; ++k) {
    s.futureSlots[k].maturityMonth = 12;
    computeFutureFull(s.futureSlots[k], s.today());
    s.bondSlots[k].maturityYear = 2031;
    computeBondFull(s.bondSlots[k], s.today());
  }
  CombinationRecord& c = s.combination;
  c.shareCount = 100;
  c.optionCount = {10, -5, 3};
  c.futureCount = {2, -1};
  c.bondAmount = {10, 5};
  c.accountAmount = 1000;
  s.finalOrActual = Valuation::actual;

  const int x = go ? 270 : 100, y = go ? 402 : 380;
  // The clicks are queued, and the clock started, once the screen first waits:
  // entering the screen is not timed.
  std::chrono::steady_clock::time_point start;
  std::clock_t cpuStart = 0;
  bool started = false;
  platform.onIdle = [&] {
    if (started) return;
    started = true;
    for (long i = 0; i < n; ++i) {
      platform.queueEvent({EventKind::mouse, x, y, button::left});
      platform.queueEvent({EventKind::mouse, x, y, 0});
    }
    start = std::chrono::steady_clock::now();
    cpuStart = std::clock();
  };
  try {
    runCombinationScreen(s);
  } catch (const ScriptEnd&) {
  }
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  const int inUse = c.positionInUse[0] + c.positionInUse[1] + c.positionInUse[2] + c.positionInUse[3] +
                    c.positionInUse[4] + c.positionInUse[5] + c.positionInUse[6];
  std::printf("%s %ld clicks: %.1f ms wall (%.3f ms a click), %.1f ms CPU (%.3f ms a click), %d positions in use\n",
              argv[1], n, ms, ms / n, cpuMs, cpuMs / n, inUse);
  return 0;
}
