#!/bin/bash
# Installs the build into a fresh prefix and checks what a desktop needs: exactly the
# program, its desktop entry, both icons and the metainfo, valid for the desktop and
# AppStream tools, and a program that starts from the prefix in an empty folder.
# usage: install_check.sh CMAKE BUILD_DIR
set -u
cmake=$1 build=$2
id=org.quorvane.quorvane
tmp=$(mktemp -d) || exit 1
pid=
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$tmp"; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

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
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
  "$prefix/share/metainfo/$id.metainfo.xml" || fail "the metainfo does not launch $id.desktop"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
else
  echo "desktop-file-validate not installed: the desktop entry is not validated"
fi
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" ||
  fail "appstreamcli validate"

# The installed program in an empty folder, on Qt's offscreen screen: still running after
# a second means it has started and waits for the mouse.
mkdir "$tmp/empty" && cd "$tmp/empty" || exit 1
QT_QPA_PLATFORM=offscreen "$prefix/bin/quorvane" >"$tmp/run.log" 2>&1 &
pid=$!
sleep 1
kill -0 "$pid" 2>/dev/null ||
  { cat "$tmp/run.log"; fail "the installed program did not keep running"; }
echo "installed and started from $prefix"
