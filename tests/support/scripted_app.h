// Helpers for tests that run the program on the scripted platform: the state after
// start-up, queued clicks, the texts visible on the canvas and the texts of a printed page,
// and a fixture that holds them together.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/print_frame.h"
#include "app/state.h"
#include "ui/number_field.h"
#include "bonds/bond_printout.h"
#include "combinations/combination_printout.h"
#include "futures/future_printout.h"
#include "main/startup.h"
#include "options/warrant_printout.h"
#include "platform/canvas.h"
#include "platform/scripted_platform.h"

namespace qv::test {

// The tests' today: 15 June 2026 at noon.
inline constexpr DateTime kTestNow{2026, 6, 15, 12, 0, 0};

// Sets the platform's clock to now, makes the program's state on it and runs start-up.
inline std::unique_ptr<AppState> startedApp(ScriptedPlatform& platform, const DateTime& now = kTestNow) {
  platform.setNow(now);
  auto s = std::make_unique<AppState>(platform);
  startUp(*s);
  return s;
}

// What PRINT prints on a screen, as the screen hands it to its frame.
inline PrintSource printSourceOf(Module module) {
  switch (module) {
    case Module::warrant: return warrantPrint;
    case Module::future: return futurePrint;
    case Module::bond: return bondPrint;
    case Module::combination: return combinationPrint;
    default: return {};
  }
}

// Queues a press of buttons at the point and the release after it.
inline void queueClick(ScriptedPlatform& platform, Point at, int buttons = button::left) {
  platform.queueEvent({EventKind::mouse, at.x, at.y, buttons});
  platform.queueEvent({EventKind::mouse, at.x, at.y, 0});
}

// Puts a click at (x, y) into the fields a screen's click handler reads; direction 1 for
// the left button, -1 for the right.
inline void setClick(AppState& s, int x, int y, int direction) {
  s.mouseX = static_cast<std::int16_t>(x);
  s.mouseY = static_cast<std::int16_t>(y);
  s.clickDirection = static_cast<std::int16_t>(direction);
}

// A click at (x, y) as the analysis frame hands it to a screen, with the STEP selector's
// value; direction 1 for the left button, -1 for the right.
inline Click clickAt(const AppState& s, int x, int y, int direction = 1) {
  return Click{x, y, direction, s.stepSize};
}

// The text visible with its top-left corner at (x, y), as drawn; nullopt when none. The
// canvas keeps at most one visible text per corner.
inline std::optional<std::string> textCornerAt(const Canvas& canvas, int x, int y) {
  for (const VisibleText& t : canvas.visibleTexts())
    if (t.x == x && t.y == y) return t.text;
  return std::nullopt;
}

// The same text without its leading and trailing blanks: "" when it is all blanks, none
// when no text is there.
inline std::string textAt(const Canvas& canvas, int x, int y, std::string_view none = "<none>") {
  const std::optional<std::string> found = textCornerAt(canvas, x, y);
  if (!found) return std::string(none);
  const std::size_t first = found->find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return found->substr(first, found->find_last_not_of(' ') - first + 1);
}

// A printed job's texts by (x, y), blanks kept; a later page's texts continue below the
// earlier page's (y + pageHeightDots per page before it).
using Page = std::map<std::pair<int, int>, std::string>;

// How many texts are printed on line y.
inline int linesAt(const Page& page, int y) {
  int n = 0;
  for (const auto& [place, text] : page) n += place.second == y;
  return n;
}

// PRINT's choice "Print table" on the screen of `module`, without a file; the last
// printed page. Fails the test when nothing was printed or two texts share a place.
inline Page printTable(ScriptedPlatform& platform, AppState& s, Module module) {
  platform.queueAnswer(3);
  platform.queuePrint(std::string());
  printOrCopy(s, printSourceOf(module));
  Page page;
  EXPECT_FALSE(platform.printedPages().empty());
  if (platform.printedPages().empty()) return page;
  for (const PlacedText& t : platform.printedPages().back().texts) {
    const int y = t.y + (t.sheet - 1) * PrintJob::pageHeightDots;
    EXPECT_FALSE(page.count({t.x, y})) << "two texts at " << t.x << "," << y;
    page[{t.x, y}] = t.text;
  }
  return page;
}

// The text printed at (x, y), "<none>" when none.
inline std::string at(const Page& page, int x, int y) {
  const auto it = page.find({x, y});
  return it == page.end() ? "<none>" : it->second;
}

// The program after start-up on a scripted platform whose clock reads kTestNow.
class ScriptedAppTest : public ::testing::Test {
 protected:
  void SetUp() override { s = startedApp(platform); }

  void click(Point at, int buttons = button::left) { queueClick(platform, at, buttons); }
  void click(int x, int y, int buttons = button::left) { queueClick(platform, {x, y}, buttons); }

  // The trimmed text visible at (x, y); "" when all blanks, "<none>" when none.
  std::string textAt(int x, int y) const { return test::textAt(s->canvas, x, y); }

  Page print() { return printTable(platform, *s, screenModule); }
  static std::string at(const Page& page, int x, int y) { return test::at(page, x, y); }
  static int linesAt(const Page& page, int y) { return test::linesAt(page, y); }
  static bool lineEmpty(const Page& page, int y) { return test::linesAt(page, y) == 0; }

  ScriptedPlatform platform;
  std::unique_ptr<AppState> s;
  // The screen the test stands on: whose printout print() prints.
  Module screenModule = Module::menu;
};

}  // namespace qv::test
