#!/usr/bin/env python3
"""Runs replay scripts through two builds of quorvane-replay and compares what they leave,
byte for byte: a drawing change that must keep every pixel is checked with it.

    python3 tools/snapshot_diff/snapshot_diff.py OLD_REPLAY NEW_REPLAY [SCRIPT...]

OLD_REPLAY and NEW_REPLAY are quorvane-replay programs (say, one built from main and one
from a branch). Without SCRIPT it runs every script under tests/scenarios/ (must_fail/
included) and bench/. Each script is rewritten so that after every event command (and
before the first, or at the end of a script without events) it writes `snapshot` and `texts` files, `repeat N COMMAND` being spelt
out N times; it then runs in a fresh temporary folder of its own for each program, with the
files named in its "# inputs:" lines copied beside it, on the offscreen platform. Compared
per script: the exit status, standard output and error, the names of the files left in the
folder, and every file's bytes (snapshots, visible texts, saved securities, printouts,
clipboard pictures). Prints each difference, then the number of files compared; exits 1 if
anything differed.
"""
import filecmp
import os
import pathlib
import shlex
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
EVENTS = {"click", "rclick", "mclick", "lrclick", "press", "move", "release", "repaint", "close"}


def instrument(lines):
    """The script with a snapshot and a texts file after every event command."""
    out = []
    count = 0
    started = False

    def capture():
        nonlocal count
        out.append("snapshot qvdiff-%05d.png" % count)
        out.append("texts qvdiff-%05d.txt" % count)
        count += 1

    for line in lines:
        words = line.split("#", 1)[0].split()
        if words and words[0] == "repeat" and len(words) >= 3:
            command = line.split(None, 2)[2]
            if not started:
                capture()
                started = True
            for _ in range(int(words[1])):
                out.append(command)
                capture()
        elif words and words[0] in EVENTS:
            if not started:
                capture()
                started = True
            out.append(line)
            capture()
        else:
            out.append(line)
    if not started:
        capture()
    return out


def run(replay, script, folder):
    """Runs the instrumented script in folder; returns (status, stdout, stderr)."""
    lines = script.read_text(encoding="utf-8").splitlines()
    for line in lines:
        if line.startswith("# inputs: "):
            for name in shlex.split(line[len("# inputs: "):]):
                shutil.copy(script.parent / name, folder / pathlib.Path(name).name)
    target = folder / script.name
    target.write_text("\n".join(instrument(lines)) + "\n", encoding="utf-8")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    done = subprocess.run([str(replay), str(target)], cwd=folder, env=env, capture_output=True, timeout=1800)
    # The folders differ between the runs; what is said about them must not.
    strip = lambda b: b.replace(str(folder).encode(), b"FOLDER")
    return done.returncode, strip(done.stdout), strip(done.stderr)


def compare(old, new, script):
    """Differences between the two runs of one script, and the number of files compared."""
    problems = []
    with tempfile.TemporaryDirectory(prefix="qvdiff-") as base:
        a, b = pathlib.Path(base, "old"), pathlib.Path(base, "new")
        a.mkdir()
        b.mkdir()
        ra, rb = run(old, script, a), run(new, script, b)
        for what, x, y in zip(("exit status", "standard output", "standard error"), ra, rb):
            if x != y:
                problems.append("%s: %s differs: %r / %r" % (script.name, what, x, y))
        names_a = sorted(p.name for p in a.iterdir())
        names_b = sorted(p.name for p in b.iterdir())
        if names_a != names_b:
            problems.append("%s: files differ: %s" % (script.name, sorted(set(names_a) ^ set(names_b))))
        compared = 0
        for name in sorted(set(names_a) & set(names_b)):
            compared += 1
            if not filecmp.cmp(a / name, b / name, shallow=False):
                problems.append("%s: %s differs" % (script.name, name))
    return problems, compared


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    old, new = (pathlib.Path(p).resolve() for p in sys.argv[1:3])
    scripts = [pathlib.Path(p).resolve() for p in sys.argv[3:]] or sorted(
        list((ROOT / "tests" / "scenarios").rglob("*.replay")) + list((ROOT / "bench").glob("*.replay")))
    total = 0
    failed = []
    for script in scripts:
        problems, compared = compare(old, new, script)
        total += compared
        failed += problems
        print("%-40s %6d files %s" % (script.relative_to(ROOT) if script.is_relative_to(ROOT) else script,
                                       compared, "DIFFERENT" if problems else "same"), flush=True)
    for p in failed:
        print(p)
    print("%d scripts, %d files compared, %d differences" % (len(scripts), total, len(failed)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
