#!/usr/bin/env python3
"""Checks that every include between the program's folders runs down the layers.

Each folder under src/ may include its own files and those of the folders listed for it
here, nothing else; a folder that is not listed is an error too, so a new folder must be
placed in the layers before it builds into the program. Prints every include that runs
the wrong way and exits 1 if there is one.

    python3 tools/layers/check_layers.py [SRC_DIR]
"""
import pathlib
import re
import sys

BASE = ["common"]
UI = BASE + ["platform", "ui"]
APP = UI + ["engines", "app"]
KIND = APP
MAY_USE = {
    "common": [],
    "engines": BASE,
    "platform": BASE,
    "ui": UI,
    "app": APP,
    "options": KIND,
    "bonds": KIND,
    "futures": KIND,
    # A combination holds options, futures and bonds, and names them as their screens do.
    "combinations": KIND + ["options", "bonds", "futures"],
    "main": KIND + ["options", "bonds", "futures", "combinations"],
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]+"', re.M)


def main() -> int:
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2] / "src")
    wrong = []
    checked = 0
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        rel = path.relative_to(src)
        if len(rel.parts) < 2:
            wrong.append(f"{rel}: lies outside every layer folder")
            continue
        folder = rel.parts[0]
        if folder not in MAY_USE:
            wrong.append(f"{rel}: folder {folder}/ has no place in the layers")
            continue
        allowed = set(MAY_USE[folder]) | {folder}
        for m in INCLUDE.finditer(path.read_text(encoding="utf-8")):
            checked += 1
            if m.group(1) not in allowed:
                wrong.append(f"{rel}: includes {m.group(1)}/, above {folder}/")
    for line in wrong:
        print(line)
    print(f"{checked} includes between folders checked, {len(wrong)} wrong")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
