#include "app/field_input.h"

#include <algorithm>
#include <cstdio>

#include "common/input_range.h"
#include "ui/typed_text.h"

namespace qv {

namespace {

constexpr int textInset = 2;  // from the box's left edge to the text

// The box white with a blue frame, the text in black in the field's font, its end kept
// in view, and a caret after it.
void drawEditBox(Canvas& c, const TypedField& f, const std::string& text) {
  const CanvasStyleSaver saved(c);
  c.clip(f.box);
  c.setPenWidth(1);
  c.setFillStyle(FillStyle::white);
  c.setPen(colour::blue);
  c.filledBox(f.box);
  c.setFont(f.font);
  c.setPen(colour::black);
  c.setPaper(colour::white);
  const int room = f.box.width() - 2 * textInset - 2;
  const int width = c.textWidth(text);
  const int x = f.box.left + textInset + std::min(0, room - width);
  const int y = f.box.top + std::max(0, (f.box.height() - c.textHeight()) / 2);
  c.text(x, y, text);
  const int caretX = x + width + 1;
  c.line(caretX, y, caretX, y + c.textHeight());
}

std::string limitFigure(double v, int decimals, const std::string& point) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", std::clamp(decimals, 0, 6), v);
  std::string text = buf;
  if (const auto dot = text.find('.'); dot != std::string::npos) text.replace(dot, 1, point);
  return text;
}

void replaceOnce(std::string& text, const std::string& mark, const std::string& by) {
  if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), by);
}

// Takes the text of the edit: empty leaves the field; a value that is no number or lies
// beyond the limits gives its message and leaves the field; else stores it.
EditEnd take(AppState& s, const TypedField& f, const TypedText& typed) {
  if (typed.empty()) return EditEnd::cancelled;
  const std::optional<double> read = typed.value();
  if (!read) {
    alertOk(s, AlertIcon::exclamation, s.text(General::typedNoNumber));
    return EditEnd::cancelled;
  }
  const double v = roundToDecimals(*read, f.decimals);
  // The limits themselves are figures with the field's decimals: compare at that grain.
  if (!(v >= roundToDecimals(f.lower, f.decimals) && v <= roundToDecimals(f.upper, f.decimals))) {
    alertOk(s, AlertIcon::exclamation, outOfLimitsMessage(s, f.lower, f.upper, f.decimals));
    return EditEnd::cancelled;
  }
  if (f.store) f.store(v);
  return EditEnd::stored;
}

}  // namespace

std::string outOfLimitsMessage(AppState& s, double lower, double upper, int decimals) {
  const std::string point = s.platform.decimalPoint();
  std::string message = s.text(General::typedOutOfLimits);
  replaceOnce(message, "^1", limitFigure(lower, decimals, point));
  replaceOnce(message, "^2", limitFigure(upper, decimals, point));
  return message;
}

EditOutcome editField(AppState& s, const TypedField& f, const std::string& first) {
  Platform& p = s.platform;
  Canvas& c = s.canvas;
  TypedText typed(p.decimalPoint() == ",");
  if (!first.empty()) typed.add(first);
  const SavedImage under = c.saveImage(f.box.left, f.box.top, f.box.right, f.box.bottom);
  const auto finish = [&](EditEnd end, int move = 0) {
    c.restoreImage(under.x, under.y, under);
    return EditOutcome{end, move};
  };
  drawEditBox(c, f, typed.text());
  for (;;) {
    const EventKind kind = p.waitEvent();
    if (kind == EventKind::close) return finish(EditEnd::close);
    if (kind == EventKind::repaint) return finish(EditEnd::repaint);
    // A press anywhere cancels the edit and is used up by it.
    if (kind == EventKind::mouse) {
      if (p.mouseButtons() != 0) return finish(EditEnd::cancelled);
      continue;
    }
    if (kind != EventKind::key) continue;  // the wheel waits until the edit is over
    const KeyPress key = p.lastKey();
    switch (key.name) {
      case KeyName::character:
        if (!typed.add(key.text)) continue;
        break;
      case KeyName::backspace: typed.erase(); break;
      case KeyName::escape: return finish(EditEnd::cancelled);
      case KeyName::enter:
      case KeyName::tab:
      case KeyName::backtab: {
        const int move = key.name == KeyName::tab ? 1 : key.name == KeyName::backtab ? -1 : 0;
        c.restoreImage(under.x, under.y, under);
        const EditEnd end = take(s, f, typed);
        // A refused value keeps the user on the field's screen, not on the next field.
        if (end == EditEnd::cancelled && !typed.empty()) return EditOutcome{end, 0};
        return EditOutcome{end, move};
      }
      case KeyName::other: continue;
    }
    drawEditBox(c, f, typed.text());
  }
}

}  // namespace qv
