#!/usr/bin/env python3
"""Runs engine_bench once and prints each engine's median CPU time as a ratio to the plain
closed-form 1000-row call table (BM_ClosedFormCallTable/1000) of the same run, beside its goal.

    python3 bench/ratios.py [--bench build/bench/engine_bench] [--repetitions 10] [--core 1]

The benchmarks of one run share the machine's state (load, clock), so their ratios travel
between machines and loads better than their times. Ends with status 1 when a ratio is above
its goal and --check is given.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys

REFERENCE = "BM_ClosedFormCallTable/1000"
GOALS = {
    "BM_ValueOptionImplied/1000": 0.40,
    "BM_ValueOptionGiven/1000": 0.45,
    "BM_ValueBond": 0.22,
    "BM_ValueFutureImpliedRate": 0.10,
    "BM_ValueCombinationActual": 0.70,
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bench", default="build/bench/engine_bench")
    parser.add_argument("--repetitions", type=int, default=10)
    parser.add_argument("--core", type=int, default=None, help="pin to this core with taskset")
    parser.add_argument("--check", action="store_true", help="fail when a ratio misses its goal")
    args = parser.parse_args()

    names = [REFERENCE] + list(GOALS)
    pattern = "^(" + "|".join(n for n in names) + ")$"
    command = [args.bench, "--benchmark_filter=" + pattern,
               "--benchmark_repetitions=%d" % args.repetitions,
               "--benchmark_report_aggregates_only=true", "--benchmark_format=json"]
    if args.core is not None and shutil.which("taskset"):
        command = ["taskset", "-c", str(args.core)] + command
    result = json.loads(subprocess.run(command, check=True, capture_output=True, text=True).stdout)

    # Every benchmark keeps its own time unit; all are turned into microseconds here.
    per_us = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
    median = {}
    for b in result["benchmarks"]:
        if b.get("aggregate_name") == "median":
            median[b["run_name"]] = b["cpu_time"] * per_us[b["time_unit"]]
    missing = [n for n in names if n not in median]
    if missing:
        sys.exit("no median for " + ", ".join(missing) + " (did a benchmark stop with an error?)")
    reference = median[REFERENCE]
    print("load average %.2f, reference %s %.2f us (median CPU time of %d)" %
          (os.getloadavg()[0], REFERENCE, reference, args.repetitions))
    print("%-30s %12s %8s %6s" % ("benchmark", "CPU us", "ratio", "goal"))
    missed = False
    for name, goal in GOALS.items():
        ratio = median[name] / reference
        ok = ratio <= goal
        missed = missed or not ok
        print("%-30s %12.2f %8.3f %6.2f %s" % (name, median[name], ratio, goal, "" if ok else "MISSED"))
    return 1 if (args.check and missed) else 0


if __name__ == "__main__":
    sys.exit(main())
