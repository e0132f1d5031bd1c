#!/usr/bin/env python3
# Time a GO with its redraw beyond an empty click on the bond, future and combination
# screens: each pair of scripts runs 5 times through build/quorvane-replay; the figure is
# (median GO run - median empty run) / 1000 clicks.   python3 bench/screen_timing.py
import os, statistics, subprocess, sys, time

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
replay = os.path.join(root, "build", "quorvane-replay")
env = dict(os.environ, QT_QPA_PLATFORM="offscreen")

def run(script):
    start = time.perf_counter()
    subprocess.run([replay, os.path.join(root, "bench", script)], env=env, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return time.perf_counter() - start

for screen in sys.argv[1:] or ["bond", "future", "combination"]:
    go, empty = [], []
    for _ in range(5):
        go.append(run(screen + "_go_1000.replay"))
        empty.append(run(screen + "_empty_1000.replay"))
    extra = (statistics.median(go) - statistics.median(empty)) / 1000 * 1000
    print("%-12s GO %.3f s, empty %.3f s, %.3f ms per GO beyond an empty click"
          % (screen, statistics.median(go), statistics.median(empty), extra))
