#!/usr/bin/env python3
"""Compares a clipboard text with the sheet a spreadsheet made of it.

usage: clipboard_sheet_check.py TEXT SHEET.gnumeric POINT

TEXT is the clipboard text (tab-separated lines), SHEET the Gnumeric file ssconvert
imported it into, POINT the decimal point the text's figures must use. Checks:
- every figure of the text (digits with POINT and its decimals) uses POINT, and there is
  at least one with decimals;
- a line's first cell is text in the sheet (its label), unless the line is a table row
  of figures only, which follows a table header (names without digits, one a column) or
  a table row;
- every figure is a number in the sheet, of the same value;
- no other cell beside a label holds digits, except a date ("15.06.2026",
  "15. Dec 2026"): a unit or a word in a figure's cell fails;
- in each table (lines of figures only) every column sums in the sheet to the sum of its
  figures in the text, and the figures are not all 0.
"""
import gzip
import math
import re
import sys
import xml.etree.ElementTree as ET

GNM = "{http://www.gnumeric.org/v10.dtd}"
DATE = re.compile(r"^(\d{2}\.\d{2}\.\d{4}|\d{1,2}\. \S+ \d{4})$")


def sheet_cells(path):
    with gzip.open(path) as f:
        root = ET.parse(f).getroot()
    cells = {}
    for cell in root.iter(GNM + "Cell"):
        cells[(int(cell.get("Row")), int(cell.get("Col")))] = (cell.get("ValueType"), cell.text or "")
    return cells


def main():
    text_path, sheet_path, point = sys.argv[1:4]
    figure = re.compile(r"^-?\d+(" + re.escape(point) + r"\d+)?$")
    lines = open(text_path, encoding="utf-8").read().split("\n")
    assert lines[-1] == "", "the text ends with a line break"
    lines = [line.split("\t") for line in lines[:-1]]
    cells = sheet_cells(sheet_path)
    faults = []

    def value(text):
        return float(text.replace(point, "."))

    with_decimals = 0
    tables = []  # runs of table rows: lists of line numbers
    for row, line in enumerate(lines):
        table_row = all(figure.match(c) for c in line)
        if table_row:
            if tables and tables[-1][-1] == row - 1:
                tables[-1].append(row)
            elif row > 0 and not any(re.search(r"\d", c) for c in lines[row - 1]):
                tables.append([row])
                if len(lines[row - 1]) != len(line):
                    faults.append(f"line {row}: the table header names {len(lines[row - 1])} columns "
                                  f"of {len(line)}")
            else:
                faults.append(f"line {row + 1} starts with a figure and follows no table header")
        for col, text in enumerate(line):
            kind, held = cells.get((row, col), (None, ""))
            where = f"line {row + 1} cell {col + 1} {text!r}"
            if col == 0 and not table_row:
                if kind != "60":
                    faults.append(f"{where}: the label is not text in the sheet ({kind} {held!r})")
                continue
            if figure.match(text):
                with_decimals += point in text
                if kind != "40":
                    faults.append(f"{where}: not a number in the sheet ({kind} {held!r})")
                elif not math.isclose(float(held), value(text), rel_tol=1e-12, abs_tol=1e-12):
                    faults.append(f"{where}: the sheet holds {held}")
            elif re.search(r"\d", text) and not DATE.match(text):
                faults.append(f"{where}: digits in a cell that is not a figure")
    if with_decimals == 0:
        faults.append(f"no figure with the decimal point {point!r}")
    for table in tables:
        for col in range(max(len(lines[r]) for r in table)):
            shown = [value(lines[r][col]) for r in table if col < len(lines[r])]
            held = [float(cells[(r, col)][1]) for r in table
                    if (r, col) in cells and cells[(r, col)][0] == "40"]
            if not any(shown):
                faults.append(f"table at line {table[0] + 1}, column {col + 1}: all figures 0")
            if not math.isclose(sum(held), sum(shown), rel_tol=1e-9, abs_tol=1e-6):
                faults.append(f"table at line {table[0] + 1}, column {col + 1}: the sheet sums to "
                              f"{sum(held):.4f}, the figures to {sum(shown):.4f}")
            else:
                print(f"table at line {table[0] + 1}, column {col + 1}: {len(held)} numbers, sum {sum(held):.4f}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
