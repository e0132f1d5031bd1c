#include "platform/glyph_stamps.h"

#include <QColor>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QString>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// Punctuation the texts may use beyond Latin-1: ellipsis, euro, en dash, right quote.
constexpr std::array<char32_t, 4> extras = {0x2026, 0x20AC, 0x2013, 0x2019};

constexpr char32_t notKept = 0xFFFFFFFF;

}  // namespace

GlyphStamps::GlyphStamps(const QFont& font) : font_(font) {}

void GlyphStamps::measureFont() {
  const QFontMetrics fm(font_);
  height_ = fm.height();
  ascent_ = fm.ascent();
}

int GlyphStamps::slotOf(char32_t c) {
  // Controls and the soft hyphen (which shaping may hide) are left to Qt.
  if (c >= 0x20 && c <= 0x7E) return static_cast<int>(c);
  if (c >= 0xA0 && c <= 0xFF && c != 0xAD) return static_cast<int>(c);
  for (std::size_t k = 0; k < extras.size(); ++k) {
    if (extras[k] == c) return static_cast<int>(256 + k);
  }
  return -1;
}

char32_t GlyphStamps::codePointOf(int slot) {
  return slot < 256 ? static_cast<char32_t>(slot) : extras[static_cast<std::size_t>(slot - 256)];
}

// One, two and three byte sequences cover every kept character; longer or malformed ones
// (overlong forms, surrogates, stray continuation bytes) give notKept, so the text goes
// to Qt, which decodes it its own way.
char32_t GlyphStamps::next(std::string_view s, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const auto continuation = [&](std::size_t k) { return k < s.size() && (byte(k) & 0xC0) == 0x80; };
  const unsigned char b0 = byte(i);
  if (b0 < 0x80) {
    i += 1;
    return b0;
  }
  if (b0 >= 0xC2 && b0 <= 0xDF && continuation(i + 1)) {
    const char32_t c = (char32_t{b0} & 0x1F) << 6 | (byte(i + 1) & 0x3F);
    i += 2;
    return c;
  }
  if (b0 >= 0xE0 && b0 <= 0xEF && continuation(i + 1) && continuation(i + 2)) {
    const char32_t c = (char32_t{b0} & 0x0F) << 12 | char32_t{byte(i + 1) & 0x3Fu} << 6 | (byte(i + 2) & 0x3F);
    i += 3;
    return (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF)) ? notKept : c;
  }
  i += 1;
  return notKept;
}

int GlyphStamps::width(std::string_view utf8) {
  std::vector<int> missing;
  int w = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const int slot = slotOf(next(utf8, i));
    if (slot < 0) return -1;
    const Stamp& s = stamps_[static_cast<std::size_t>(slot)];
    if (s.advance == unusable) return -1;
    if (s.advance == unknown) {
      if (std::find(missing.begin(), missing.end(), slot) == missing.end()) missing.push_back(slot);
    } else {
      w += s.advance;
    }
  }
  if (missing.empty()) return w;
  drawStamps(missing);
  return width(utf8);
}

// Draws the new characters' glyphs in one run, set apart by at least two font sizes, and
// keeps each one's ink in a window reaching one font size beyond its advance on either
// side, as rows relative to the corner of its text cell. One painter for all the
// characters a text brings in: at start-up every text brings some.
//
// The glyphs come straight from the font's own engine (QRawFont::fromFont gives the one
// drawText uses for these characters) at whole-pixel pens, so no text is shaped: making
// the stamps needs neither HarfBuzz nor Qt's text layout, which start-up then never loads
// into memory. A character the font has no glyph for is left to Qt, which draws it from
// another font.
void GlyphStamps::drawStamps(const std::vector<int>& newSlots) {
  const QFontMetricsF fm(font_);
  const QRawFont raw = QRawFont::fromFont(font_);
  const int size = std::max(font_.pixelSize(), 1);
  const auto whole = [&](qreal a) { return a >= 0 && a < 4 * size && a == std::floor(a); };

  // Pen positions of the characters with a glyph and a whole-pixel advance.
  QList<quint32> glyphs;
  QList<QPointF> positions;
  std::vector<int> pens(newSlots.size(), -1);
  std::vector<int> advances(newSlots.size(), 0);
  int pen = size;
  for (std::size_t k = 0; k < newSlots.size(); ++k) {
    const QChar c(static_cast<char16_t>(codePointOf(newSlots[k])));
    const qreal advance = fm.horizontalAdvance(c);
    const QList<quint32> glyph = raw.glyphIndexesForString(QString(c));
    if (!whole(advance) || glyph.size() != 1 || glyph.front() == 0) continue;
    if (!glyphs.isEmpty()) pen += 2 * size;
    glyphs.append(glyph.front());
    positions.append(QPointF(pen, 0));
    pens[k] = pen;
    advances[k] = static_cast<int>(advance);
    pen += advances[k];
  }

  // Four font sizes high, the baseline one size and an ascent down: room for the accents
  // above the cell and the descenders below it.
  const int height = 4 * size;
  QImage scratch(pen + size, height, QImage::Format_RGB32);
  scratch.fill(0xFFFFFFFFu);
  if (!glyphs.isEmpty()) {
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    QPainter p(&scratch);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setPen(QColor::fromRgb(0xFF000000u));
    p.drawGlyphRun(QPointF(0, size + ascent()), run);
  }

  for (std::size_t k = 0; k < newSlots.size(); ++k) {
    Stamp& stamp = stamps_[static_cast<std::size_t>(newSlots[k])];
    const std::size_t firstRun = runs_.size();
    const int left = pens[k] - size;                  // the window, first column
    const int right = pens[k] + advances[k] + size;  // and one past its last
    bool usable = pens[k] >= 0;
    for (int y = 0; y < height && usable; ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
      for (int x = left; x < right && usable;) {
        const QRgb v = row[x] & 0xFFFFFFu;
        if (v == 0xFFFFFFu) {
          ++x;
          continue;
        }
        // Only pen and paper: a grey pixel would blend with the paper. Ink on the edge of
        // the window may belong to a neighbour or reach beyond it.
        if (v != 0 || x == left || y == 0 || y == height - 1) usable = false;
        int end = x;
        while (end + 1 < right && (row[end + 1] & 0xFFFFFFu) == 0) ++end;
        if (end == right - 1) usable = false;
        runs_.push_back(StampRun{static_cast<std::int16_t>(y - size), static_cast<std::int16_t>(x - pens[k]),
                                 static_cast<std::int16_t>(end - pens[k])});
        x = end + 1;
      }
    }
    if (!usable) {
      runs_.resize(firstRun);
      stamp.advance = unusable;
      continue;
    }
    stamp.first = static_cast<std::uint32_t>(firstRun);
    stamp.count = static_cast<std::uint32_t>(runs_.size() - firstRun);
    stamp.advance = static_cast<std::int16_t>(advances[k]);
  }
}

}  // namespace qv
