#!/usr/bin/env python3
"""Where the program's resident memory lies while it shows its main menu.

    python3 bench/memory_at_menu.py [--wait S] [--top N] PROGRAM [OTHER]

Starts PROGRAM on its own Xvfb with its own D-Bus session bus (as bench/startup_timing.py
does, whose servers it uses), waits S seconds (1.5) for the menu, reads the process's
/proc/PID/status and /proc/PID/smaps, then ends it. Prints the peak and present resident
size and the resident kilobytes of each mapped file (the anonymous memory, the heap and
the window's shared-memory image under their own names), the largest N first. With OTHER
it starts that program the same way and prints, instead, what differs, mapping by mapping:
OTHER's kilobytes less PROGRAM's.

The programs run with a fresh XDG_CONFIG_HOME and XDG_RUNTIME_DIR of their own, so no
setting of the user is read or written.
"""
import argparse
import collections
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import startup_timing  # noqa: E402


def resident(program, display, bus_address, wait):
    """(status lines of interest, resident kB by mapping name) of the program at its menu."""
    with tempfile.TemporaryDirectory() as config, tempfile.TemporaryDirectory() as runtime:
        env = {k: v for k, v in os.environ.items()
               if not k.startswith("QT_")
               and k not in ("WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS")}
        env.update(DISPLAY=display, QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=config,
                   XDG_RUNTIME_DIR=runtime)
        os.chmod(runtime, 0o700)
        if bus_address:
            env["DBUS_SESSION_BUS_ADDRESS"] = bus_address
        child = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        try:
            time.sleep(wait)
            if child.poll() is not None:
                sys.exit("%s ended before its menu was read" % program)
            with open("/proc/%d/status" % child.pid) as f:
                status = [line.strip() for line in f
                          if line.startswith(("VmHWM", "VmRSS", "RssAnon", "RssFile", "RssShmem"))]
            with open("/proc/%d/smaps" % child.pid) as f:
                smaps = f.read()
        finally:
            child.kill()
            child.wait()
    by_name = collections.Counter()
    name = None
    for line in smaps.splitlines():
        words = line.split()
        if words and "-" in words[0] and not words[0].endswith(":"):
            name = words[5] if len(words) > 5 else "[anonymous]"
        elif words and words[0] == "Rss:":
            by_name[name] += int(words[1])
    return status, by_name


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--wait", type=float, default=1.5, help="seconds to the menu (1.5)")
    parser.add_argument("--top", type=int, default=30, help="mappings shown (30)")
    parser.add_argument("program")
    parser.add_argument("other", nargs="?")
    args = parser.parse_args()

    server, display = startup_timing.start_xvfb()
    bus, bus_address = startup_timing.start_session_bus()
    try:
        results = [resident(p, display, bus_address, args.wait)
                   for p in [args.program] + ([args.other] if args.other else [])]
    finally:
        for process in (bus, server):
            if process:
                process.terminate()
                process.wait()

    for program, (status, by_name) in zip([args.program, args.other], results):
        print("%s: %s; mappings %d kB" % (program, ", ".join(" ".join(s.split()) for s in status),
                                          sum(by_name.values())))
    if args.other:
        before, after = results[0][1], results[1][1]
        changes = [(after[n] - before[n], n) for n in set(before) | set(after) if after[n] != before[n]]
        print("kB, second less first, by mapping:")
        for change, name in sorted(changes)[:args.top]:
            print("%7d  %s" % (change, name))
    else:
        for name, kb in results[0][1].most_common(args.top):
            print("%7d  %s" % (kb, name))


if __name__ == "__main__":
    main()
