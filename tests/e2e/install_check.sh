#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR under a prefix of its own, checks that the desktop
# entry, icons, AppStream metadata, manual page and licence landed beside the program and its data,
# validates them with desktop-file-validate and appstreamcli, and runs the installed program.
# Usage: install_check.sh BUILD_DIR; prints "1 passed" or the failure, exit 0 on success.
set -euo pipefail
build=$1
id=org.example.kivdezud
prefix=/opt/kivdezud-test
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

DESTDIR=$dest cmake --install "$build" --prefix "$prefix" >"$dest.log" 2>&1 || { cat "$dest.log"; rm -f "$dest.log"; fail "cmake --install failed"; }
rm -f "$dest.log"
root=$dest$prefix

for f in bin/kivdezud share/kivdezud/vi3duz.dll share/kivdezud/help/ruriruvorod.html \
  share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/icons/hicolor/scalable/apps/$id.svg share/man/man1/kivdezud.1 share/man/man1/kivdezud-batch.1 \
  bin/kivdezud-batch share/doc/kivdezud/COPYING; do
  [ -s "$root/$f" ] || fail "not installed: $f"
done
for size in 16 22 24 32 48 64 128 256; do
  png=$root/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -s "$png" ] || fail "no ${size}px icon"
  [ "$(identify -format '%wx%h' "$png")" = "${size}x${size}" ] || fail "the ${size}px icon has another size"
done

entry=$root/share/applications/$id.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate"
grep -qx 'Exec=kivdezud %F' "$entry" || fail "Exec line"
grep -qx "Icon=$id" "$entry" || fail "Icon line"
grep -qx 'Categories=AudioVideo;Video;AudioVideoEditing;' "$entry" || fail "Categories line"
grep -q '^MimeType=.*video/x-msvideo;.*video/mp4;' "$entry" || fail "MimeType line"
appstreamcli validate --no-net --pedantic "$root/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$root/share/metainfo/$id.metainfo.xml" \
  || fail "the metadata does not launch the desktop entry"
for page in kivdezud kivdezud-batch; do
  man -l "$root/share/man/man1/$page.1" >/dev/null 2>&1 || MANWIDTH=80 groff -man -Tutf8 "$root/share/man/man1/$page.1" >/dev/null \
    || fail "the manual page $page.1 does not format"
done

[ "$("$root/bin/kivdezud" --version)" = "kivdezud 1.0" ] || fail "the installed program does not run"
[ "$(env -u DISPLAY "$root/bin/kivdezud-batch" --version)" = "kivdezud-batch 1.0" ] || fail "the installed batch command does not run"

# Started from its prefix, the program paints its window from the installed skin: the dark title
# band, and no question about an error.
program=$root/bin/kivdezud
trap - EXIT
source "$(dirname "$0")/xvfb-session.sh"
trap 'cleanup; rm -rf "$dest"' EXIT
start_program
painted() {
  import -window "$main" "$work/main.png"
  band=$(convert "$work/main.png" -crop 1x1+340+44 -depth 8 -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:)
  read -r r g b <<<"$band"
  [ "$r" -lt 80 ] && [ "$g" -lt 80 ] && [ "$b" -lt 100 ]
}
for _ in $(seq 1 50); do
  painted && break
  sleep 0.2
done
painted || fail "the title band is not painted (pixel $band)"
xdotool search --onlyvisible --name '^Information$' >/dev/null 2>&1 && fail "the installed program met an error"
exit_program
echo "1 passed, 0 failed"
