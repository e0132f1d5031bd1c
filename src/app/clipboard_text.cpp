#include "app/clipboard_text.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace qv {

namespace {

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// A figure as the printouts write them: "1000.0", "-0.18", "15.", a figure too wide
// for its room ("###").
bool startsFigure(const std::string& w) {
  if (w.empty()) return false;
  if (isDigit(w[0]) || w[0] == '#') return true;
  return (w[0] == '-' || w[0] == '+') && w.size() > 1 && isDigit(w[1]);
}

// The day of a printed date, "15.".
bool isDay(const std::string& w) {
  return w.size() >= 2 && w.back() == '.' && std::all_of(w.begin(), w.end() - 1, isDigit);
}

struct Token {
  std::string text;
  bool figure = false;
  int gap = 0;  // blanks before it on the page
};

struct Cell {
  std::string text;
  bool value = false;
};

// The words of a text with the blanks before each; tabs and line breaks count as blanks.
std::vector<Token> words(const std::string& text) {
  std::vector<Token> out;
  int gap = 0;
  std::string word;
  const auto flush = [&] {
    if (word.empty()) return;
    out.push_back({word, startsFigure(word), gap});
    word.clear();
    gap = 0;
  };
  for (const char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      flush();
      ++gap;
    } else {
      word += c;
    }
  }
  flush();
  return out;
}

// Joins the words that make one figure: "6 %", a date "15. Dec 2026", "1000.0 - 1.00"
// (a strike and its ratio); "100/" (units over cash) loses its slash.
std::vector<Token> figures(const std::vector<Token>& in) {
  std::vector<Token> out;
  for (std::size_t i = 0; i < in.size(); ++i) {
    Token t = in[i];
    if (t.figure && t.text.size() > 1 && t.text.back() == '/') t.text.pop_back();
    const bool afterFigure = !out.empty() && out.back().figure;
    if (afterFigure && t.text == "%") {
      out.back().text += " %";
      continue;
    }
    if (afterFigure && t.text == "-" && i + 1 < in.size() && in[i + 1].figure) {
      out.back().text += " - " + in[++i].text;
      continue;
    }
    if (isDay(t.text) && i + 2 < in.size() && !in[i + 1].figure && in[i + 2].figure) {
      t.text += " " + in[i + 1].text + " " + in[i + 2].text;
      i += 2;
    }
    out.push_back(std::move(t));
  }
  return out;
}

// The cells of one printed text.
std::vector<Cell> cellsOf(const std::string& text) {
  std::vector<Cell> cells;
  const std::vector<Token> tokens = figures(words(text));
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    const bool newCell = i == 0 || t.gap >= 2 || t.figure;
    if (newCell) {
      cells.push_back({t.text, t.figure});
    } else {
      cells.back().text += " " + t.text;
    }
  }
  // "0.500  Years remaining life": the value printed before its label.
  if (cells.size() == 2 && cells[0].value && !cells[1].value) std::swap(cells[0], cells[1]);
  return cells;
}

void appendLine(std::string& out, const std::vector<Cell>& cells, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i) {
    if (i > from) out += '\t';
    out += cells[i].text;
  }
  out += '\n';
}

void appendCells(std::string& out, std::vector<Cell> cells) {
  if (cells.empty()) return;
  if (cells.size() >= 2 && cells[0].value && !cells[1].value) std::swap(cells[0], cells[1]);
  bool anyValue = false, valuesSideBySide = false;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    anyValue = anyValue || cells[i].value;
    valuesSideBySide = valuesSideBySide || (i > 0 && cells[i].value && cells[i - 1].value);
  }
  if (!anyValue || valuesSideBySide) {
    appendLine(out, cells, 0, cells.size());
    return;
  }
  for (std::size_t i = 0; i < cells.size();) {
    const std::size_t n = i + 1 < cells.size() && cells[i + 1].value ? 2 : 1;
    appendLine(out, cells, i, i + n);
    i += n;
  }
}

// A table row: its figures, without blanks, one a cell.
void appendTableRow(std::string& out, const PrintRow& row) {
  std::vector<Cell> line;
  for (const PrintField& field : row.fields)
    for (const PrintText& t : field.texts)
      for (const PrintPiece& p : t.pieces) {
        if (!p.figure) continue;
        std::string figure = printedFigure(*p.figure);
        figure.erase(0, figure.find_first_not_of(' '));
        line.push_back({std::move(figure), true});
      }
  if (!line.empty()) appendLine(out, line, 0, line.size());
}

// A row of labels and values: the cells of each text as the page shows them, so that a
// name with figures or two blanks in it, or a figure that fills its width and so touches
// its label, is cut as it reads.
void appendFieldsRow(std::string& out, const PrintRow& row) {
  std::vector<Cell> line;
  for (const PrintField& field : row.fields) {
    for (const PrintText& t : field.texts) {
      std::vector<Cell> cells = cellsOf(printedText(t));
      line.insert(line.end(), cells.begin(), cells.end());
    }
  }
  appendCells(out, std::move(line));
}

}  // namespace

std::string clipboardText(const PrintRows& rows) {
  std::string out;
  for (const PrintRow& row : rows.rows()) {
    switch (row.kind) {
      case RowKind::rule: break;
      case RowKind::tableRow: appendTableRow(out, row); break;
      case RowKind::fields:
      case RowKind::tableHeader: appendFieldsRow(out, row); break;
    }
  }
  return out;
}

std::string clipboardText(const AppState& s, const PrintSource& source) {
  return source.rows ? clipboardText(source.rows(s)) : std::string();
}

}  // namespace qv
