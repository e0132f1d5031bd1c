#!/bin/bash
# The start-up probe bench/startup_timing.py relies on: with QUORVANE_STARTUP_PROBE set,
# the program started on an X screen shows its main menu, prints two whole numbers (the
# monotonic clock and its main thread's CPU time, in nanoseconds) and ends with status 0,
# the clock reading taken after the start. Skipped (status 77) without Xvfb. Its settings
# folder (XDG_CONFIG_HOME) is one of its own, empty.
# usage: startup_probe_check.sh QUORVANE
set -u
program=$1
command -v Xvfb >/dev/null || { echo "Xvfb is not installed: skipped"; exit 77; }
tmp=$(mktemp -d) || exit 1
server=
cleanup() { [ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$tmp"; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; cat "$tmp/err" 2>/dev/null; exit 1; }

: >"$tmp/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$tmp/display" 2>"$tmp/xvfb.log" &
server=$!
deadline=$((SECONDS + 60))
until [ -s "$tmp/display" ] || [ "$SECONDS" -ge "$deadline" ] || ! kill -0 "$server" 2>/dev/null; do
  sleep 0.1
done
[ -s "$tmp/display" ] || { cat "$tmp/xvfb.log"; fail "Xvfb did not start"; }
display=:$(head -n1 "$tmp/display")

# The monotonic clock in nanoseconds, as the program reads it.
now() { python3 -c 'import time; print(time.monotonic_ns())'; }
before=$(now)
(cd "$tmp" && env -u WAYLAND_DISPLAY DISPLAY="$display" QT_QPA_PLATFORM=xcb \
   XDG_CONFIG_HOME="$tmp/config" QUORVANE_STARTUP_PROBE=1 timeout 60 "$program" >"$tmp/out" 2>"$tmp/err")
rc=$?
after=$(now)
[ "$rc" = 0 ] || fail "status $rc (124: the probe never ended the program)"
read -r shown cpu rest <"$tmp/out"
[ "$(wc -l <"$tmp/out")" = 1 ] && [ -z "$rest" ] && [[ "$shown" =~ ^[0-9]+$ ]] && [[ "$cpu" =~ ^[0-9]+$ ]] ||
  fail "expected one line of two numbers, got: $(cat "$tmp/out")"
[ "$shown" -gt "$before" ] && [ "$shown" -lt "$after" ] ||
  fail "the clock reading $shown lies outside the run ($before to $after)"
[ "$cpu" -gt 0 ] && [ "$cpu" -lt $((after - before + 1000000000)) ] ||
  fail "main thread CPU time $cpu ns is not plausible"
echo "menu shown after $(((shown - before) / 1000000)) ms, main thread CPU $((cpu / 1000000)) ms"
