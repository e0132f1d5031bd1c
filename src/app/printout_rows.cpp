/*
 * Collects a printout as rows and later sends them to a print job. The building helpers add to the
 * last row, so row or rule must come before any of them. A page break is only noted by keepOnPage,
 * handed to the next row and carried out when putRows reaches that row.
 */
#include "app/printout_rows.h"

#include <algorithm>
#include <utility>

#include "ui/figures.h"

namespace qv {

std::string printedFigure(const PrintedFigure& f) {
  std::string out = f.width > 0 ? fittedFixed(f.value, f.width, f.decimals) : bareFixed(f.value, f.decimals);
  if (!f.unit.empty()) out += std::string(static_cast<std::size_t>(f.unitGap), ' ') + f.unit;
  return out;
}

std::string printedText(const PrintText& t) {
  std::string out;
  for (const PrintPiece& p : t.pieces) out += p.figure ? printedFigure(*p.figure) : p.words;
  return out;
}

// Takes over a pending page break, so just one row carries it. The returned reference holds only
// until another row is added, which may move the vector's contents.
PrintRow& PrintRows::row(int y, RowKind kind) {
  rows_.push_back({y, kind, pageBreakPending_, {}});
  pageBreakPending_ = false;
  return rows_.back();
}

void PrintRows::rule(int x, int y, int length) {
  row(y, RowKind::rule);
  label(x, std::string(static_cast<std::size_t>(length), '-'));
}

// The caller must place its next row at the returned y; keeping the old one would put the part low
// on the new page.
int PrintRows::keepOnPage(int y, int height) {
  if (y + height <= PrintJob::pageHeightDots) return y;
  pageBreakPending_ = true;
  return 100;
}

// The parameter text hides the method, hence this->.
void PrintRows::label(int x, std::string text) { this->text(x, {words(std::move(text))}); }

void PrintRows::figure(int x, const PrintedFigure& f) {
  rows_.back().fields.push_back({{{x, {{{}, f, Copied::cell}}}}});
}

namespace {

// A field of a label and its value in texts of their own, left one first.
PrintField twoTexts(PrintText label, PrintText value) {
  // Keeps the texts in left-to-right order even when the value is printed before its label: a
  // label at 500 and a value at 200 change places.
  if (value.x < label.x) std::swap(label, value);
  return {{std::move(label), std::move(value)}};
}

}  // namespace

void PrintRows::field(int labelX, std::string label, int figureX, const PrintedFigure& f) {
  rows_.back().fields.push_back(twoTexts({labelX, {words(std::move(label))}}, {figureX, {{{}, f, Copied::cell}}}));
}

void PrintRows::field(int labelX, std::string label, int valueX, std::string value) {
  rows_.back().fields.push_back(twoTexts({labelX, {words(std::move(label))}}, {valueX, {cellWords(std::move(value))}}));
}

void PrintRows::text(int x, std::vector<PrintPiece> pieces) {
  rows_.back().fields.push_back({{{x, std::move(pieces)}}});
}

namespace {

// A rule runs to the right edge of the page and no further: as many of its signs as the
// job's font fits there, at least one. A job that does not measure text gets it whole.
std::string fittedRule(const PrintJob& page, int x, std::string line) {
  const int room = PrintJob::pageWidthDots - x;
  const int width = page.textWidth(line);
  if (width <= room || line.size() <= 1) return line;
  // First cuts in proportion: 139 signs 2500 dots wide with room for 2200 become 122. The loop
  // after it then removes single signs while the measured width is still too large. A negative
  // room counts as 0, since it would turn into a huge unsigned number.
  line.resize(std::max<std::size_t>(1, line.size() * static_cast<std::size_t>(std::max(room, 0)) /
                                           static_cast<std::size_t>(width)));
  while (line.size() > 1 && page.textWidth(line) > room) line.pop_back();
  return line;
}

}  // namespace

// On a row without fields it starts one, so the text always has a field to join.
void PrintRows::alsoText(int x, std::vector<PrintPiece> pieces) {
  if (rows_.back().fields.empty()) rows_.back().fields.emplace_back();
  rows_.back().fields.back().texts.push_back({x, std::move(pieces)});
}

void putRows(PrintJob& page, const PrintRows& rows) {
  for (const PrintRow& row : rows.rows()) {
    // The break must come before the row's texts, or they would land on the old page.
    if (row.newPage) page.newPage();
    for (const PrintField& field : row.fields)
      for (const PrintText& t : field.texts) {
        std::string line = printedText(t);
        // Only rules are shortened; other texts go out at full length.
        if (row.kind == RowKind::rule) line = fittedRule(page, t.x, std::move(line));
        page.text(t.x, row.y, line);
      }
  }
}

}  // namespace qv
