#!/bin/bash
# Runs the real input test on an Xvfb screen, driven by xdotool: once on an English
# desktop (C locale), and once on a German one (de_DE.UTF-8, made with localedef into a
# temporary LOCPATH, no root needed) where only the typing case runs, with a comma.
# HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR are temporary folders: no run reads or writes the user's
# settings.
# usage: real_input_check.sh REAL_INPUT_TEST   (exit 77: skipped, no Xvfb or xdotool)
set -u
test=$1
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
tmp=$(mktemp -d) || exit 1
server=
cleanup() { [ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$tmp"; }
trap cleanup EXIT

# A free display chosen by the server, so parallel tests do not meet; 96 dpi: factor 1,
# canvas points are window points. Waits up to a minute, as a loaded machine may be slow.
: >"$tmp/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
server=$!
deadline=$((SECONDS + 60))
until [ -s "$tmp/display" ] || [ "$SECONDS" -ge "$deadline" ] || ! kill -0 "$server" 2>/dev/null; do
  sleep 0.1
done
[ -s "$tmp/display" ] || { cat "$tmp/xvfb.log"; echo "Xvfb did not start"; exit 1; }
display=:$(head -n1 "$tmp/display")

mkdir -p "$tmp/home" "$tmp/config" "$tmp/runtime" && chmod 700 "$tmp/runtime" || exit 1
run() {  # environment... -- test arguments...
  local envs=()
  while [ "$1" != "--" ]; do envs+=("$1"); shift; done
  shift
  echo "--- DISPLAY=$display ${envs[*]} $*"
  env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_ENABLE_HIGHDPI_SCALING -u WAYLAND_DISPLAY \
      -u LANGUAGE -u LANG -u LC_NUMERIC HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp/runtime" \
      DISPLAY="$display" QT_QPA_PLATFORM=xcb "${envs[@]}" "$test" "$@"
}

failed=0
run LC_ALL=C -- || failed=1

skipped=
if ! command -v localedef >/dev/null || [ ! -f /usr/share/i18n/locales/de_DE ]; then
  skipped="no localedef or de_DE locale source (package locales): the comma of a German desktop is not tried"
else
  mkdir "$tmp/locales"
  # localedef warns (status 1) about some of its sources and still writes the locale.
  localedef -i de_DE -f UTF-8 "$tmp/locales/de_DE.UTF-8" >"$tmp/localedef.log" 2>&1
  if [ -d "$tmp/locales/de_DE.UTF-8" ]; then
    run LOCPATH="$tmp/locales" LC_ALL=de_DE.UTF-8 QV_EXPECT_COMMA=1 -- \
        --gtest_filter='RealInput.KeysType*' || failed=1
  else
    cat "$tmp/localedef.log"
    echo "localedef de_DE failed"
    failed=1
  fi
fi
[ "$failed" = 0 ] && [ -n "$skipped" ] && { echo "SKIPPED in part: $skipped"; exit 77; }
exit $failed
