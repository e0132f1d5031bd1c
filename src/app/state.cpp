/*
 * Keeps the window inside the screen, checks memory, reads the date and ends the program, all on
 * the AppState passed in. The memory check and the quit question both end through endProgram,
 * which throws ProgramEnd after shutdown, so nothing after that call runs.
 */
#include "app/state.h"

namespace qv {

void keepWindowOnScreen(AppState& s) {
  Platform& p = s.platform;
  const Rect frame = p.windowFrame();
  int x = frame.left, y = frame.top;
  const int width = frame.width(), height = frame.height();
  if (x < 0) { p.moveWindow(0, y); x = 0; }
  if (y < 0) { p.moveWindow(x, 0); y = 0; }
  // x and y follow each move, so a later move keeps the earlier correction. On a screen 1024 wide,
  // a 640 wide window at x 500 goes to 384.
  if (s.screenWidth - width < x) { x = s.screenWidth - width; p.moveWindow(x, y); }
  if (s.screenHeight - height < y) { y = s.screenHeight - height; p.moveWindow(x, y); }
}

void alertOk(AppState& s, AlertIcon icon, const std::string& message) {
  s.platform.alert(icon, message, 1, "    OK    ");
}

void ensureScreenMemory(AppState& s) {
  // One image of the drawing area (its width and height plus one) at 32 bits a pixel.
  constexpr std::uint64_t imageBytes = 639ull * 421ull * 4ull;
  if (s.platform.freeMemory() < imageBytes) {
    alertOk(s, AlertIcon::exclamation, s.text(General::insufficientMemory));
    endProgram(s);
  }
}

void shutdown(AppState& s) {
  s.savedScreen.reset();
  s.moduleScreen.reset();
  s.tableScreen.reset();
  s.platform.closeWindow();
}

void endProgram(AppState& s) {
  shutdown(s);
  throw ProgramEnd{};
}

void readToday(AppState& s) {
  const DateTime now = s.clock.now();
  s.todayDay = static_cast<std::int16_t>(now.day);
  s.todayMonth = static_cast<std::int16_t>(now.month);
  s.todayDayNumber = dayNumber(s.todayDay, s.todayMonth);
  s.todayYear = static_cast<std::int16_t>(now.year);
}

void confirmQuit(AppState& s, const std::optional<SavedImage>& callerImage) {
  const int answer = s.platform.alert(AlertIcon::question, s.text(General::quitQuestion), 2,
                                      s.text(General::yesNo));
  if (answer != 1) return;
  // Must come before endProgram: callerImage can refer to an image that shutdown releases, such as
  // tableScreen.
  if (callerImage) s.canvas.restoreImage(0, 0, *callerImage);
  endProgram(s);
}

}  // namespace qv
