#!/bin/bash
# The clipboard text of the four screens' worked examples read by a real spreadsheet:
# Gnumeric's ssconvert imports each text as tab-separated values under a German, a French
# and an English locale (made with localedef into a temporary LOCPATH, no root needed), and
# clipboard_sheet_check.py compares the sheet with the text. The program writes each text
# with the decimal point the same locale gives it.
# usage: clipboard_sheet_check.sh CLIPBOARD_TEXT_TEST CHECK_PY   (exit 77: skipped, no
# ssconvert, localedef or locale sources)
set -u
test=$1
check=$2
for tool in ssconvert localedef python3; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
for locale in de_DE fr_FR en_US; do
  [ -e "/usr/share/i18n/locales/$locale" ] ||
    { echo "the sources of locale $locale (package locales) are missing: skipped"; exit 77; }
done
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/locales"

failed=0
# locale, language of the texts (1 English, 2 German, 3 French), the decimal point expected
for run in "de_DE 2 ," "fr_FR 3 ," "en_US 1 ."; do
  read -r locale language point <<<"$run"
  # localedef warns (status 1) about some of its sources and still writes the locale.
  localedef -i "$locale" -f UTF-8 "$tmp/locales/$locale.UTF-8" >"$tmp/localedef.log" 2>&1
  [ -d "$tmp/locales/$locale.UTF-8" ] || { cat "$tmp/localedef.log"; echo "localedef $locale failed"; exit 1; }
  out=$tmp/$locale
  mkdir "$out"
  env LOCPATH="$tmp/locales" LC_ALL="$locale.UTF-8" QV_CLIPBOARD_SHEET_DIR="$out" \
      QV_CLIPBOARD_LANGUAGE="$language" QT_QPA_PLATFORM=offscreen \
      "$test" --gtest_filter='*WritesTheWorkedExamplesForASpreadsheet' >"$tmp/test.log" 2>&1 ||
    { cat "$tmp/test.log"; echo "writing the texts failed"; exit 1; }
  for screen in warrant future bond combination; do
    [ -s "$out/$screen.txt" ] || { echo "$screen: no text written"; failed=1; continue; }
    # No display: ssconvert is a command-line tool and must not need one.
    env -u DISPLAY -u WAYLAND_DISPLAY LOCPATH="$tmp/locales" LC_ALL="$locale.UTF-8" \
        ssconvert -I Gnumeric_stf:stf_csvtab -T Gnumeric_XmlIO:sax \
        "$out/$screen.txt" "$out/$screen.gnumeric" >"$tmp/ssconvert.log" 2>&1 ||
      { cat "$tmp/ssconvert.log"; echo "$screen: ssconvert failed"; failed=1; continue; }
    echo "--- $locale $screen"
    python3 "$check" "$out/$screen.txt" "$out/$screen.gnumeric" "$point" || failed=1
  done
done
exit $failed
