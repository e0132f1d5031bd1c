// A printout as rows of data: each row a line of the page at its 300 dpi y, made of
// fields (a label with its figures), each field of one or more texts at their x, each
// text of pieces (words, or a figure kept as its number, width, decimals and unit). The
// screens build the rows from their records; putRows puts them on the page and
// clipboardText (app/clipboard_text.h) writes the clipboard's text from the same rows,
// where each piece of words says what it is there: part of its field's label, a cell of
// its own, or a page-only separator.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace qv {

// A figure as the page shows it: fittedFixed(value, width, decimals), or the bare figure
// to `decimals` (no leading blanks) when width is 0; then unitGap blanks and the unit
// when there is one ("%", " Years").
struct PrintedFigure {
  double value = 0;
  int width = 0;
  int decimals = 0;
  std::string unit;
  int unitGap = 0;
};

// What words are in the clipboard's text; the page prints them all alike.
enum class Copied : std::uint8_t {
  label,    // part of the label of their field
  cell,     // a cell of their own: a date, "or more" after a figure
  columns,  // a table header written as one text: a cell per column name, the names
            // apart by two or more blanks
  pageOnly, // not copied: the blanks, "/" or "-" that part figures on the page
};

// Words, or a figure.
struct PrintPiece {
  std::string words;
  std::optional<PrintedFigure> figure;
  Copied copied = Copied::label;
};

// One text on the page: its pieces one after the other from x on.
struct PrintText {
  int x = 0;
  std::vector<PrintPiece> pieces;
};

// A label and the figures that belong to it, in one text or in several.
struct PrintField {
  std::vector<PrintText> texts;
};

enum class RowKind : std::uint8_t {
  fields,       // labels and values
  tableHeader,  // the names of a table's columns
  tableRow,     // one line of a table: figures only
  rule,         // a line of minus signs
};

// One line of the page. y counts from the top of its page; newPage: the row starts a
// new page of the job.
struct PrintRow {
  int y = 0;
  RowKind kind = RowKind::fields;
  bool newPage = false;
  std::vector<PrintField> fields;
};

// The figure as printed, blanks and unit included.
std::string printedFigure(const PrintedFigure& f);
// A text as printed: its pieces one after the other.
std::string printedText(const PrintText& t);

// Rows in the order of the page, with the helpers the printouts build them with.
class PrintRows {
 public:
  // A new row at y; the fields added next go on it.
  PrintRow& row(int y, RowKind kind = RowKind::fields);
  // A rule of `length` minus signs at (x, y).
  void rule(int x, int y, int length);
  // Where a part of the given height goes that would start at y: at y when it ends on
  // the page, else at the top of a new page (the heading's line), where the next row
  // starts.
  int keepOnPage(int y, int height);

  // Fields of the last row: a label alone, a label and a figure in texts of their own,
  // a label and a value of words (a date, a cell in the clipboard's text), a text of
  // pieces; alsoText adds a text to the last field, another part of the same field.
  void label(int x, std::string text);
  void figure(int x, const PrintedFigure& f);
  void field(int labelX, std::string label, int figureX, const PrintedFigure& f);
  void field(int labelX, std::string label, int valueX, std::string value);
  void text(int x, std::vector<PrintPiece> pieces);
  void alsoText(int x, std::vector<PrintPiece> pieces);

  const std::vector<PrintRow>& rows() const { return rows_; }

 private:
  std::vector<PrintRow> rows_;
  bool pageBreakPending_ = false;
};

// Pieces for PrintRows::text: words of the label, words that are a value of their own,
// words only the page shows, a table header's column names in one text.
inline PrintPiece words(std::string text) { return {std::move(text), std::nullopt, Copied::label}; }
inline PrintPiece cellWords(std::string text) { return {std::move(text), std::nullopt, Copied::cell}; }
inline PrintPiece pageWords(std::string text) { return {std::move(text), std::nullopt, Copied::pageOnly}; }
inline PrintPiece columnWords(std::string text) { return {std::move(text), std::nullopt, Copied::columns}; }
inline PrintPiece figure(double value, int width, int decimals, std::string unit = {}, int unitGap = 0) {
  return {{}, PrintedFigure{value, width, decimals, std::move(unit), unitGap}, Copied::cell};
}
// A figure with its unit one blank after it, as most values print: "6.0 %".
inline PrintedFigure fixed(double value, int width, int decimals, std::string unit = {}, int unitGap = 1) {
  const int gap = unit.empty() ? 0 : unitGap;
  return {value, width, decimals, std::move(unit), gap};
}

// Puts every text of the rows on the page, starting a new page where a row asks. A rule
// stops at the right edge of the 8 x 11 in page where the job measures its font.
void putRows(PrintJob& page, const PrintRows& rows);

}  // namespace qv
