// The software raster: the program's drawing rules on a 638 x 420 QImage, and the list
// of texts visible on it.
#include "platform/canvas.h"

#include "platform/glyph_stamps.h"

#include <QColor>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <map>

namespace qv {

namespace {

using i64 = std::int64_t;

// Pen widths beyond this are drawn as this; the program uses 1, 2, 3 and 5.
constexpr int maxPenWidth = 16;

constexpr QRgb opaque(Rgb c) { return 0xFF000000u | (c & 0xFFFFFFu); }

// The family name of a font file, registering it with Qt once per process (again if a
// new application dropped it). Empty when the file is missing or not a font.
QString familyOf(const QString& path) {
  static std::map<QString, int> known;
  if (auto it = known.find(path); it != known.end()) {
    const QStringList families = QFontDatabase::applicationFontFamilies(it->second);
    if (!families.isEmpty()) return families.front();
    known.erase(it);
  }
  if (!QFile::exists(path)) return {};
  const int id = QFontDatabase::addApplicationFont(path);
  if (id < 0) return {};
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  if (families.isEmpty()) return {};
  known.emplace(path, id);
  return families.front();
}

std::unique_ptr<GlyphStamps> makeFont(const QString& family, int pixelSize, bool bold, int stretch = 100) {
  QFont f(family);
  f.setPixelSize(pixelSize);
  f.setStretch(stretch);
  f.setWeight(bold ? QFont::Bold : QFont::Normal);
  f.setItalic(false);
  // Hard pixels in the pen colour only, and a text's width the plain sum of its
  // characters' advances, which the number layouts and the glyph stamps count on.
  f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
  f.setKerning(false);
  f.setHintingPreference(QFont::PreferFullHinting);
  return std::make_unique<GlyphStamps>(f);
}

QString toQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The colours of an indexed copy, each with its index, in an open-addressed table twice
// the size of the most a byte can index, so a lookup never runs long.
class ColourIndex {
 public:
  // The colour's index, entered as the next one when new; -1 when 256 are taken already.
  int indexOf(QRgb c) {
    std::size_t slot = (c * 0x9E3779B1u) >> 23;  // 9 bits
    while (used_[slot]) {
      if (keys_[slot] == c) return indexes_[slot];
      slot = (slot + 1) % tableSize;
    }
    if (colours_.size() == 256) return -1;
    used_[slot] = true;
    keys_[slot] = c;
    indexes_[slot] = static_cast<uchar>(colours_.size());
    colours_.push_back(c);
    return indexes_[slot];
  }
  const QList<QRgb>& colours() const { return colours_; }

 private:
  static constexpr std::size_t tableSize = 512;
  std::array<bool, tableSize> used_{};
  std::array<QRgb, tableSize> keys_{};
  std::array<uchar, tableSize> indexes_{};
  QList<QRgb> colours_;
};

// The w x h pixels from (left, top) as indexes into their colours; a null image when they
// hold more than 256. Most of a screen is plain areas and the checkerboard, where pixels
// repeat those four, or two, to their left: they take those pixels' indexes without a
// lookup, four at a time where they can.
QImage indexedCopy(const QImage& from, int left, int top, int w, int h) {
  QImage to(w, h, QImage::Format_Indexed8);
  if (to.isNull()) return to;
  ColourIndex index;
  for (int y = 0; y < h; ++y) {
    const QRgb* src = reinterpret_cast<const QRgb*>(from.constScanLine(top + y)) + left;
    uchar* dst = to.scanLine(y);
    for (int x = 0; x < w;) {
      if (x >= 4 && x + 4 <= w && std::memcmp(src + x, src + x - 4, 4 * sizeof(QRgb)) == 0) {
        std::memcpy(dst + x, dst + x - 4, 4);
        x += 4;
        continue;
      }
      if (x >= 2 && src[x] == src[x - 2]) {
        dst[x] = dst[x - 2];
      } else {
        const int i = index.indexOf(src[x]);
        if (i < 0) return {};
        dst[x] = static_cast<uchar>(i);
      }
      ++x;
    }
  }
  to.setColorTable(index.colours());
  return to;
}

}  // namespace

Canvas::Canvas() : image_(width, fullHeight, QImage::Format_RGB32) {
  image_.fill(opaque(colour::white));
}

Canvas::~Canvas() = default;

bool Canvas::loadFonts(const std::string& fontDir) {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return false;
  const QString dir = QString::fromStdString(fontDir);
  const QString bold = familyOf(dir + "/LiberationSans-Bold.ttf");
  const QString regular = familyOf(dir + "/LiberationSans-Regular.ttf");
  if (bold.isEmpty() || regular.isEmpty()) return false;
  fonts_[static_cast<int>(FontId::font20)] = makeFont(bold, 20, true);
  fonts_[static_cast<int>(FontId::font13)] = makeFont(regular, 14, false);  // bold runs out of the selector boxes
  fonts_[static_cast<int>(FontId::font11)] = makeFont(regular, 11, false);
  // The small labels are narrow capitals under the fields; condensed, the longest of
  // them in German and French stay inside their panels.
  fonts_[static_cast<int>(FontId::font10)] = makeFont(regular, 10, false, 80);
  return true;
}

GlyphStamps* Canvas::currentStamps() const { return fonts_[static_cast<int>(font_)].get(); }

const QFont* Canvas::qtFont(FontId f) const {
  const GlyphStamps* stamps = fonts_[static_cast<int>(f)].get();
  return stamps == nullptr ? nullptr : &stamps->font();
}

int Canvas::textWidth(std::string_view utf8) const {
  GlyphStamps* stamps = currentStamps();
  if (stamps == nullptr || utf8.empty()) return 0;
  const int w = stamps->width(utf8);
  return w >= 0 ? w : QFontMetrics(stamps->font()).horizontalAdvance(toQString(utf8));
}

int Canvas::textHeight() const {
  GlyphStamps* stamps = currentStamps();
  return stamps == nullptr ? 0 : stamps->height();
}

// --- pixels -----------------------------------------------------------------------

int Canvas::clampedPenWidth() const { return std::clamp(penWidth_, 1, maxPenWidth); }

bool Canvas::narrowToClip(i64& x1, i64& y1, i64& x2, i64& y2) const {
  if (clipping_) {
    x1 = std::max<i64>(x1, clipLeft_);
    y1 = std::max<i64>(y1, clipTop_);
    x2 = std::min<i64>(x2, clipRight_);
    y2 = std::min<i64>(y2, clipBottom_);
  }
  return x1 <= x2 && y1 <= y2;
}

void Canvas::fillSpan(i64 x1, i64 y1, i64 x2, i64 y2, Rgb c) {
  x1 = std::max<i64>(x1, clipX1_);
  y1 = std::max<i64>(y1, clipY1_);
  x2 = std::min<i64>(x2, clipX2_);
  y2 = std::min<i64>(y2, clipY2_);
  if (x1 > x2 || y1 > y2) return;
  const QRgb v = opaque(c);
  const auto n = static_cast<std::size_t>(x2 - x1 + 1);
  uchar* bits = image_.bits();  // detaches once, when a copy of the image shares its pixels
  const qsizetype stride = image_.bytesPerLine();
  // The first row pixel by pixel, the others copied from it: the library's copy moves
  // many pixels a step where the fill loop stores one.
  QRgb* first = reinterpret_cast<QRgb*>(bits + y1 * stride) + x1;
  std::fill_n(first, n, v);
  for (i64 y = y1 + 1; y <= y2; ++y) {
    std::memcpy(reinterpret_cast<QRgb*>(bits + y * stride) + x1, first, n * sizeof(QRgb));
  }
}

// The chessboard is tied to the raster: the pen colour where x + y is even.
void Canvas::fillChecker(i64 x1, i64 y1, i64 x2, i64 y2) {
  x1 = std::max<i64>(x1, clipX1_);
  y1 = std::max<i64>(y1, clipY1_);
  x2 = std::min<i64>(x2, clipX2_);
  y2 = std::min<i64>(y2, clipY2_);
  if (x1 > x2 || y1 > y2) return;
  // One row of the pattern, copied into each row from the right parity.
  std::array<QRgb, width + 2> pattern;
  for (std::size_t i = 0; i < pattern.size(); ++i) pattern[i] = opaque(i % 2 == 0 ? pen_ : paper_);
  const auto bytes = static_cast<std::size_t>(x2 - x1 + 1) * sizeof(QRgb);
  for (i64 y = y1; y <= y2; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image_.scanLine(static_cast<int>(y)));
    std::memcpy(row + x1, pattern.data() + ((x1 + y) & 1), bytes);
  }
}

// A w x w square over offsets -(w/2) .. w-1-w/2 around (x, y).
void Canvas::stampAt(i64 x, i64 y, Rgb c) {
  const int w = clampedPenWidth();
  const int before = w / 2;
  const int after = w - 1 - before;
  fillSpan(x - before, y - before, x + after, y + after, c);
}

// --- lines and boxes -----------------------------------------------------------------

// Bresenham from (x1, y1) towards (x2, y2) with the end point left out. Step i along the
// major axis puts the minor axis at round(i * minor / major), halves away from the
// start. Only the steps whose pen square can reach the drawable pixels are visited, with
// the running error set up for the first of them, so any coordinates cost at most a few
// hundred steps.
void Canvas::line(int x1, int y1, int x2, int y2) {
  if (clipX1_ > clipX2_ || clipY1_ > clipY2_) return;
  const i64 dx = i64{x2} - x1;
  const i64 dy = i64{y2} - y1;
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  const i64 n = xMajor ? std::abs(dx) : std::abs(dy);  // pixels drawn
  if (n == 0) return;
  const i64 a = xMajor ? std::abs(dy) : std::abs(dx);
  const i64 majorStart = xMajor ? x1 : y1;
  const i64 minorStart = xMajor ? y1 : x1;
  const i64 majorDir = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const i64 minorDir = (xMajor ? dy : dx) < 0 ? -1 : 1;

  // A square centred at m covers m - before .. m + after on the major axis.
  const int w = clampedPenWidth();
  const int before = w / 2;
  const int after = w - 1 - before;
  const i64 lo = (xMajor ? clipX1_ : clipY1_) - i64{after};
  const i64 hi = (xMajor ? clipX2_ : clipY2_) + i64{before};
  i64 first = majorDir > 0 ? lo - majorStart : majorStart - hi;
  i64 last = majorDir > 0 ? hi - majorStart : majorStart - lo;
  first = std::max<i64>(first, 0);
  last = std::min<i64>(last, n - 1);
  if (first > last) return;

  // minor offset at step i = floor((2 i a + n) / 2n); the remainder is the error.
  // 2 first a can pass 2^63, so it is split: with first a = q n + r (0 <= r < n),
  // (2 first a + n) / 2n = q + (2r + n) / 2n, and n <= 2r + n < 3n, so the quotient is
  // q + 1 when 2r >= n (remainder 2r - n), else q (remainder 2r + n). Since n <= 2^32 - 1,
  // first < n and a <= n, first a < 2^64 fits in 64 unsigned bits, q <= first and
  // 2r + n < 3 * 2^32.
  const i64 twoN = 2 * n;
  const auto un = static_cast<std::uint64_t>(n);
  const std::uint64_t product = static_cast<std::uint64_t>(first) * static_cast<std::uint64_t>(a);
  const auto q = static_cast<i64>(product / un);
  const auto r = static_cast<i64>(product % un);
  const bool carry = 2 * r >= n;
  i64 offset = carry ? q + 1 : q;
  i64 err = carry ? 2 * r - n : 2 * r + n;
  for (i64 i = first; i <= last; ++i) {
    const i64 major = majorStart + majorDir * i;
    const i64 minor = minorStart + minorDir * offset;
    if (xMajor) {
      stampAt(major, minor, pen_);
    } else {
      stampAt(minor, major, pen_);
    }
    err += 2 * a;
    if (err >= twoN) {
      err -= twoN;
      ++offset;
    }
  }
}

void Canvas::outlineBox(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const int w = clampedPenWidth();
  const i64 before = w / 2;
  const i64 after = w - 1 - before;
  // Each edge is the pen square swept along it, so the corners are fully covered.
  fillSpan(i64{x1} - before, i64{y1} - before, i64{x2} + after, i64{y1} + after, pen_);
  fillSpan(i64{x1} - before, i64{y2} - before, i64{x2} + after, i64{y2} + after, pen_);
  fillSpan(i64{x1} - before, i64{y1} - before, i64{x1} + after, i64{y2} + after, pen_);
  fillSpan(i64{x2} - before, i64{y1} - before, i64{x2} + after, i64{y2} + after, pen_);
}

void Canvas::filledBox(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  switch (fill_) {
    case FillStyle::checker:
      fillChecker(x1, y1, x2, y2);
      break;
    case FillStyle::white:
      fillSpan(x1, y1, x2, y2, colour::white);
      break;
    case FillStyle::solid:
    default:
      fillSpan(x1, y1, x2, y2, pen_);
      break;
  }
  outlineBox(x1, y1, x2, y2);
  forgetTextsCoveredBy(x1, y1, x2, y2);
}

// --- clipping ----------------------------------------------------------------------

void Canvas::clip(const Rect& r) {
  clipping_ = true;
  clipLeft_ = r.left;
  clipTop_ = r.top;
  clipRight_ = r.right;
  clipBottom_ = r.bottom;
  // Cut to the raster; an empty rectangle leaves nothing to draw on.
  clipX1_ = std::clamp(clipLeft_, 0, width);
  clipY1_ = std::clamp(clipTop_, 0, fullHeight);
  clipX2_ = std::clamp(clipRight_, -1, width - 1);
  clipY2_ = std::clamp(clipBottom_, -1, fullHeight - 1);
}

std::optional<Rect> Canvas::clipRect() const {
  if (!clipping_) return std::nullopt;
  return Rect{clipLeft_, clipTop_, clipRight_, clipBottom_};
}

void Canvas::clipOff() {
  clipping_ = false;
  clipX1_ = clipY1_ = 0;
  clipX2_ = width - 1;
  clipY2_ = fullHeight - 1;
  clipLeft_ = clipTop_ = 0;
  clipRight_ = width - 1;
  clipBottom_ = fullHeight - 1;
}

// --- text --------------------------------------------------------------------------

// The cell is painted in the paper colour and the glyphs over it in the pen colour. A few
// accented capitals of the small fonts reach a pixel above the cell, and a cedilla one
// below; they are drawn whole rather than cut to the cell. A text none of whose cell
// shows through the clip is not drawn and does not become visible.
void Canvas::text(int x, int y, std::string_view utf8) {
  if (utf8.empty()) return;
  GlyphStamps* stamps = currentStamps();
  int w = 0;
  int h = 0;
  // A text the stamps stand for is drawn from them; any other through Qt's layout.
  bool stamped = false;
  if (stamps != nullptr) {
    w = stamps->width(utf8);
    stamped = w >= 0;
    if (!stamped) w = QFontMetrics(stamps->font()).horizontalAdvance(toQString(utf8));
    h = stamps->height();
  }
  i64 cx1 = x;
  i64 cy1 = y;
  i64 cx2 = i64{x} + std::max(w, 1) - 1;
  i64 cy2 = i64{y} + std::max(h, 1) - 1;
  if (!narrowToClip(cx1, cy1, cx2, cy2)) return;

  if (w > 0 && h > 0) {
    fillSpan(x, y, i64{x} + w - 1, i64{y} + h - 1, paper_);
    const bool onRaster = clipX1_ <= clipX2_ && clipY1_ <= clipY2_ && i64{x} + w > clipX1_ &&
                          x <= clipX2_ && i64{y} + h > clipY1_ && y <= clipY2_;
    // Some of the cell is on the raster, so x >= -w and y >= -h: no overflow below.
    if (onRaster && stamped) {
      // Each row of ink cut to the clip and the raster, as the painter's clip cuts it.
      uchar* bits = image_.bits();
      const qsizetype stride = image_.bytesPerLine();
      const QRgb ink = opaque(pen_);
      stamps->forEachRun(utf8, [&](int dy, int dx1, int dx2) {
        const i64 row = i64{y} + dy;
        const i64 left = std::max<i64>(i64{x} + dx1, clipX1_);
        const i64 right = std::min<i64>(i64{x} + dx2, clipX2_);
        if (row < clipY1_ || row > clipY2_ || left > right) return;
        QRgb* pixels = reinterpret_cast<QRgb*>(bits + row * stride);
        std::fill(pixels + left, pixels + right + 1, ink);
      });
    } else if (onRaster) {
      QPainter p(&image_);
      p.setRenderHint(QPainter::TextAntialiasing, false);
      if (clipping_) p.setClipRect(QRect(clipX1_, clipY1_, clipX2_ - clipX1_ + 1, clipY2_ - clipY1_ + 1));
      p.setFont(stamps->font());
      p.setPen(QColor::fromRgb(opaque(pen_)));
      p.drawText(QPoint(x, y + stamps->ascent()), toQString(utf8));
    }
  }
  forgetTextAt(x, y);
  texts_.push_back(VisibleText{x, y, std::string(utf8), font_});
}

void Canvas::forgetTextAt(int x, int y) {
  std::erase_if(texts_, [&](const VisibleText& t) { return t.x == x && t.y == y; });
}

// A filled box hides the texts whose corner it paints over.
void Canvas::forgetTextsCoveredBy(int x1, int y1, int x2, int y2) {
  i64 l = x1, t = y1, r = x2, b = y2;
  if (narrowToClip(l, t, r, b)) forgetTextsIn(l, t, r, b);
}

void Canvas::forgetTextsIn(i64 x1, i64 y1, i64 x2, i64 y2) {
  std::erase_if(texts_,
                [&](const VisibleText& t) { return t.x >= x1 && t.x <= x2 && t.y >= y1 && t.y <= y2; });
}

// --- saved images ------------------------------------------------------------------

SavedImage Canvas::saveImage(int x1, int y1, int x2, int y2) const {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const int l = std::clamp(x1, 0, width - 1);
  const int t = std::clamp(y1, 0, fullHeight - 1);
  const int r = std::clamp(x2, 0, width - 1);
  const int b = std::clamp(y2, 0, fullHeight - 1);
  SavedImage saved;
  saved.x = l;
  saved.y = t;
  // A rectangle wholly beside the raster gives an empty image.
  if (x2 < 0 || y2 < 0 || x1 >= width || y1 >= fullHeight) return saved;
  saved.pixels = indexedCopy(image_, l, t, r - l + 1, b - t + 1);
  if (saved.pixels.isNull()) saved.pixels = image_.copy(l, t, r - l + 1, b - t + 1);
  for (const VisibleText& text : texts_) {
    if (text.x >= l && text.x <= r && text.y >= t && text.y <= b) {
      saved.texts.push_back(VisibleText{text.x - l, text.y - t, text.text, text.font});
    }
  }
  return saved;
}

// The image lands with its top-left corner at (x, y), cut to the clip. The texts visible
// where it lands give way to the texts it carries.
void Canvas::restoreImage(int x, int y, const SavedImage& image) {
  if (image.pixels.isNull()) return;
  const QImage& pixels = image.pixels;
  const bool indexed = pixels.format() == QImage::Format_Indexed8;
  const QImage src = indexed || pixels.format() == QImage::Format_RGB32
                         ? pixels
                         : pixels.convertToFormat(QImage::Format_RGB32);
  const i64 right = i64{x} + src.width() - 1;
  const i64 bottom = i64{y} + src.height() - 1;

  const i64 px1 = std::max<i64>(x, clipX1_);
  const i64 py1 = std::max<i64>(y, clipY1_);
  const i64 px2 = std::min<i64>(right, clipX2_);
  const i64 py2 = std::min<i64>(bottom, clipY2_);
  if (px1 <= px2 && py1 <= py2 && indexed) {
    // A colour table shorter than 256 leaves the unused indexes black; no saved pixel
    // holds one.
    std::array<QRgb, 256> colours{};
    const QList<QRgb> table = src.colorTable();
    std::copy_n(table.cbegin(), std::min<qsizetype>(table.size(), 256), colours.begin());
    const auto n = static_cast<std::size_t>(px2 - px1 + 1);
    for (i64 row = py1; row <= py2; ++row) {
      const uchar* from = src.constScanLine(static_cast<int>(row - y)) + (px1 - x);
      QRgb* to = reinterpret_cast<QRgb*>(image_.scanLine(static_cast<int>(row))) + px1;
      for (std::size_t k = 0; k < n; ++k) to[k] = colours[from[k]];
    }
  } else if (px1 <= px2 && py1 <= py2) {
    const auto bytes = static_cast<std::size_t>(px2 - px1 + 1) * sizeof(QRgb);
    for (i64 row = py1; row <= py2; ++row) {
      const auto* from = reinterpret_cast<const QRgb*>(src.constScanLine(static_cast<int>(row - y)));
      auto* to = reinterpret_cast<QRgb*>(image_.scanLine(static_cast<int>(row)));
      std::memcpy(to + px1, from + (px1 - x), bytes);
    }
  }

  i64 l = x, t = y, r = right, b = bottom;
  if (!narrowToClip(l, t, r, b)) return;
  forgetTextsIn(l, t, r, b);
  for (const VisibleText& text : image.texts) {
    const i64 tx = i64{x} + text.x;
    const i64 ty = i64{y} + text.y;
    const bool fits = tx >= INT_MIN && tx <= INT_MAX && ty >= INT_MIN && ty <= INT_MAX;
    if (fits && tx >= l && tx <= r && ty >= t && ty <= b) {
      texts_.push_back(VisibleText{static_cast<int>(tx), static_cast<int>(ty), text.text, text.font});
    }
  }
}

Rgb Canvas::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= fullHeight) return 0;
  return reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x] & 0xFFFFFFu;
}

CanvasStyleSaver::CanvasStyleSaver(Canvas& c)
    : canvas_(c), pen_(c.pen()), paper_(c.paper()), font_(c.font()), fill_(c.fillStyle()),
      penWidth_(c.penWidth()), clip_(c.clipRect()) {}

CanvasStyleSaver::~CanvasStyleSaver() {
  canvas_.setPen(pen_);
  canvas_.setPaper(paper_);
  canvas_.setFont(font_);
  canvas_.setFillStyle(fill_);
  canvas_.setPenWidth(penWidth_);
  if (clip_)
    canvas_.clip(*clip_);
  else
    canvas_.clipOff();
}

}  // namespace qv
