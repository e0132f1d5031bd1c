/*
 * Draws the main menu, waits for clicks and starts the analysis screen the user picks. Control
 * stays in showMainMenu: its outer loop either runs the module held in next or draws the menu, and
 * its inner loop handles clicks until a module is chosen. drawMenu ends by storing the finished
 * picture in savedScreen, which the quit question, the information text and repaint requests use
 * to bring the menu back. A change of language reloads the texts and draws the menu again.
 */
#include "main/main_menu.h"

#include "app/read_click.h"
#include "bonds/bond_screen.h"
#include "combinations/combination_screen.h"
#include "futures/future_screen.h"
#include "main/info_viewer.h"
#include "main/remembered_language.h"
#include "options/warrant_screen.h"
#include "ui/draw.h"

namespace qv {

namespace {

struct LanguageBox {
  Rect box;
  int labelX, labelY;
  const char* label;
  Language language;
};
constexpr LanguageBox languageBoxes[3] = {
    {{463, 308, 588, 328}, 467, 310, "English Language", Language::english},
    {{463, 333, 588, 353}, 467, 335, "Deutsche Sprache", Language::german},
    {{463, 358, 588, 378}, 467, 360, "Langue Française", Language::french},
};

// An unknown language falls back to the first entry, English, so the selector has a box to
// highlight in any case.
const LanguageBox& languageBox(Language language) {
  for (const LanguageBox& b : languageBoxes)
    if (b.language == language) return b;
  return languageBoxes[0];
}

enum class MenuButton { warrant, bond, future, exit };
struct ButtonRect {
  MenuButton id;
  Rect face;
  Menu caption;
};
constexpr ButtonRect menuButtons[4] = {
    {MenuButton::warrant, {20, 255, 250, 280}, Menu::warrantAnalysis},
    {MenuButton::bond, {20, 285, 250, 310}, Menu::bondAnalysis},
    {MenuButton::future, {20, 315, 250, 340}, Menu::futureAnalysis},
    {MenuButton::exit, {20, 360, 250, 385}, Menu::exit},
};

void drawMenu(AppState& s) {
  const CanvasStyleSaver saved(s.canvas);
  Canvas& c = s.canvas;
  raisedButton(c, Rect{452, 297, 600, 389}, "");
  drawLanguageSelector(s.canvas, s.language);
  raisedButton(c, Rect{20, 10, 619, 230}, "");
  c.setPenWidth(3);
  c.setPen(colour::black);
  c.setFillStyle(FillStyle::white);
  c.filledBox(28, 18, 611, 222);
  c.setPenWidth(1);
  for (const ButtonRect& b : menuButtons)
    raisedButton(c, b.face, s.text(b.caption));
  drawText(c, 100, 30, s.text(Menu::title), FontId::font20, colour::darkRed, colour::white);
  drawText(c, 100, 50, s.text(Menu::version), FontId::font13, colour::darkRed, colour::white);
  drawText(c, 100, 190, s.text(Menu::moreInformation), FontId::font13, colour::darkRed, colour::white);
  // Has to follow the last drawing step: whatever is painted after it would be lost at the next
  // restoreScreen.
  saveScreen(s, s.savedScreen);
  s.platform.setCursor(CursorShape::arrow);
}

// Runs the screen of `module`; returns where it leaves for.
Module runModule(AppState& s, Module module) {
  // The value a screen returns becomes the next module to run, so one analysis screen can lead
  // straight to another without the menu being drawn between them.
  switch (module) {
    case Module::warrant: return runWarrantScreen(s);
    case Module::future: return runFutureScreen(s);
    case Module::bond: return runBondScreen(s);
    // No menu button leads here; this case is reached only when another screen returns
    // Module::combination.
    case Module::combination: return runCombinationScreen(s);
    case Module::menu: break;
  }
  return Module::menu;
}

// Handles a click into the selector; true when the language changed.
bool chooseLanguage(AppState& s) {
  // Only the height is tested here, as the caller has already checked x. A click at y 330 falls
  // between the first two bands, so chosen keeps the current language and nothing is reloaded.
  const int y = s.mouseY;
  Language chosen = s.language;
  if (inside(y, 307, 329)) chosen = Language::english;
  if (inside(y, 331, 354)) chosen = Language::german;
  if (inside(y, 357, 379)) chosen = Language::french;
  if (chosen == s.language) return false;
  s.language = chosen;
  // The box labels are fixed strings, not catalogue texts, so the highlight can move before the
  // new language is loaded.
  drawLanguageSelector(s.canvas, s.language);
  loadLanguage(s.texts, s.language, s.versionStamp);
  rememberLanguage(s.platform, s.language);
  keepWindowOnScreen(s);
  // This picture still shows the old language; the caller's drawMenu paints over it and saves a
  // new one.
  if (s.savedScreen) s.canvas.restoreImage(0, 0, *s.savedScreen);
  return true;
}

}  // namespace

void drawLanguageSelector(Canvas& c, Language language) {
  const CanvasStyleSaver saved(c);
  c.setPenWidth(1);
  c.setFont(FontId::font13);
  for (const LanguageBox& b : languageBoxes) {
    c.setPen(colour::black);
    c.setFillStyle(FillStyle::white);
    c.filledBox(b.box);
    c.setPen(colour::darkRed);
    c.setPaper(colour::white);
    c.text(b.labelX, b.labelY, b.label);
  }
  // Painted over the plain boxes, all three of which were just redrawn, so the previous highlight
  // disappears without having to be remembered.
  const LanguageBox& on = languageBox(language);
  c.setPen(colour::black);
  c.setFillStyle(FillStyle::solid);
  c.filledBox(on.box);
  c.setPen(colour::yellow);
  c.setPaper(colour::black);
  c.text(on.labelX, on.labelY, on.label);
}

void showMainMenu(AppState& s) {
  Module next = Module::menu;
  // This loop has no exit of its own: the program ends through the ProgramEnd exception, which
  // runProgram catches.
  for (;;) {
    keepWindowOnScreen(s);
    s.platform.setCursor(CursorShape::hourglass);
    if (next != Module::menu) {
      next = runModule(s, next);
      continue;
    }
    drawBackdrop(s.canvas, colour::lightGrey);
    drawMenu(s);
    bool leave = false;
    while (!leave) {
      const WaitResult r = readClick(s);
      if (r == WaitResult::close) {
        confirmQuit(s, s.savedScreen);
        // Reached only when confirmQuit returns, so the menu is put back and the loop goes on.
        restoreScreen(s, s.savedScreen);
        continue;
      }
      if (r == WaitResult::repaint) {
        restoreScreen(s, s.savedScreen);
        continue;
      }
      const int x = s.mouseX, y = s.mouseY;
      if (inside(y, 10, 230) && inside(x, 20, 620)) {
        s.platform.setCursor(CursorShape::hourglass);
        showInfoText(s);
        restoreScreen(s, s.savedScreen);
        s.platform.setCursor(CursorShape::arrow);
        continue;
      }
      if (inside(x, 20, 250)) {
        for (const ButtonRect& b : menuButtons) {
          // The strict test leaves the border pixels out, so a click on a button's edge does
          // nothing.
          if (!b.face.containsStrict(x, y)) continue;
          const std::string& caption = s.text(b.caption);
          pressedButton(s.canvas, b.face, caption);
          if (b.id == MenuButton::exit) {
            confirmQuit(s, s.savedScreen);
            // If the program goes on after the question, the button must not stay pressed.
            raisedButton(s.canvas, b.face, caption);
            break;
          }
          s.platform.setCursor(CursorShape::hourglass);
          // Drops the menu's picture before the module starts; drawMenu saves a fresh one when the
          // menu comes back.
          s.savedScreen.reset();
          // Exit was dealt with above, so the last alternative can only be the future button.
          next = b.id == MenuButton::warrant ? Module::warrant : b.id == MenuButton::bond ? Module::bond : Module::future;
          leave = true;
          break;
        }
      }
      if (!leave && inside(x, 462, 589) && chooseLanguage(s)) drawMenu(s);
    }
  }
}

}  // namespace qv
