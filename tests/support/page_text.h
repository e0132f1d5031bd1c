// The page-reading rules the clipboard text once came from, kept as the oracle the
// printouts' clipboard texts are checked against: the page's texts sorted into lines,
// each text cut into cells (a figure with its "%" or unit word, a date, words apart where
// the page leaves two blanks), rules left out, and a line of labels and values written
// as one "label<TAB>value" line per pair; a table header or row stays one line.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace qv::test {

// One text as a printout places it: 300 dpi dots (later pages below the earlier ones),
// blanks kept.
struct PagePlacement {
  int x = 0;
  int y = 0;
  std::string text;
};

namespace pagereading {

inline bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// A figure as the printouts write them: "1000.0", "-0.18", "15.", a figure too wide
// for its room ("###").
inline bool startsFigure(const std::string& w) {
  if (w.empty()) return false;
  if (isDigit(w[0]) || w[0] == '#') return true;
  return (w[0] == '-' || w[0] == '+') && w.size() > 1 && isDigit(w[1]);
}

// The day of a printed date, "15.".
inline bool isDay(const std::string& w) {
  return w.size() >= 2 && w.back() == '.' && std::all_of(w.begin(), w.end() - 1, isDigit);
}

inline bool isRule(const std::string& t) {
  return t.find_first_not_of("-= ") == std::string::npos;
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
inline std::vector<Token> words(const std::string& text) {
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
inline std::vector<Token> figures(const std::vector<Token>& in) {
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
inline std::vector<Cell> cellsOf(const std::string& text) {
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

inline void appendLine(std::string& out, const std::vector<Cell>& cells, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i) {
    if (i > from) out += '\t';
    out += cells[i].text;
  }
  out += '\n';
}

inline void appendCells(std::string& out, std::vector<Cell> cells) {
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

}  // namespace pagereading

// The page as text, one line per printed line, lines ending in "\n".
inline std::string pageText(std::vector<PagePlacement> page) {
  using namespace pagereading;
  std::stable_sort(page.begin(), page.end(), [](const PagePlacement& a, const PagePlacement& b) {
    return a.y != b.y ? a.y < b.y : a.x < b.x;
  });
  std::string out;
  std::vector<Cell> line;
  for (std::size_t i = 0; i < page.size(); ++i) {
    if (!isRule(page[i].text)) {
      std::vector<Cell> cells = cellsOf(page[i].text);
      line.insert(line.end(), cells.begin(), cells.end());
    }
    if (i + 1 == page.size() || page[i + 1].y != page[i].y) {
      appendCells(out, std::move(line));
      line.clear();
    }
  }
  return out;
}

}  // namespace qv::test
