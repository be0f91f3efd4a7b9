#!/usr/bin/env bash
# The whole program under a private X server, driven like a user with xdotool: "Add folder" on the
# skin, "Ok" in the folder chooser (which opens at the home folder, here the media folder), then a
# screenshot whose job list must show one row per playable file, and "File" > "Exit", which must
# save the settings file.
# Usage: xvfb_addfolder.sh PROGRAM [SCREENSHOT]; prints "1 passed" or the failure, exit 0 on success.
set -euo pipefail
program=$(realpath "$1")
shot=${2:-}
work=$(mktemp -d)
app= xvfb=
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*"
  cat "$work/program.log" 2>/dev/null || true
  exit 1
}

media=$work/media
mkdir -p "$media" "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
clip() { # name seconds codec args...
  local name=$1 seconds=$2; shift 2
  ffmpeg -v error -y -f lavfi -i "testsrc=size=320x240:rate=25:duration=$seconds" \
    -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=$seconds" "$@" "$media/$name"
}
clip "first clip.avi" 3 -c:v mpeg4 -c:a libmp3lame
clip "second.mp4" 4 -c:v mpeg4 -c:a aac
clip "third.flv" 5 -c:v flv -c:a libmp3lame
clip "too short.avi" 1 -c:v mpeg4 -c:a libmp3lame
echo "not a video" >"$media/notes.txt"

exec 5<> <(:)
Xvfb -displayfd 5 -screen 0 1280x800x24 -nolisten tcp 2>/dev/null &
xvfb=$!
read -r -t 10 display <&5 || fail "Xvfb did not start"
export DISPLAY=:$display

# The program starts in its own subshell with exec, so $app is the program itself.
(cd "$work" && HOME=$media XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb \
  exec "$program") >"$work/program.log" 2>&1 &
app=$!
main=$(timeout 15 xdotool search --sync --onlyvisible --name "^Kiv Dezud Oriduzaze$" | head -1 || true)
[ -n "$main" ] || fail "no main window"
sleep 0.5

xdotool mousemove --window "$main" 167 120 click 1 # "addfolder"
chooser=$(timeout 10 xdotool search --sync --onlyvisible --name "^File Directory$" | head -1 || true)
[ -n "$chooser" ] || fail "the folder chooser did not open"
sleep 0.3
xdotool mousemove --window "$chooser" 73 228 click 1 # "Ok"

# The refusal of "too short.avi" asks a question; "No" is the answer by Escape.
for _ in 1 2 3 4 5 6 7 8 9 10; do
  box=$(xdotool search --onlyvisible --name '^Information$' 2>/dev/null | head -1 || true)
  if [ -n "$box" ]; then
    sleep 0.3
    xdotool key Escape
    break
  fi
  sleep 0.3
done
[ -n "$box" ] || fail "the short file was not refused"
sleep 1

import -window "$main" "$work/main.png"
[ -n "$shot" ] && cp "$work/main.png" "$shot"

# Rows of the job list: horizontal bands with dark pixels in the "Status" column (x 301..371 of the
# window, the list from y 150 down); the header band comes first.
bands=$(convert "$work/main.png" -crop 60x232+305+150 +repage -colorspace Gray -threshold 55% \
  -scale '1x232!' -depth 8 txt:- | awk 'NR > 1 { split($1, p, "[,:]"); v = ($2 ~ /255/) ? 0 : 1;
    if (v && !inside) n++; inside = v } END { print n }')
[ "$bands" = 4 ] || fail "expected the header and 3 rows in the job list, saw $bands bands"

xdotool mousemove --window "$main" 397 24 click 1 # "file"
sleep 0.5
xdotool key Up Return # the last item, "Exit"
for _ in $(seq 1 50); do
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$app" 2>/dev/null && fail "Exit did not end the program"
app=
grep -q '^OutFormat=0' "$work/config/roradurezadadez.ini" || fail "the settings were not saved on exit"
echo "1 passed, 0 failed"
