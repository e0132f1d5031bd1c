#include "platform/glyph_stamps.h"

#include <QColor>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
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

// Draws each character alone, as the canvas draws a text, in a scratch cell of its own,
// and keeps its ink as rows relative to the corner of its text cell. One painter for all
// the characters a text brings in.
void GlyphStamps::drawStamps(const std::vector<int>& newSlots) {
  // The cell is four font sizes square with the pen position one size in from its
  // top-left corner: room for the widest glyph and the accents above the cell.
  const int size = std::max(font_.pixelSize(), 1);
  const int cell = 4 * size;
  QImage scratch(cell * static_cast<int>(newSlots.size()), cell, QImage::Format_RGB32);
  scratch.fill(0xFFFFFFFFu);
  {
    QPainter p(&scratch);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(font_);
    p.setPen(QColor::fromRgb(0xFF000000u));
    for (std::size_t k = 0; k < newSlots.size(); ++k) {
      const char32_t c = codePointOf(newSlots[k]);
      p.drawText(QPoint(static_cast<int>(k) * cell + size, size + ascent()), QString(QChar(static_cast<char16_t>(c))));
    }
  }
  const QFontMetricsF fm(font_);
  for (std::size_t k = 0; k < newSlots.size(); ++k) {
    Stamp& stamp = stamps_[static_cast<std::size_t>(newSlots[k])];
    const qreal advance = fm.horizontalAdvance(QChar(static_cast<char16_t>(codePointOf(newSlots[k]))));
    const std::size_t firstRun = runs_.size();
    const int left = static_cast<int>(k) * cell;
    bool usable = advance == std::floor(advance) && advance >= 0 && advance < cell - size;
    for (int y = 0; y < cell && usable; ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y)) + left;
      for (int x = 0; x < cell && usable;) {
        const QRgb v = row[x] & 0xFFFFFFu;
        if (v == 0xFFFFFFu) {
          ++x;
          continue;
        }
        // Only pen and paper: a grey pixel would blend with the paper.
        if (v != 0 || x == 0 || y == 0) usable = false;
        int end = x;
        while (end + 1 < cell && (row[end + 1] & 0xFFFFFFu) == 0) ++end;
        if (end == cell - 1 || y == cell - 1) usable = false;  // ink may go beyond the cell
        runs_.push_back(StampRun{static_cast<std::int16_t>(y - size), static_cast<std::int16_t>(x - size),
                                 static_cast<std::int16_t>(end - size)});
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
    stamp.advance = static_cast<std::int16_t>(advance);
  }
}

}  // namespace qv
