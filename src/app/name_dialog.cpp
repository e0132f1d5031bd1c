/*
 * Builds a name from mouse clicks on a drawn keyboard. editSecurityName draws the whole screen
 * once, keeps that picture in savedScreen, then loops: a click is tested against the two buttons
 * first and then goes to keyAt, which turns a position into a character. Drawing and hit test
 * share keyBorder and the band constants, so the key borders on the screen and the clicks stay in
 * step. The name itself lives in a local string, and drawNameDisplay must follow each change to
 * show it.
 */
#include "app/name_dialog.h"

#include "app/read_click.h"
#include "ui/draw.h"

namespace qv {

namespace {

// Checked only when a key appends; sanitizedName cuts at the same length.
constexpr std::size_t maxNameLength = 8;

// Keyboard: 26 letter keys over y 200..222 and 10 digit keys plus "_" over y 222..244,
// each 21 pixels wide; key i has its left border at x 47 + 21 i.
constexpr int keyLeft = 47, keyWidth = 21, letterCount = 26, digitCount = 10;
constexpr int upperTop = 200, bandBorder = 222, lowerBottom = 244;
// The lower row is drawn up to x 278 but takes clicks only up to 275.
constexpr int upperRight = 594, lowerRight = 278, lowerClickRight = 275;
constexpr int underscoreX = 263;

constexpr int buttonTop = 360, buttonBottom = 385;
constexpr int deleteLeft = 20, deleteRight = 150, okLeft = 490, okRight = 620;

int keyBorder(int i) { return keyLeft + keyWidth * i; }

// Characters, not bytes: a name read from a file may hold more than ASCII.
std::size_t characterCount(const std::string& text) {
  // Counts the bytes that do not have the top bits 10, the mark of a UTF-8 continuation byte: "ÄB"
  // is three bytes but two characters.
  std::size_t n = 0;
  for (const char ch : text)
    if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
  return n;
}

// Fills the whole box before writing, so a shorter or emptied name leaves nothing of the longer
// one behind.
void drawNameDisplay(Canvas& c, const std::string& name) {
  const CanvasStyleSaver saved(c);
  c.setPenWidth(1);
  c.setFillStyle(FillStyle::solid);
  c.setPen(colour::black);
  c.setPaper(colour::black);
  c.filledBox(240, 148, 400, 169);
  drawText(c, 270, 151, name, FontId::font13, colour::yellow, colour::black);
}

void drawKey(Canvas& c, int i, int y, char key) {
  drawText(c, keyBorder(i) + 7, y, std::string(1, key), FontId::font13, colour::black, colour::white);
}

void drawDialog(Canvas& c, const Catalogue& texts, const std::string& name) {
  const CanvasStyleSaver saved(c);
  drawBackdrop(c, colour::lightGrey);
  raisedButton(c, Rect{10, 10, 630, 255}, "");

  c.setPenWidth(3);
  c.setPen(colour::black);
  c.setPaper(colour::white);
  c.setFillStyle(FillStyle::white);
  c.filledBox(20, 20, 620, 112);
  c.setPenWidth(1);

  c.filledBox(keyLeft, upperTop, upperRight, bandBorder);
  c.filledBox(keyLeft, bandBorder, lowerRight, lowerBottom);
  c.filledBox(150, 140, 490, 178);
  c.outlineBox(153, 143, 487, 175);

  for (int i = 0; i < letterCount; ++i) {
    drawKey(c, i, 204, static_cast<char>('A' + i));
    c.setPen(colour::black);
    // Borders 0 to 10 run through both rows, since the digits and "_" stand under the first
    // letters; the later ones end at the upper row. The last key of each row gets its right border
    // from the box drawn before.
    c.line(keyBorder(i), upperTop, keyBorder(i), i <= digitCount ? lowerBottom : bandBorder);
    if (i < digitCount) drawKey(c, i, 226, static_cast<char>('0' + i));
  }
  drawText(c, underscoreX, 226, "_", FontId::font13, colour::black, colour::white);

  constexpr int explanationY[] = {26, 47, 63, 79, 95};
  constexpr Name explanation[] = {Name::explanation1, Name::explanation2, Name::explanation3, Name::explanation4,
                                  Name::explanation5};
  for (int i = 0; i < 5; ++i)
    drawText(c, 40, explanationY[i], texts.text(explanation[i]), FontId::font13, colour::darkRed,
             colour::white);

  raisedButton(c, Rect{deleteLeft, buttonTop, deleteRight, buttonBottom}, texts.text(Name::deleteName));
  raisedButton(c, Rect{okLeft, buttonTop, okRight, buttonBottom}, texts.text(Name::ok));
  drawNameDisplay(c, name);
}

// The key under a click at (x, y), or 0 for none. A digit or "_" needs a name that
// already has a character.
char keyAt(int x, int y, bool nameEmpty) {
  if (inside(y, upperTop, bandBorder) && inside(x, keyLeft, upperRight)) {
    // Finds the last key whose left border is at or before x: x 100 passes the borders 68 and 89
    // but not 110, so i is 2 and the key is C. The bound on i keeps the pixels after the last
    // border on Z.
    int i = 0;
    while (i + 1 < letterCount && x >= keyBorder(i + 1)) ++i;
    return static_cast<char>('A' + i);
  }
  if (nameEmpty) return 0;
  if (inside(y, bandBorder, lowerBottom) && inside(x, keyLeft, lowerClickRight)) {
    // Border 10 lies at x 257, and only pixels beyond it are "_"; 257 itself still gives 9, unlike
    // the other borders, which belong to the key on their right.
    if (x > keyBorder(digitCount)) return '_';
    int i = 0;
    while (i + 1 < digitCount && x >= keyBorder(i + 1)) ++i;
    return static_cast<char>('0' + i);
  }
  return 0;
}

}  // namespace

std::string editSecurityName(AppState& s, std::string name) {
  Canvas& c = s.canvas;
  keepWindowOnScreen(s);
  s.platform.setCursor(CursorShape::hourglass);
  drawDialog(s.canvas, s.texts, name);
  // Must come after the drawing and before the first wait, because the loop restores this picture
  // after anything that is not a click.
  saveScreen(s, s.savedScreen);
  s.platform.setCursor(CursorShape::arrow);

  for (;;) {
    const WaitResult r = readClick(s, 2 * s.clickPause);
    if (r != WaitResult::click) {
      // If confirmQuit returns, the dialog goes on with the name as typed so far.
      if (r == WaitResult::close) confirmQuit(s, s.savedScreen);
      // The saved image shows the name the dialog started with.
      restoreScreen(s, s.savedScreen);
      drawNameDisplay(c, name);
      continue;
    }
    const int x = s.mouseX, y = s.mouseY;
    // The buttons lie well below the keyboard, so a click between them falls through to keyAt,
    // which finds no key there.
    if (inside(y, buttonTop - 1, buttonBottom + 1)) {
      if (x >= deleteLeft && x <= deleteRight) {
        const std::string& caption = s.text(Name::deleteName);
        pressedButton(c, Rect{deleteLeft, buttonTop, deleteRight, buttonBottom}, caption);
        name.clear();
        drawNameDisplay(c, name);
        // Raised again because the dialog stays open.
        raisedButton(c, Rect{deleteLeft, buttonTop, deleteRight, buttonBottom}, caption);
        continue;
      }
      if (x >= okLeft && x <= okRight) {
        pressedButton(c, Rect{okLeft, buttonTop, okRight, buttonBottom}, s.text(Name::ok));
        break;
      }
    }
    // Passing the current emptiness makes digits and "_" refused again after "Delete name".
    const char key = keyAt(x, y, name.empty());
    if (key == 0) continue;
    // A key beyond the limit is dropped without a message; a longer name that was handed in stays
    // uncut.
    if (characterCount(name) < maxNameLength) name += key;
    drawNameDisplay(c, name);
  }
  // The hourglass is still set on return.
  s.platform.setCursor(CursorShape::hourglass);
  s.savedScreen.reset();
  return name;
}

}  // namespace qv
