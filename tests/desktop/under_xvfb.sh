#!/bin/bash
# Runs the screen scale test on Xvfb screens:
#  - 2560 x 1600 at 192 dpi: the program's own factor 2 (Qt itself does not scale);
#  - 1200 x 700 at 192 dpi: factor 1, as the doubled window would not fit;
#  - 2560 x 1600 at 96 dpi: factor 1; and with QT_SCALE_FACTOR=2 Qt scales by 2, the
#    program by 1.
# Xvfb's -dpi sets only the core screen's millimetres. Qt 6 reads the size of the RandR
# monitor, which for Xvfb's output (0 mm) the server works out at 96 dpi, so the 192-dpi
# screen gets a monitor with its real size through xrandr; -noreset keeps it when the
# last client leaves.
# usage: under_xvfb.sh SCREEN_SCALE_TEST   (exit 77: skipped, no Xvfb or xrandr)
set -u
test=$1
for tool in Xvfb xrandr; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
tmp=$(mktemp -d) || exit 1
server=
cleanup() { [ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$tmp"; }
trap cleanup EXIT

# Starts Xvfb of the given size (WxH) and dpi on a free display; sets $display once the
# server has said which display it took, i.e. accepts clients (waits up to a minute, as
# under ctest -j a loaded machine may start it slowly).
start_xvfb() {
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  : >"$tmp/display"
  Xvfb -displayfd 3 -screen 0 "$1"x24 -dpi "$2" -nolisten tcp -noreset \
    3>"$tmp/display" 2>"$tmp/xvfb.log" &
  server=$!
  local deadline=$((SECONDS + 60))
  until [ -s "$tmp/display" ] || [ "$SECONDS" -ge "$deadline" ] || ! kill -0 "$server" 2>/dev/null; do
    sleep 0.1
  done
  [ -s "$tmp/display" ] || { cat "$tmp/xvfb.log"; echo "Xvfb did not start"; exit 1; }
  display=:$(head -n1 "$tmp/display")
}

failed=0
run() {  # expected factor, expected device pixel ratio, environment...
  local factor=$1 ratio=$2
  shift 2
  echo "--- DISPLAY=$display factor $factor ratio $ratio $*"
  env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_ENABLE_HIGHDPI_SCALING \
      -u QT_USE_PHYSICAL_DPI -u QT_FONT_DPI DISPLAY="$display" QT_QPA_PLATFORM=xcb \
      XDG_CONFIG_HOME="$tmp/config" QV_EXPECT_FACTOR="$factor" QV_EXPECT_RATIO="$ratio" "$@" "$test" ||
    failed=1
}

start_xvfb 2560x1600 192
# 2560 pixels at 192 dpi are 338.7 mm; the server keeps whole millimetres.
DISPLAY=$display xrandr --setmonitor hidpi 2560/339x1600/212+0+0 screen >/dev/null ||
  { echo "xrandr --setmonitor failed"; exit 1; }
run 2 1

# 1200 x 700 pixels at 192 dpi are 158.8 x 92.6 mm: small pixels, but 1276 x 800 does
# not fit.
start_xvfb 1200x700 192
DISPLAY=$display xrandr --setmonitor hidpi 1200/159x700/93+0+0 screen >/dev/null ||
  { echo "xrandr --setmonitor failed"; exit 1; }
run 1 1

start_xvfb 2560x1600 96
run 1 1
run 1 2 QT_SCALE_FACTOR=2
exit $failed
