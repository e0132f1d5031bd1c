#!/bin/bash
# Installs the build into a fresh prefix and checks what a desktop needs: exactly the
# program, its desktop entry, both icons and the metainfo, valid for the desktop and
# AppStream tools, and a program that, started from the prefix in an empty folder on an
# Xvfb screen, draws its main menu there.
# A missing validator or Xvfb skips (status 77) after all the checks that could run; a
# failed check fails (status 1).
# usage: install_check.sh CMAKE BUILD_DIR SCREEN_PIXELS
set -u
cmake=$1 build=$2 screen_pixels=$3
id=org.quorvane.quorvane
tmp=$(mktemp -d) || exit 1
pid= server=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
skipped=
skip() { echo "SKIPPED: $*"; skipped="$skipped; $*"; }

prefix=$tmp/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 ||
  { cat "$tmp/install.log"; fail "cmake --install failed"; }

expected="bin/quorvane
share/applications/$id.desktop
share/icons/hicolor/256x256/apps/$id.png
share/icons/hicolor/scalable/apps/$id.svg
share/metainfo/$id.metainfo.xml"
installed=$(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$installed" = "$expected" ] || fail "installed files differ:"$'\n'"$installed"
[ -x "$prefix/bin/quorvane" ] || fail "bin/quorvane is not executable"

# A PNG's IHDR holds the width and height as 4-byte big-endian numbers at bytes 16-23.
size=$(od -An -tu1 -j16 -N8 "$prefix/share/icons/hicolor/256x256/apps/$id.png" | tr -s ' ')
[ "$size" = " 0 0 1 0 0 0 1 0" ] || fail "the PNG icon is not 256 x 256 (IHDR:$size)"

desktop=$prefix/share/applications/$id.desktop
for line in "Exec=quorvane" "Icon=$id" "Terminal=false" "Categories=Office;Finance;"; do
  grep -qxF "$line" "$desktop" || fail "the desktop entry lacks $line"
done
# The menus of a German or French desktop show the entry in their own language.
for key in "Name[de]" "Name[fr]" "Comment[de]" "Comment[fr]" "GenericName[de]" "GenericName[fr]"; do
  cut -d= -f1 "$desktop" | grep -qxF "$key" || fail "the desktop entry lacks $key"
done
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
  "$prefix/share/metainfo/$id.metainfo.xml" || fail "the metainfo does not launch $id.desktop"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
else
  skip "desktop-file-validate is not installed (desktop-file-utils): the desktop entry is not validated"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "appstreamcli validate"
else
  skip "appstreamcli is not installed (appstream): the metainfo is not validated"
fi

# The installed program in an empty folder on its own Xvfb screen (a free display chosen
# by the server, so parallel tests do not meet). Without a window manager the window
# stands at the screen's top-left corner, at factor 1 on a 96 dpi screen.
if ! command -v Xvfb >/dev/null; then
  skip "Xvfb is not installed (xvfb): the installed program is not started"
else
  : >"$tmp/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
  server=$!
  deadline=$((SECONDS + 60))
  until [ -s "$tmp/display" ] || [ "$SECONDS" -ge "$deadline" ] || ! kill -0 "$server" 2>/dev/null; do
    sleep 0.1
  done
  [ -s "$tmp/display" ] || { cat "$tmp/xvfb.log"; fail "Xvfb did not start"; }
  display=:$(head -n1 "$tmp/display")

  mkdir "$tmp/empty" && cd "$tmp/empty" || exit 1
  # Settings in a folder of this run: none at the first start, the user's never read.
  start() {
    env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u WAYLAND_DISPLAY DISPLAY="$display" \
      QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$tmp/config" "$prefix/bin/quorvane" >"$tmp/run.log" 2>&1 &
    pid=$!
  }
  start
  # The main menu: the black frame at two opposite corners, the light-grey checkerboard
  # backdrop, a raised button's outline, light bevel, face and shadow, the about panel's
  # outline and white inside, and the language selector with English highlighted.
  DISPLAY="$display" QT_QPA_PLATFORM=xcb "$screen_pixels" 60 \
      0,0,000000 637,399,000000 1,1,BEBEBE 2,1,FFFFFF \
      20,255,000000 22,258,FFFFFF 30,262,BEBEBE 100,279,828282 \
      27,120,000000 30,120,FFFFFF 585,325,000000 585,350,FFFFFF ||
    { cat "$tmp/run.log"; fail "the installed program does not show the main menu"; }
  kill -0 "$pid" 2>/dev/null ||
    { cat "$tmp/run.log"; fail "the installed program did not keep running"; }
  echo "installed, started from $prefix and showing the main menu on $display"
  [ -z "$(ls -A "$tmp/config" 2>/dev/null)" ] || fail "a start without a click wrote settings"

  # German kept in the settings file of an earlier run: the next start shows its menu
  # (the grey backdrop, which the bare screen has not) with the German box highlighted.
  kill "$pid" && wait "$pid" 2>/dev/null
  mkdir -p "$tmp/config/Quorvane" &&
    printf '[General]\nlanguage=german\n' >"$tmp/config/Quorvane/Quorvane.conf" || exit 1
  start
  DISPLAY="$display" QT_QPA_PLATFORM=xcb "$screen_pixels" 60 \
      1,1,BEBEBE 30,120,FFFFFF 585,325,FFFFFF 585,350,000000 585,375,FFFFFF ||
    { cat "$tmp/run.log"; fail "the installed program did not start in the German of its settings"; }
  echo "started again in the German its settings file keeps"
fi

if [ -n "$skipped" ]; then
  echo "skipped in part:${skipped#;}"
  exit 77
fi
exit 0
