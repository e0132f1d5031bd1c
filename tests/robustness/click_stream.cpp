#include "click_stream.h"

#include <QGuiApplication>
#include <random>

#include "platform/scripted_platform.h"
#include "shell/startup.h"

namespace qv {

namespace {

// Places worth hitting more often than chance would: buttons, selectors, dialog keys.
struct Area {
  int x1, y1, x2, y2;
};
constexpr Area hotAreas[] = {
    {15, 250, 255, 390},   // menu buttons, RETURN / PRINT rows
    {455, 300, 600, 385},  // language selector
    {335, 60, 405, 400},   // control column
    {15, 5, 625, 235},     // about panel, info viewer, dialog panels
    {40, 195, 600, 250},   // keyboards and steppers
    {240, 355, 640, 420},  // OK buttons, combination rows
    {145, 0, 330, 370},    // combination counts, per cents, FIXED / VARIABLE
    {410, 250, 640, 400},  // what-if panels
};

// What the canvas shows now, to tell which screens the stream reached: the screens'
// backdrop checkerboard right of the control column, or a text only a view draws.
void countScreens(const Canvas& c, StreamStats& stats) {
  const Rgb a = c.pixel(500, 100), b = c.pixel(501, 100);
  if (a == colour::darkGreen || b == colour::darkGreen) ++stats.bondScreen;
  if (a == colour::blue || b == colour::blue) ++stats.futureScreen;
  for (const VisibleText& t : c.visibleTexts()) {
    if (t.x == 317 && t.y == 47) ++stats.bondView;      // the value axis caption
    if (t.x == 382 && t.y == 100) ++stats.futureView;   // the basis block's life
  }
}

}  // namespace

StreamStats runClickStream(std::uint64_t seed, std::uint64_t events) {
  if (QGuiApplication::instance() == nullptr) {
    static int argc = 1;
    static char name[] = "click_stream";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);  // lives for the process
  }
  std::mt19937_64 rng(seed);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  StreamStats stats;
  std::uint64_t left = events;
  while (left > 0) {
    ScriptedPlatform platform;
    platform.setNow({pick(1990, 2090), pick(1, 12), pick(1, 28), pick(0, 23), pick(0, 59), 0});
    if (pick(0, 50) == 0) platform.setScreen(pick(600, 700), pick(420, 480));
    platform.onIdle = [&] {
      if (left == 0) return;
      --left;
      ++stats.events;
      countScreens(platform.canvas(), stats);
      // Only the combination screen draws 420 lines.
      if (platform.drawingHeight() == 420) ++stats.combinationEvents;
      // Answers for whatever the next event may open.
      if (pick(0, 3) == 0) platform.queueAnswer(pick(1, 3) == 1 && pick(0, 30) == 0 ? 1 : pick(2, 3));
      if (pick(0, 5) == 0) platform.queuePrint(pick(0, 1) ? std::optional<std::string>("") : std::nullopt);
      if (pick(0, 8) == 0) platform.queuePrinterFont(PrinterFont{"Liberation Mono", pick(6, 14), 400, false});
      if (pick(0, 40) == 0) platform.setFreeMemory(pick(0, 1) ? 1000 : 1ull << 32);
      if (pick(0, 40) == 0) platform.setClipboardAvailable(pick(0, 3) != 0);
      if (pick(0, 60) == 0) platform.failNextPrintStart();
      const int kind = pick(0, 99);
      if (kind < 2) {
        platform.queueEvent({EventKind::repaint});
      } else if (kind < 3) {
        platform.queueEvent({EventKind::close});
      } else {
        int x, y;
        if (kind < 70) {
          const Area& a = hotAreas[pick(0, std::size(hotAreas) - 1)];
          x = pick(a.x1, a.x2);
          y = pick(a.y1, a.y2);
        } else {
          x = pick(-20, 660);
          y = pick(-20, 440);
        }
        const int buttons = pick(0, 9) < 6 ? 1 : pick(0, 7);
        platform.queueEvent({EventKind::mouse, x, y, buttons});
        if (pick(0, 4) != 0) platform.queueEvent({EventKind::mouse, x, y, 0});
      }
    };
    ++stats.runs;
    try {
      runProgram(platform);
    } catch (const ScriptEnd&) {
    }
    stats.alerts += platform.alerts().size();
    stats.pages += platform.printedPages().size();
  }
  return stats;
}

}  // namespace qv
