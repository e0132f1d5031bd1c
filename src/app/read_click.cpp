#include "app/read_click.h"

namespace qv {

WaitResult readClick(AppState& s, int pauseTicks) {
  Platform& p = s.platform;
  for (;;) {
    const EventKind kind = p.waitEvent();
    if (kind == EventKind::close) return WaitResult::close;
    if (kind == EventKind::repaint) return WaitResult::repaint;
    const Point at = p.mousePosition();
    s.mouseX = static_cast<std::int16_t>(at.x);
    s.mouseY = static_cast<std::int16_t>(at.y);
    const int buttons = p.mouseButtons();
    if (buttons == 0) continue;
    s.mouseButtons = static_cast<std::int16_t>(buttons);
    p.pause(pauseTicks < 0 ? s.clickPause : pauseTicks);
    s.clickDirection = buttons == button::right ? -1 : 1;
    return WaitResult::click;
  }
}

void restoreScreen(AppState& s, const std::optional<SavedImage>& image) {
  if (!image) return;
  s.platform.setInputEnabled(false);
  s.canvas.restoreImage(0, 0, *image);
  s.platform.setInputEnabled(true);
}

void saveScreen(AppState& s, std::optional<SavedImage>& slot, int bottom) {
  ensureScreenMemory(s);
  slot.reset();
  slot = s.canvas.saveImage(0, 0, 637, bottom);
}

}  // namespace qv
