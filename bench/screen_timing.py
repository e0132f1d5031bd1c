#!/usr/bin/env python3
# Time a GO with its redraw beyond an empty click on every screen with a GO: warrant, bond,
# future and combination. Each pair of scripts SCREEN_go_1000.replay and
# SCREEN_empty_1000.replay runs RUNS times (default 5, alternating) through a quorvane-replay
# (default build/quorvane-replay); the figures are (median GO run - median empty run) / 1000
# clicks, in CPU time (user + system of the run, what the program itself spends) and in
# wall time (which includes waiting for a core on a loaded machine).
#
#   python3 bench/screen_timing.py [--replay PATH] [--runs N] [--cpu C] [SCREEN...]
#
# --cpu C pins the runs to core C with taskset.
import argparse, os, resource, statistics, subprocess, time

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
parser = argparse.ArgumentParser()
parser.add_argument("--replay", default=os.path.join(root, "build", "quorvane-replay"))
parser.add_argument("--runs", type=int, default=5)
parser.add_argument("--cpu", type=int)
parser.add_argument("screens", nargs="*", default=["warrant", "bond", "future", "combination"])
args = parser.parse_args()
env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
pin = ["taskset", "-c", str(args.cpu)] if args.cpu is not None else []

def run(script):
    """(CPU seconds, wall seconds) of one run of a bench script."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    subprocess.run(pin + [args.replay, os.path.join(root, "bench", script)], env=env, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = after.ru_utime + after.ru_stime - before.ru_utime - before.ru_stime
    return cpu, wall

print("%-12s %9s %9s %12s   %9s %9s %12s" % ("screen", "GO cpu", "empty cpu", "ms per GO",
                                             "GO wall", "empty wall", "ms per GO"))
for screen in args.screens:
    go, empty = [], []
    for _ in range(args.runs):
        go.append(run(screen + "_go_1000.replay"))
        empty.append(run(screen + "_empty_1000.replay"))
    figures = []
    for k in (0, 1):
        g = statistics.median(r[k] for r in go)
        e = statistics.median(r[k] for r in empty)
        figures += [g, e, (g - e) / 1000 * 1000]
    print("%-12s %8.3fs %8.3fs %12.3f   %8.3fs %8.3fs %12.3f" % (screen, *figures))
