// The security name dialog on the scripted platform: its layout to the pixel, the keys
// under every border, the name rules, "Delete name", OK, repaint and the quit question,
// and its texts in all three languages inside their panels.
#include "app/name_dialog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/scripted_app.h"

namespace qv {
namespace {

constexpr Point okButton{555, 372};
constexpr Point deleteButton{85, 372};

// Points on the keyboard: the middle of letter key i, of digit key i, and of "_".
Point letter(char c) { return {57 + 21 * (c - 'A'), 211}; }
Point digit(char c) { return {57 + 21 * (c - '0'), 233}; }
constexpr Point underscore{266, 233};

class NameDialogTest : public ::testing::Test {
 protected:
  // A fresh platform and program state after start-up.
  void start() {
    s.reset();
    platform = std::make_unique<ScriptedPlatform>();
    s = test::startedApp(*platform);
  }

  void click(Point at, int buttons = button::left) { test::queueClick(*platform, at, buttons); }

  // Runs the dialog over the queued events: the name returned by OK, or nullopt when the
  // dialog was still waiting once the events ran out.
  std::optional<std::string> run(const std::string& name) {
    try {
      return editSecurityName(*s, name);
    } catch (const ScriptEnd&) {
      return std::nullopt;
    }
  }

  // The name as the display shows it ("" when no text is there).
  std::string displayed() const { return test::textCornerAt(s->canvas, 270, 151).value_or(""); }

  std::optional<VisibleText> visible(const std::string& text) const {
    for (const VisibleText& t : s->canvas.visibleTexts())
      if (t.text == text) return t;
    return std::nullopt;
  }

  Rgb pixel(int x, int y) const { return s->canvas.pixel(x, y); }

  std::unique_ptr<ScriptedPlatform> platform;
  std::unique_ptr<AppState> s;
};

TEST_F(NameDialogTest, DrawsItsLayoutToThePixel) {
  start();
  EXPECT_EQ(run("AB"), std::nullopt);
  EXPECT_EQ(platform->cursor(), CursorShape::arrow);
  ASSERT_TRUE(s->savedScreen.has_value());

  struct Pixel {
    int x, y;
    Rgb colour;
    const char* what;
  };
  const Pixel pixels[] = {
      {0, 0, colour::black, "backdrop outline"},
      {10, 10, colour::black, "panel border"},
      {13, 130, colour::lightGrey, "panel face"},
      {19, 19, colour::black, "explanation box, pen width 3"},
      {21, 21, colour::black, "explanation box, pen width 3"},
      {22, 22, colour::white, "explanation box inside"},
      {47, 200, colour::black, "upper band corner"},
      {594, 222, colour::black, "upper band corner"},
      {278, 244, colour::black, "lower band corner"},
      {150, 140, colour::black, "name field"},
      {151, 141, colour::white, "name field inside"},
      {153, 143, colour::black, "inner outline of the name field"},
      {487, 175, colour::black, "inner outline of the name field"},
      {154, 144, colour::white, "between the outline and the display"},
      {240, 148, colour::black, "name display"},
      {400, 169, colour::black, "name display"},
      {245, 165, colour::black, "name display"},
      {401, 160, colour::white, "name display ends"},
      // Key borders: columns 0 to 10 through both bands, 11 to 25 through the upper one.
      {68, 243, colour::black, "border of key 1 through the lower band"},
      {257, 243, colour::black, "border of key 10 through the lower band"},
      {257, 212, colour::black, "border of key 10 in the upper band"},
      {299, 212, colour::black, "border of key 12 in the upper band"},
      {299, 230, colour::lightGrey, "no border below the upper band from key 11 on"},
      {572, 212, colour::black, "border of key 25"},
      {69, 243, colour::white, "borders are one pixel"},
      {20, 360, colour::black, "delete button"},
      {490, 360, colour::black, "OK button"},
      {23, 364, colour::lightGrey, "delete button face"},
  };
  for (const Pixel& p : pixels) EXPECT_EQ(pixel(p.x, p.y), p.colour) << p.x << "," << p.y << " " << p.what;

  struct Text {
    int x, y;
    const char* text;
  };
  const Text texts[] = {
      {54, 204, "A"},  {75, 204, "B"},  {579, 204, "Z"}, {54, 226, "0"},
      {243, 226, "9"}, {263, 226, "_"}, {270, 151, "AB"},
      {40, 26, "Please name the security:"},
      {40, 63, "or a _ . If necessary use an abbreviation. "},
  };
  for (const Text& t : texts) {
    bool found = false;
    for (const VisibleText& v : s->canvas.visibleTexts()) found = found || (v.x == t.x && v.y == t.y && v.text == t.text);
    EXPECT_TRUE(found) << "\"" << t.text << "\" at " << t.x << "," << t.y;
  }
  bool yellow = false;
  for (int x = 270; x < 300; ++x)
    for (int y = 151; y < 167; ++y) yellow = yellow || pixel(x, y) == colour::yellow;
  EXPECT_TRUE(yellow) << "the name is drawn yellow on black";

  // Button captions are centred: y = 360 + 25 x 0.5 - 7 = 365.
  for (const char* caption : {"Delete name", "OK"}) {
    const auto t = visible(caption);
    ASSERT_TRUE(t.has_value()) << caption;
    EXPECT_EQ(t->y, 365) << caption;
  }
}

// Each row: the name handed in, the clicks, the name OK returns.
TEST_F(NameDialogTest, KeysAppendWithinTheNameRules) {
  struct Case {
    std::string in;
    std::vector<Point> clicks;
    std::string out;
    const char* why;
  };
  const Case cases[] = {
      {"", {digit('0'), underscore, digit('9')}, "", "an empty name refuses digits and \"_\""},
      {"", {digit('5'), letter('Q'), digit('5'), underscore}, "Q5_", "after a letter they are accepted"},
      {"", {{48, 211}, {67, 211}, {68, 211}, {88, 211}, {89, 211}}, "AABBC", "letter key borders"},
      {"", {{571, 211}, {572, 211}, {593, 211}}, "YZZ", "the last letter key"},
      {"", {{47, 211}, {594, 211}, {100, 200}, {100, 222}}, "", "outside the upper band"},
      {"A", {{48, 233}, {67, 233}, {68, 233}, {235, 233}, {236, 233}, {257, 233}}, "A001899",
       "digit key borders"},
      {"A", {{258, 233}, {274, 233}}, "A__", "\"_\" from x 258"},
      {"A", {{275, 233}, {47, 233}, {100, 244}, {300, 233}}, "A", "outside the lower band"},
      {"A", {{300, 300}, {200, 372}, {19, 372}, {621, 372}, {85, 359}, {85, 386}}, "A",
       "between and outside the buttons"},
      {"ABCDEFG", {letter('H'), letter('I'), digit('1')}, "ABCDEFGH", "eight characters at most"},
      {"1X", {underscore}, "1X_", "a name handed in is kept, and appended to"},
      {"abcdefghij", {letter('A')}, "abcdefghij", "a long name handed in takes nothing more"},
      {"ABC", {deleteButton, digit('1'), letter('K')}, "K", "Delete name empties the whole name"},
      {"ABC", {{20, 372}}, "", "the delete button's left edge"},
      {"ABC", {{150, 372}}, "", "the delete button's right edge"},
  };
  for (const Case& c : cases) {
    start();
    for (const Point at : c.clicks) click(at);
    click(okButton);
    EXPECT_EQ(run(c.in), c.out) << c.why;
    EXPECT_EQ(displayed(), c.out) << c.why;
  }

  // Every button acts alike; OK's edges are inside.
  const std::pair<int, Point> presses[] = {{button::right, {490, 372}}, {button::middle, {620, 360}},
                                           {button::left | button::right, {555, 385}}};
  for (const auto& [buttons, ok] : presses) {
    start();
    click(letter('M'), buttons);
    click(ok, buttons);
    EXPECT_EQ(run(""), "M") << "buttons " << buttons;
  }
}

TEST_F(NameDialogTest, OkLeavesItsButtonPressedAndReleasesTheImage) {
  start();
  click(okButton);
  EXPECT_EQ(run(""), "") << "OK with an empty name returns it";
  EXPECT_FALSE(s->savedScreen.has_value());
  EXPECT_EQ(platform->cursor(), CursorShape::hourglass);
  EXPECT_EQ(pixel(493, 364), colour::red);
  const auto caption = visible("OK");
  ASSERT_TRUE(caption.has_value());
  bool white = false;
  for (int x = caption->x; x < caption->x + 20; ++x)
    for (int y = 365; y < 381; ++y) white = white || pixel(x, y) == colour::white;
  EXPECT_TRUE(white) << "pressed caption in white";

  // Delete is drawn raised again after its work.
  start();
  click(deleteButton);
  EXPECT_EQ(run("AB"), std::nullopt);
  EXPECT_EQ(pixel(23, 364), colour::lightGrey);
  EXPECT_EQ(displayed(), "");
}

TEST_F(NameDialogTest, RepaintAndCloseShowTheCurrentName) {
  start();
  click(letter('C'));
  platform->queueEvent({EventKind::repaint});
  EXPECT_EQ(run("AB"), std::nullopt);
  EXPECT_EQ(displayed(), "ABC") << "not the name the dialog started with";
  EXPECT_TRUE(platform->inputEnabled());

  start();
  click(letter('C'));
  platform->queueEvent({EventKind::close});
  platform->queueAnswer(2);  // "no": the dialog goes on
  click(letter('D'));
  click(okButton);
  EXPECT_EQ(run("AB"), "ABCD");
  ASSERT_EQ(platform->alerts().size(), 1u);
  EXPECT_EQ(platform->alerts()[0].message, "Quit program ?");
  EXPECT_EQ(displayed(), "ABCD");

  start();
  platform->queueEvent({EventKind::close});
  platform->queueAnswer(1);
  EXPECT_THROW(editSecurityName(*s, "AB"), ProgramEnd);
  EXPECT_FALSE(platform->windowOpen());
}

// The explanation lines stay inside their white box and the captions inside their
// buttons in every language. With QV_SNAPSHOT_DIR set, each language's dialog is written
// there as dlg-name-<language>.png.
TEST_F(NameDialogTest, TextsFitTheirPanelsInEveryLanguage) {
  const char* names[] = {"", "en", "de", "fr"};
  for (int language = 1; language <= 3; ++language) {
    start();
    s->language = static_cast<Language>(language);
    loadLanguage(s->texts, static_cast<Language>(language), s->versionStamp);
    EXPECT_EQ(run("WWWWWWWW"), std::nullopt);
    Canvas& c = s->canvas;
    c.setFont(FontId::font13);
    for (int i = 1; i <= 5; ++i) {
      const std::string& line = s->text(TextTable::name, i);
      EXPECT_LT(40 + c.textWidth(line), 618) << names[language] << " line " << i << ": " << line;
    }
    for (const int index : {6, 7})
      EXPECT_LT(c.textWidth(s->text(TextTable::name, index)), 150 - 20 - 6) << names[language];
    EXPECT_LT(270 + c.textWidth("WWWWWWWW"), 400) << "the widest name fits the display";
    if (const char* dir = std::getenv("QV_SNAPSHOT_DIR"))
      c.image().copy(0, 0, Canvas::width, 400)
          .save(QString("%1/dlg-name-%2.png").arg(dir, names[language]), "PNG");
  }
}

}  // namespace
}  // namespace qv
