#!/bin/bash
# Without a display the program must end with status 1 and one sentence on standard
# error, not Qt's abort: once with no display set at all, once with one that is not there.
# usage: no_display_check.sh QUORVANE
set -u
program=$1
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
failed=0
check() {  # name, expected part of the sentence, environment...
  local name=$1 part=$2
  shift 2
  (cd "$tmp" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
     XDG_CONFIG_HOME="$tmp/config" "$@" timeout 20 "$program" >"$tmp/out" 2>"$tmp/err")
  local rc=$? lines
  lines=$(wc -l <"$tmp/err")
  if [ "$rc" != 1 ] || [ "$lines" != 1 ] || [ -s "$tmp/out" ] ||
     ! grep -qF "quorvane: no graphical display could be opened ($part)" "$tmp/err"; then
    echo "FAIL $name: status $rc, $lines lines on stderr:"
    cat "$tmp/err"
    failed=1
  fi
}
check "no display" "neither DISPLAY nor WAYLAND_DISPLAY is set"
check "display not there" "DISPLAY=:999" DISPLAY=:999
exit $failed
