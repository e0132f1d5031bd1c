// The software raster every screen draws into: 638 x 420 pixels (the visible drawing
// area is 638 x 400, or 638 x 420 on the combination screen). It owns the program's
// exact drawing rules and remembers which texts are visible, so a test sees what the
// user sees.
#pragma once

#include <QImage>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/rect.h"

class QFont;

namespace qv {

class GlyphStamps;

// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;

namespace colour {
inline constexpr Rgb black = 0x000000;
inline constexpr Rgb darkRed = 0x820000;
inline constexpr Rgb darkGreen = 0x038000;
inline constexpr Rgb lightGrey = 0xBEBEBE;
inline constexpr Rgb grey = 0x828282;
inline constexpr Rgb red = 0xF50000;
inline constexpr Rgb yellow = 0xFFF000;
inline constexpr Rgb blue = 0x0000F0;
inline constexpr Rgb white = 0xFFFFFF;
}  // namespace colour

enum class FontId : std::uint8_t { font20, font13, font11, font10 };

// Fill styles: solid in the pen colour, checkerboard of pen and paper, solid white.
enum class FillStyle : std::uint8_t { solid = 0, checker = 4, white = 37 };

struct VisibleText {
  int x = 0;
  int y = 0;
  std::string text;  // UTF-8, as drawn
  FontId font = FontId::font13;  // the font it was drawn in
};

// A copy of a rectangle of the drawing area with the texts visible in it. The screens
// draw in a handful of colours, so the pixels are kept as a byte each, an index into the
// image's colour table (Format_Indexed8): a quarter of the memory of a full copy, every
// pixel exact. A rectangle of more than 256 colours keeps its pixels whole (Format_RGB32).
struct SavedImage {
  int x = 0;
  int y = 0;
  QImage pixels;
  std::vector<VisibleText> texts;  // positions relative to (x, y)
};

class Canvas {
 public:
  static constexpr int width = 638;
  static constexpr int fullHeight = 420;

  Canvas();
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Loads the four fonts from fontDir; false when a font file is missing.
  bool loadFonts(const std::string& fontDir);

  void setPen(Rgb c) { pen_ = c; }
  void setPaper(Rgb c) { paper_ = c; }
  void setPenWidth(int w) { penWidth_ = w; }
  void setFillStyle(FillStyle s) { fill_ = s; }
  void setFont(FontId f) { font_ = f; }
  Rgb pen() const { return pen_; }
  Rgb paper() const { return paper_; }
  FontId font() const { return font_; }
  FillStyle fillStyle() const { return fill_; }
  int penWidth() const { return penWidth_; }

  // Opaque text: the cell (text width x font height) is filled with the paper colour,
  // the glyphs drawn in the pen colour, its top-left corner at (x, y). Empty text draws
  // nothing.
  void text(int x, int y, std::string_view utf8);
  int textWidth(std::string_view utf8) const;
  int textHeight() const;
  // The Qt font a canvas font draws with; null before loadFonts.
  const QFont* qtFont(FontId f) const;

  // Rectangles include both corners. A filled box fills its inside with the fill style
  // and outlines it with the pen.
  void outlineBox(int x1, int y1, int x2, int y2);
  void filledBox(int x1, int y1, int x2, int y2);
  void outlineBox(const Rect& r) { outlineBox(r.left, r.top, r.right, r.bottom); }
  void filledBox(const Rect& r) { filledBox(r.left, r.top, r.right, r.bottom); }
  // A line leaves out its end point.
  void line(int x1, int y1, int x2, int y2);

  // Restricts drawing to the pixels of r, both edges of each side included, until
  // clipOff; an empty r (right < left or bottom < top) lets nothing be drawn.
  void clip(const Rect& r);
  void clipOff();
  // The rectangle drawing is restricted to, as clip was given it; nullopt when off.
  std::optional<Rect> clipRect() const;

  SavedImage saveImage(int x1, int y1, int x2, int y2) const;
  void restoreImage(int x, int y, const SavedImage& image);

  Rgb pixel(int x, int y) const;
  const QImage& image() const { return image_; }
  // The texts visible now, in drawing order.
  const std::vector<VisibleText>& visibleTexts() const { return texts_; }

 private:
  void forgetTextAt(int x, int y);
  void forgetTextsCoveredBy(int x1, int y1, int x2, int y2);

  // Filling, the pen-width dot and forgetting texts work in 64-bit coordinates, so that
  // a pen-width offset or a width added to a coordinate near the int limits cannot
  // overflow. Rectangles are inclusive and clipped.
  void fillSpan(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, Rgb c);
  void fillChecker(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
  void stampAt(std::int64_t x, std::int64_t y, Rgb c);
  void forgetTextsIn(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
  // Narrows an inclusive rectangle to the clip rectangle when clipping is on; false when
  // nothing is left. Works on logical coordinates, beyond the raster too.
  bool narrowToClip(std::int64_t& x1, std::int64_t& y1, std::int64_t& x2, std::int64_t& y2) const;
  int clampedPenWidth() const;
  // The stamps of the current font, null before loadFonts. Measuring a text may draw the
  // stamps of characters met for the first time, so const members use them too.
  GlyphStamps* currentStamps() const;

  QImage image_;
  Rgb pen_ = colour::black;
  Rgb paper_ = colour::white;
  int penWidth_ = 1;
  FillStyle fill_ = FillStyle::solid;
  FontId font_ = FontId::font13;
  bool clipping_ = false;
  // The pixels drawing may touch: the clip rectangle cut to the raster (empty when
  // clipX2_ < clipX1_ or clipY2_ < clipY1_).
  int clipX1_ = 0, clipY1_ = 0, clipX2_ = width - 1, clipY2_ = fullHeight - 1;
  // The clip rectangle as asked for, inclusive, before cutting to the raster.
  int clipLeft_ = 0, clipTop_ = 0, clipRight_ = width - 1, clipBottom_ = fullHeight - 1;
  std::array<std::unique_ptr<GlyphStamps>, 4> fonts_;
  std::vector<VisibleText> texts_;
};

// Puts back the pen, paper, font, fill style, pen width and clip rectangle the canvas
// had when it was made, at the end of its scope: a drawing function that sets its own
// style holds one, so that its callers go on in the style they set and depend on nothing
// it leaves.
class CanvasStyleSaver {
 public:
  explicit CanvasStyleSaver(Canvas& c);
  ~CanvasStyleSaver();
  CanvasStyleSaver(const CanvasStyleSaver&) = delete;
  CanvasStyleSaver& operator=(const CanvasStyleSaver&) = delete;

 private:
  Canvas& canvas_;
  Rgb pen_;
  Rgb paper_;
  FontId font_;
  FillStyle fill_;
  int penWidth_;
  std::optional<Rect> clip_;
};

}  // namespace qv
