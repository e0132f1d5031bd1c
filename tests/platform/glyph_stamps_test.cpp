// The canvas measures and draws a text from the stamps of its characters; this checks it
// against Qt's own layout (QFontMetrics, QPainter::drawText) in all four fonts: every pair
// of characters the stamps stand for, and random texts in the characters of the three
// languages, with and without a clip, near the edges of the raster, and with characters
// the stamps leave to Qt.
#include "platform/canvas.h"
#include "platform/glyph_stamps.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QString>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace qv {
namespace {

constexpr FontId allFonts[] = {FontId::font20, FontId::font13, FontId::font11, FontId::font10};

std::string utf8Of(char32_t c) { return QString::fromUcs4(&c, 1).toStdString(); }

// Every character the stamps stand for.
std::vector<std::string> keptCharacters() {
  std::vector<std::string> out;
  for (char32_t c = 0x20; c <= 0x7E; ++c) out.push_back(utf8Of(c));
  for (char32_t c = 0xA0; c <= 0xFF; ++c) {
    if (c != 0xAD) out.push_back(utf8Of(c));
  }
  for (char32_t c : {0x2026, 0x20AC, 0x2013, 0x2019}) out.push_back(utf8Of(c));
  return out;
}

// Texts Qt lays out itself: outside the kept set, or not well-formed UTF-8.
const std::vector<std::string> otherTexts = {
    "\xC2\xAD",          // soft hyphen
    "\xCE\xA9",          // Greek capital omega
    "\xE6\x97\xA5",      // a CJK ideograph (another font's glyph)
    "e\xCC\x81",         // e with a combining acute accent
    "\xF0\x9F\x98\x80",  // a character beyond the BMP
    "\xC3",              // a lead byte alone
    "\xC0\xAF",          // an overlong slash
    "\xED\xA0\x80",      // an encoded surrogate
    "\t",
};

// What the canvas drew a text as before it had stamps: the cell filled with the paper, then
// Qt's drawText of the whole text in the pen colour, both cut to the clip; nothing when no
// part of the cell shows through the clip.
void drawWithQt(QImage& image, const QFont& font, int x, int y, const std::string& utf8, const QRect& clip) {
  const QString s = QString::fromStdString(utf8);
  const QFontMetrics fm(font);
  const QRect cell(x, y, fm.horizontalAdvance(s), fm.height());
  if (cell.isEmpty() || !cell.intersects(clip)) return;
  QPainter p(&image);
  p.setClipRect(clip);
  p.fillRect(cell, QColor::fromRgb(0xFFFFF000u));
  p.setRenderHint(QPainter::TextAntialiasing, false);
  p.setFont(font);
  p.setPen(QColor::fromRgb(0xFF0000F0u));
  p.drawText(QPoint(x, y + fm.ascent()), s);
}

class GlyphStampsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(canvas.loadFonts(QUORVANE_FONT_DIR));
    canvas.setPen(colour::blue);
    canvas.setPaper(colour::yellow);
  }

  // The canvas image drawn so far beside the same texts drawn through Qt.
  void expectSameImage(const QImage& expected, const std::string& what) { expectSame(canvas, expected, what); }

  static void expectSame(const Canvas& c, const QImage& expected, const std::string& what) {
    const QImage& got = c.image();
    ASSERT_EQ(got.size(), expected.size());
    if (got == expected) return;
    for (int y = 0; y < got.height(); ++y) {
      for (int x = 0; x < got.width(); ++x) {
        ASSERT_EQ(got.pixel(x, y), expected.pixel(x, y)) << what << " at " << x << "," << y;
      }
    }
  }

  Canvas canvas;
};

// Every pair of kept characters: its width is Qt's, and its pixels are drawText's, pairs
// laid out in a grid, a screen at a time.
TEST_F(GlyphStampsTest, EveryPairMeasuresAndDrawsAsQtDoes) {
  const std::vector<std::string> chars = keptCharacters();
  for (FontId f : allFonts) {
    canvas.setFont(f);
    const QFont& font = *canvas.qtFont(f);
    const QFontMetrics fm(font);
    const int step = 3 * font.pixelSize();
    const int rows = (Canvas::fullHeight - 4) / (fm.height() + 2);
    const QRect all(0, 0, Canvas::width, Canvas::fullHeight);
    QImage expected = canvas.image().copy();
    int slot = 0;
    for (const std::string& a : chars) {
      for (const std::string& b : chars) {
        const std::string pair = a + b;
        ASSERT_EQ(canvas.textWidth(pair), fm.horizontalAdvance(QString::fromStdString(pair)))
            << "font " << int(f) << " '" << pair << "'";
        const int x = 2 + (slot / rows) * step;
        const int y = 2 + (slot % rows) * (fm.height() + 2);
        canvas.text(x, y, pair);
        drawWithQt(expected, font, x, y, pair, all);
        if (++slot == rows * ((Canvas::width - 4) / step)) {
          expectSameImage(expected, "font " + std::to_string(int(f)) + " pairs up to '" + pair + "'");
          if (HasFatalFailure()) return;
          slot = 0;
        }
      }
    }
    expectSameImage(expected, "font " + std::to_string(int(f)) + " last pairs");
    if (HasFatalFailure()) return;
  }
}

// Random texts of up to 24 characters, most of them letters of the three languages and
// figures, some with a character left to Qt; drawn anywhere, some of them beyond the edges
// of the raster, under a random clip or none.
TEST_F(GlyphStampsTest, RandomTextsMeasureAndDrawAsQtDoes) {
  const std::vector<std::string> chars = keptCharacters();
  // Umlauts and sharp s, French accents and cedilla, the acute of "Today´s", figures.
  const std::vector<std::string> common = {
      "\xC3\xA4", "\xC3\xB6", "\xC3\xBC", "\xC3\x84", "\xC3\x96", "\xC3\x9C", "\xC3\x9F", "\xC3\xA9",
      "\xC3\xA8", "\xC3\xAA", "\xC3\xA0", "\xC3\xA7", "\xC3\xB4", "\xC3\x89", "\xC2\xB4", "0",
      "1",        "5",        "9",        ".",        "-",        " ",        "%"};
  std::mt19937 rng(20261218);
  const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  int viaQt = 0;  // texts with a character left to Qt
  for (FontId f : allFonts) {
    canvas.setFont(f);
    const QFont& font = *canvas.qtFont(f);
    const QFontMetrics fm(font);
    for (int n = 0; n < 1500; ++n) {
      std::string text;
      bool other = false;
      const int length = 1 + pick(24);
      for (int i = 0; i < length; ++i) {
        const int kind = pick(200);
        if (kind < 100) {
          text += common[static_cast<std::size_t>(pick(static_cast<int>(common.size())))];
        } else if (kind < 199) {
          text += chars[static_cast<std::size_t>(pick(static_cast<int>(chars.size())))];
        } else {
          text += otherTexts[static_cast<std::size_t>(pick(static_cast<int>(otherTexts.size())))];
          other = true;
        }
      }
      ASSERT_EQ(canvas.textWidth(text), fm.horizontalAdvance(QString::fromStdString(text)))
          << "font " << int(f) << " '" << text << "'";
      viaQt += other ? 1 : 0;

      QRect clip(0, 0, Canvas::width, Canvas::fullHeight);
      if (pick(3) == 0) {
        const int l = pick(Canvas::width), t = pick(Canvas::fullHeight);
        clip = QRect(QPoint(l, t), QPoint(l + pick(200), t + pick(60))) & clip;
        canvas.clip(Rect{clip.left(), clip.top(), clip.right(), clip.bottom()});
      } else {
        canvas.clipOff();
      }
      const int x = pick(Canvas::width + 80) - 60, y = pick(Canvas::fullHeight + 40) - 25;
      QImage expected = canvas.image().copy();
      canvas.text(x, y, text);
      drawWithQt(expected, font, x, y, text, clip);
      expectSameImage(expected, "font " + std::to_string(int(f)) + " '" + text + "' at " + std::to_string(x) +
                                    "," + std::to_string(y));
      if (HasFatalFailure()) return;
    }
  }
  EXPECT_GT(viaQt, 20) << "too few texts went through Qt's layout";
}

// The characters left to Qt, alone and between kept ones.
TEST_F(GlyphStampsTest, TextsLeftToQtMeasureAndDrawAsQtDoes) {
  for (FontId f : allFonts) {
    Canvas c;
    ASSERT_TRUE(c.loadFonts(QUORVANE_FONT_DIR));
    c.setPen(colour::blue);
    c.setPaper(colour::yellow);
    c.setFont(f);
    const QFont& font = *c.qtFont(f);
    QImage expected = c.image().copy();
    int y = 2;
    for (const std::string& other : otherTexts) {
      for (const std::string& text : {other, "Pr\xC3\xA4mie " + other + " 0.78"}) {
        ASSERT_EQ(c.textWidth(text), QFontMetrics(font).horizontalAdvance(QString::fromStdString(text)))
            << "font " << int(f) << " '" << text << "'";
        const int x = 5 + (y / 400) * 300;  // a second column below the screen's foot
        c.text(x, y % 400, text);
        drawWithQt(expected, font, x, y % 400, text, QRect(0, 0, Canvas::width, Canvas::fullHeight));
        y += 24;
      }
    }
    expectSame(c, expected, "font " + std::to_string(int(f)));
    if (HasFatalFailure()) return;
  }
}

// A character the font has no glyph for is drawn by Qt from another font, so it gets no
// stamp. The program's fonts have every kept character; this takes a font of the system
// that lacks one of them (a symbol or mathematics font).
TEST(GlyphStampsFallback, ACharacterWithoutAGlyphInTheFontIsLeftToQt) {
  for (const QString& family : QFontDatabase::families()) {
    QFont font(family);  // set up as the canvas sets up its fonts: whole-pixel advances
    font.setPixelSize(14);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferFullHinting);
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid() || !raw.supportsCharacter(QChar(u'.'))) continue;
    for (const std::string& c : keptCharacters()) {
      const QString q = QString::fromStdString(c);
      if (raw.supportsCharacter(q.front())) continue;
      GlyphStamps stamps(font);
      EXPECT_EQ(stamps.width(c), -1) << family.toStdString() << " '" << c << "'";
      EXPECT_EQ(stamps.width("." + c), -1) << family.toStdString() << " '" << c << "'";
      return;
    }
  }
  GTEST_SKIP() << "every installed font has every kept character";
}

}  // namespace
}  // namespace qv
