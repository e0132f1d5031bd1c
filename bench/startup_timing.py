#!/usr/bin/env python3
"""Time the program's start on a real X display and measure its peak memory.

    python3 bench/startup_timing.py [-n RUNS] [--no-session-bus] [PROGRAM ...]

Starts its own Xvfb (1024 x 768, 24 bits, -noreset: the server keeps its state when the
last client leaves, so every run meets the same server) and, as a desktop session has
one, its own D-Bus session bus (dbus-daemon); then starts each PROGRAM (default
build/quorvane) RUNS times, the programs taking turns run by run. Each run is timed from
just before the program is started to the moment its window shows the main menu: with
QUORVANE_STARTUP_PROBE set, the program prints the CLOCK_MONOTONIC time and its main
thread's CPU time once its first paint while waiting for input has reached the server,
and ends. The process's CPU time and peak resident memory are the kernel's figures
(wait4). One first run of each program is left out (cold file cache).

Each program reads its settings from a folder of this run (XDG_CONFIG_HOME), empty, or with
--language holding that language as kept by an earlier run; the user's own are never
touched.

Without a session bus (--no-session-bus, or no dbus-daemon installed) Qt's accessibility
bridge has libdbus try to start one with dbus-launch from a forked process, which makes
the start slower. Run under `taskset -c 1` to keep everything on one core.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def start_xvfb():
    """Starts Xvfb on a free display; returns (process, ':N')."""
    read_end, write_end = os.pipe()
    log = tempfile.TemporaryFile()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
         "-nolisten", "tcp", "-noreset"],
        pass_fds=(write_end,), stdout=log, stderr=log)
    os.close(write_end)
    with os.fdopen(read_end) as answer:
        number = answer.readline().strip()
    if not number:
        server.kill()
        log.seek(0)
        sys.exit("Xvfb did not start:\n" + log.read().decode(errors="replace"))
    return server, ":" + number


def start_session_bus():
    """Starts a private D-Bus session bus; returns (process, address) or (None, None)."""
    try:
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    except FileNotFoundError:
        return None, None
    address = bus.stdout.readline().strip()
    if not address:
        bus.kill()
        return None, None
    return bus, address


def run_once(program, env):
    """One start to the main menu: (milliseconds, peak RSS in MiB, CPU seconds,
    main thread's CPU milliseconds)."""
    start = time.monotonic_ns()
    child = subprocess.Popen([program], env=env, stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL)
    out = child.stdout.read()
    _, status, usage = os.wait4(child.pid, 0)
    child.stdout.close()
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0 or not out.strip():
        sys.exit("%s ended with status %d before showing the menu" % (program, child.returncode))
    shown, main_cpu = (int(word) for word in out.split()[-2:])
    return ((shown - start) / 1e6, usage.ru_maxrss / 1024.0,
            usage.ru_utime + usage.ru_stime, main_cpu / 1e6)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("-n", "--runs", type=int, default=30, help="runs per program (30)")
    parser.add_argument("--no-session-bus", action="store_true",
                        help="start the programs without a D-Bus session bus")
    parser.add_argument("--language", choices=["english", "german", "french"],
                        help="start with this language kept in the settings (default: none kept)")
    parser.add_argument("programs", nargs="*", default=[os.path.join(ROOT, "build", "quorvane")])
    args = parser.parse_args()
    config = tempfile.TemporaryDirectory(prefix="quorvane-config-")
    if args.language:
        os.mkdir(os.path.join(config.name, "Quorvane"))
        with open(os.path.join(config.name, "Quorvane", "Quorvane.conf"), "w") as settings:
            settings.write("[General]\nlanguage=%s\n" % args.language)

    server, display = start_xvfb()
    bus, bus_address = (None, None) if args.no_session_bus else start_session_bus()
    try:
        env = {k: v for k, v in os.environ.items()
               if not k.startswith("QT_")
               and k not in ("WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS")}
        env.update(DISPLAY=display, QT_QPA_PLATFORM="xcb", QUORVANE_STARTUP_PROBE="1",
                   XDG_CONFIG_HOME=config.name)
        if bus_address:
            env["DBUS_SESSION_BUS_ADDRESS"] = bus_address
        for program in args.programs:
            run_once(program, env)  # warms the file cache and the server
        results = {p: [] for p in args.programs}
        for _ in range(args.runs):
            for program in args.programs:
                results[program].append(run_once(program, env))
    finally:
        for process in (bus, server):
            if process:
                process.terminate()
                process.wait()

    print("%d runs each on Xvfb %s (-noreset), %s, %s, load average %.2f %.2f %.2f at the end"
          % ((args.runs, display, "session bus" if bus_address else "no session bus",
              "language %s kept" % args.language if args.language else "no settings kept")
             + os.getloadavg()))
    config.cleanup()
    for program, runs in results.items():
        ms = sorted(r[0] for r in runs)
        rss = [r[1] for r in runs]
        cpu = [r[2] * 1000 for r in runs]
        main_cpu = [r[3] for r in runs]
        print("%s\n  start to menu: median %.1f ms (min %.1f, max %.1f)"
              "\n  CPU time: median %.1f ms, of the main thread %.1f ms"
              "\n  peak RSS: median %.2f MiB (max %.2f)"
              % (program, statistics.median(ms), ms[0], ms[-1], statistics.median(cpu),
                 statistics.median(main_cpu), statistics.median(rss), max(rss)))


if __name__ == "__main__":
    main()
