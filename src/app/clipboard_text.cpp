#include "app/clipboard_text.h"

#include <vector>

#include "ui/figures.h"

namespace qv {

namespace {

using Line = std::vector<std::string>;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Words as one cell: tabs and line breaks (a security name may hold them) become blanks,
// a run of blanks one blank, none at the ends.
std::string cellText(const std::string& words) {
  std::string out;
  bool gap = false;
  for (const char c : words) {
    if (isBlank(c)) {
      gap = !out.empty();
      continue;
    }
    if (gap) out += ' ';
    gap = false;
    out += c;
  }
  return out;
}

// A table header's column names, written as one text: the names stand two or more
// blanks apart ("Underlying    Combination      Net").
void appendColumns(Line& cells, const std::string& words) {
  std::size_t at = 0;
  while (at < words.size()) {
    std::size_t end = words.find("  ", at);
    if (end == std::string::npos) end = words.size();
    std::string name = cellText(words.substr(at, end - at));
    if (!name.empty()) cells.push_back(std::move(name));
    at = end + 2;
  }
}

// The figure alone, to its decimals (never cut to the page's width), with the desktop's
// decimal separator and no separator of thousands.
std::string number(const PrintedFigure& f, const std::string& decimalPoint) {
  std::string t = bareFixed(f.value, f.decimals);
  if (const std::size_t dot = t.find('.'); dot != std::string::npos) t.replace(dot, 1, decimalPoint);
  return t;
}

// The label naming the unit of its figures, before a closing colon: "Life (Years):",
// "Interest rate (%):". A label that names it already ("Premium/discount in %:") stays.
std::string labelWithUnit(std::string label, const std::string& unit) {
  if (label.empty() || unit.empty() || label.find(unit) != std::string::npos) return label;
  const bool colon = label.back() == ':';
  if (colon) label.pop_back();
  while (!label.empty() && label.back() == ' ') label.pop_back();
  label += (label.empty() ? "(" : " (") + unit + ")";
  if (colon) label += ':';
  return label;
}

// A field as its label (words of the label, with the unit) and the cells that follow it:
// the figures and the words of their own, in the order printed.
struct FieldCells {
  std::string label;
  Line cells;
};

FieldCells cellsOf(const PrintField& field, const std::string& decimalPoint) {
  FieldCells out;
  std::string label, unit;
  for (const PrintText& t : field.texts) {
    for (const PrintPiece& p : t.pieces) {
      if (p.figure) {
        out.cells.push_back(number(*p.figure, decimalPoint));
        if (unit.empty()) unit = cellText(p.figure->unit);
        continue;
      }
      switch (p.copied) {
        case Copied::label: label += ' ' + p.words; break;
        case Copied::cell:
          if (std::string cell = cellText(p.words); !cell.empty()) out.cells.push_back(std::move(cell));
          break;
        case Copied::columns: appendColumns(out.cells, p.words); break;
        case Copied::pageOnly: break;
      }
    }
  }
  out.label = labelWithUnit(cellText(label), unit);
  return out;
}

void append(Line& line, Line cells) { line.insert(line.end(), cells.begin(), cells.end()); }

}  // namespace

std::string clipboardText(const PrintRows& rows, const std::string& decimalPoint) {
  std::vector<Line> lines;
  // Whether a field without a label goes on the last line: after a row of labels and
  // values, so that break-evens printed two to a line stay on the line of their label.
  bool goesOn = false;
  for (const PrintRow& row : rows.rows()) {
    switch (row.kind) {
      case RowKind::rule: break;
      case RowKind::tableRow:
      case RowKind::tableHeader: {
        Line line;
        for (const PrintField& field : row.fields) {
          FieldCells f = cellsOf(field, decimalPoint);
          if (!f.label.empty()) line.push_back(std::move(f.label));
          append(line, std::move(f.cells));
        }
        if (!line.empty()) lines.push_back(std::move(line));
        goesOn = false;
        break;
      }
      case RowKind::fields:
        for (const PrintField& field : row.fields) {
          FieldCells f = cellsOf(field, decimalPoint);
          if (!f.label.empty()) {
            lines.push_back({std::move(f.label)});
          } else if (f.cells.empty()) {
            continue;
          } else if (!goesOn || lines.empty()) {
            lines.emplace_back();
          }
          append(lines.back(), std::move(f.cells));
          goesOn = true;
        }
        break;
    }
  }
  std::string out;
  for (const Line& line : lines) {
    for (std::size_t i = 0; i < line.size(); ++i) out += (i > 0 ? "\t" : "") + line[i];
    out += '\n';
  }
  return out;
}

std::string clipboardText(const AppState& s, const PrintSource& source) {
  return source.rows ? clipboardText(source.rows(s), s.platform.decimalPoint()) : std::string();
}

}  // namespace qv
