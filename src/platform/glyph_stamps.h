// The advances and pixels of single characters of one canvas font, so that a text made of
// them is measured and drawn without shaping it.
//
// The canvas fonts draw hard pixels (no antialiasing), at whole-pixel advances, with no
// kerning, and Liberation Sans has no ligature or contextual form among the characters
// kept here. So a text's width is the sum of its characters' advances, and its pixels are
// the union of its characters' pixels, each character drawn alone at its pen position.
// tests/platform/glyph_stamps_test.cpp checks both against QFontMetrics and
// QPainter::drawText over every pair of characters and many random texts in each font.
// A character that breaks a premise when its stamp is made (no glyph of its own in the
// font, a grey pixel, a fractional advance, ink reaching the edge of its window) is not
// kept, and a text holding it, or any character outside the kept set, goes through Qt's
// text layout as before.
#pragma once

#include <QFont>

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace qv {

class GlyphStamps {
 public:
  explicit GlyphStamps(const QFont& font);

  const QFont& font() const { return font_; }
  // The font's metrics, asked of Qt on first use: the first question loads the font, which
  // start-up leaves until the font is needed.
  int height() {
    if (height_ < 0) measureFont();
    return height_;
  }
  int ascent() {
    if (height_ < 0) measureFont();
    return ascent_;
  }

  // The width of the UTF-8 text, or -1 when it holds a character the stamps do not stand
  // for. Draws the stamps of characters met for the first time.
  int width(std::string_view utf8);

  // Calls run(dy, dx1, dx2) for each row of pen pixels dx1..dx2 (inclusive) of the text,
  // relative to the top-left corner of its cell. Only for a text whose width() was not -1.
  template <class Run>
  void forEachRun(std::string_view utf8, Run&& run) const;

 private:
  struct StampRun {
    std::int16_t dy, dx1, dx2;
  };
  struct Stamp {
    std::int16_t advance = unknown;  // pixels; unknown or unusable before it is drawn
    std::uint32_t first = 0;         // its runs in runs_
    std::uint32_t count = 0;
  };
  static constexpr std::int16_t unknown = -1;
  static constexpr std::int16_t unusable = -2;

  // The stamp slot of a code point, or -1 when the stamps do not stand for it.
  static int slotOf(char32_t c);
  static char32_t codePointOf(int slot);
  // Decodes the next code point of well-formed UTF-8 at s[i], advancing i; a byte
  // sequence that is not well formed gives a code point no slot stands for.
  static char32_t next(std::string_view s, std::size_t& i);
  void drawStamps(const std::vector<int>& newSlots);
  void measureFont();

  QFont font_;
  int height_ = -1;  // not yet measured
  int ascent_ = 0;
  // Printable Latin-1 (the slot is the code point) and a few punctuation marks after it.
  std::array<Stamp, 256 + 4> stamps_{};
  std::vector<StampRun> runs_;
};

template <class Run>
void GlyphStamps::forEachRun(std::string_view utf8, Run&& run) const {
  int pen = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const Stamp& s = stamps_[static_cast<std::size_t>(slotOf(next(utf8, i)))];
    for (std::uint32_t k = s.first; k < s.first + s.count; ++k) {
      const StampRun& r = runs_[k];
      run(int{r.dy}, pen + r.dx1, pen + r.dx2);
    }
    pen += s.advance;
  }
}

}  // namespace qv
