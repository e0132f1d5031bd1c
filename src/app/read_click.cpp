#include "app/read_click.h"

#include "app/field_input.h"
#include "ui/typed_text.h"

#include <optional>
#include <string>

namespace qv {

namespace {

// A notch of the wheel over one of the shown zones, made the click it stands for: the
// pointer's position, the button of its direction, and no pause, so a quick wheel acts
// on every notch. A turn of several notches gives one click at each of the following
// waits. False where no zone lies under the pointer.
bool wheelClick(AppState& s, ScreenInput& input, int notches) {
  input.notchesLeft = 0;
  Platform& p = s.platform;
  const Point at = p.mousePosition();
  InputTargets targets;
  input.targets(targets);
  for (const WheelZone& z : targets.wheel) {
    if (!z.box.containsStrict(at.x, at.y)) continue;
    const int direction = notches > 0 ? z.up : -z.up;
    s.mouseX = static_cast<std::int16_t>(at.x);
    s.mouseY = static_cast<std::int16_t>(at.y);
    s.mouseButtons = static_cast<std::int16_t>(direction > 0 ? button::left : button::right);
    s.clickDirection = static_cast<std::int16_t>(direction);
    input.notchesLeft = notches > 0 ? notches - 1 : notches + 1;
    input.wheeled = true;
    return true;
  }
  return false;
}

int wrapped(int index, int count) { return ((index % count) + count) % count; }

// Edits field `index` of the shown targets, starting with `first`, and goes on to the
// next or previous field for as long as Tab or Shift+Tab leave one without a value.
// Returns what the caller gets, or nullopt to wait on.
std::optional<WaitResult> editFrom(AppState& s, ScreenInput& input, int index, std::string first) {
  for (;;) {
    InputTargets targets;
    input.targets(targets);
    const int count = static_cast<int>(targets.fields.size());
    if (count == 0) return std::nullopt;
    index = wrapped(index, count);
    input.typedField = index;
    const EditOutcome o = editField(s, targets.fields[static_cast<std::size_t>(index)], first);
    switch (o.end) {
      case EditEnd::close: return WaitResult::close;
      case EditEnd::repaint: return WaitResult::repaint;
      case EditEnd::stored:
        // The screen shows the value taken before the next field opens.
        if (o.move != 0) input.pendingField = wrapped(index + o.move, count);
        return WaitResult::typed;
      case EditEnd::cancelled:
        if (o.move == 0) return std::nullopt;
        index += o.move;
        first.clear();
        break;
    }
  }
}

// A key at a wait: a character that can start a number, over a field, opens its edit;
// Tab and Shift+Tab open the field after or before the one typed into last.
std::optional<WaitResult> keyInput(AppState& s, ScreenInput& input) {
  const KeyPress key = s.platform.lastKey();
  InputTargets targets;
  input.targets(targets);
  const int count = static_cast<int>(targets.fields.size());
  if (count == 0) return std::nullopt;
  if (key.name == KeyName::tab) return editFrom(s, input, input.typedField < 0 ? 0 : input.typedField + 1, {});
  if (key.name == KeyName::backtab) return editFrom(s, input, input.typedField < 0 ? count - 1 : input.typedField - 1, {});
  if (key.name != KeyName::character || !TypedText(s.platform.decimalPoint() == ",").opens(key.text))
    return std::nullopt;
  const Point at = s.platform.mousePosition();
  for (int i = 0; i < count; ++i)
    if (targets.fields[static_cast<std::size_t>(i)].hit.containsStrict(at.x, at.y)) return editFrom(s, input, i, key.text);
  return std::nullopt;
}

}  // namespace

WaitResult readClick(AppState& s, int pauseTicks, ScreenInput* input) {
  Platform& p = s.platform;
  if (input && !input->targets) input = nullptr;
  if (input) input->wheeled = false;
  if (input && input->pendingField >= 0) {
    const int index = input->pendingField;
    input->pendingField = -1;
    if (const std::optional<WaitResult> r = editFrom(s, *input, index, {})) return *r;
  }
  if (input && input->notchesLeft != 0 && wheelClick(s, *input, input->notchesLeft)) return WaitResult::click;
  for (;;) {
    const EventKind kind = p.waitEvent();
    if (kind == EventKind::close) return WaitResult::close;
    if (kind == EventKind::repaint) return WaitResult::repaint;
    if (kind == EventKind::wheel) {
      if (input && wheelClick(s, *input, p.wheelNotches())) return WaitResult::click;
      continue;
    }
    if (kind == EventKind::key) {
      if (input)
        if (const std::optional<WaitResult> r = keyInput(s, *input)) return *r;
      continue;
    }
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
