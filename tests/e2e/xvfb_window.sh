#!/usr/bin/env bash
# The real window on a 1280 x 800 screen: it opens larger than the skin, with the preview (the dark
# screen of the skin) wider than 480 pixels; at 1280 x 800 the list and the preview take the room;
# "File" > "Exit" keeps the size, and the next start opens at it again.
# Usage: xvfb_window.sh PROGRAM [SCREENSHOT]; prints "1 passed" or the failure, exit 0 on success.
set -euo pipefail
program=$(realpath "$1")
shot=${2:-}
source "$(dirname "$0")/xvfb-session.sh"

# The longest run of pixels of colour $2 (ImageMagick's "#rrggbb") on row $1 of the window's
# screenshot.
run_of() {
  import -window "$main" "$work/window.png"
  convert "$work/window.png" -crop "x1+0+$1" +repage -depth 8 txt:- |
    awk -v want="$2" 'NR > 1 { c = ($3 == want); if (c) { n++; if (n > best) best = n } else n = 0 } END { print best + 0 }'
}

# Waits up to 5 s for the main window to have size $1.
wait_for_size() {
  for _ in $(seq 1 50); do
    [ "$(window_size)" = "$1" ] && return 0
    sleep 0.1
  done
  fail "the window is $(window_size), not $1"
}

launch_program
main=$(timeout 15 xdotool search --sync --onlyvisible --name "^Kiv Dezud Oriduzaze$" | head -1 || true)
[ -n "$main" ] || fail "no main window"
wait_for_size 1120x700
sleep 0.5
# The preview's screen is a gradient; its top row (y 244 in the window) is one colour.
preview=$(run_of 244 "#141C26")
[ "$preview" -ge 480 ] || fail "the preview is $preview pixels wide at 1120 x 700"
list=$(run_of 300 "#FFFFFF")
[ "$list" -ge 500 ] || fail "the job list is $list pixels wide at 1120 x 700"

xdotool windowsize --sync "$main" 1280 800
wait_for_size 1280x800
sleep 0.5
preview=$(run_of 244 "#141C26")
[ "$preview" -ge 590 ] || fail "the preview is $preview pixels wide at 1280 x 800"
list=$(run_of 300 "#FFFFFF")
[ "$list" -ge 570 ] || fail "the job list is $list pixels wide at 1280 x 800"
[ -n "$shot" ] && cp "$work/window.png" "$shot"

exit_program
[ -f "$work/state/kivdezud/window.ini" ] || fail "the window's size was not kept"
run_program >"$work/program.log" 2>&1 &
app=$!
main=$(timeout 15 xdotool search --sync --onlyvisible --name "^Kiv Dezud Oriduzaze$" | head -1 || true)
[ -n "$main" ] || fail "no main window at the second start"
wait_for_size 1280x800
echo "1 passed, 0 failed"
