#!/usr/bin/env bash
# The window's states under a real window manager (openbox): F11 makes the main window full screen
# and back, a maximised or full-screen window comes back so at the next start, and at twice the
# scale on a 1920 x 1080 screen neither the main window nor the preview's window opens larger than
# the screen.
# Usage: xvfb_windowstate.sh PROGRAM; prints "1 passed" or the failure, exit 0 on success.
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/xvfb-session.sh"

# Waits up to 5 s for the main window's _NET_WM_STATE to hold (or, with "!", to lack) $1.
wait_for_state() {
  local want=$1 lacking=
  if [ "${want:0:1}" = "!" ]; then
    lacking=1
    want=${want:1}
  fi
  for _ in $(seq 1 50); do
    if xprop -id "$main" _NET_WM_STATE 2>/dev/null | grep -q "$want"; then
      [ -z "$lacking" ] && return 0
    else
      [ -n "$lacking" ] && return 0
    fi
    sleep 0.1
  done
  fail "the window's state is $(xprop -id "$main" _NET_WM_STATE), waiting for ${lacking:+no }$want"
}

find_main() {
  main=$(timeout 15 xdotool search --sync --onlyvisible --name "^Kiv Dezud Oriduzaze$" | head -1 || true)
  [ -n "$main" ] || fail "no main window"
  xdotool windowactivate --sync "$main"
  sleep 0.5
}

# The bottom and right edges of window $1's frame, in screen pixels: "RIGHT BOTTOM".
frame_edges() {
  local frame
  frame=$(xwininfo -id "$1" -frame 2>/dev/null || xwininfo -id "$1")
  awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
       /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x + w, y + h }' <<<"$frame"
}

start_window_manager
launch_program
find_main

# F11 toggles full screen.
xdotool key F11
wait_for_state _NET_WM_STATE_FULLSCREEN
[ "$(window_size)" = "1280x800" ] || fail "full screen is $(window_size), not the screen's 1280x800"
xdotool key F11
wait_for_state '!_NET_WM_STATE_FULLSCREEN'

# Maximised, closed, started again: maximised.
wmctrl -i -r "$main" -b add,maximized_vert,maximized_horz
wait_for_state _NET_WM_STATE_MAXIMIZED_VERT
exit_program
run_program >"$work/program.log" 2>&1 &
app=$!
find_main
wait_for_state _NET_WM_STATE_MAXIMIZED_VERT
wait_for_state _NET_WM_STATE_MAXIMIZED_HORZ

# Full screen, closed, started again: full screen.
xdotool key F11
wait_for_state _NET_WM_STATE_FULLSCREEN
xdotool key ctrl+q
for _ in $(seq 1 50); do
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$app" 2>/dev/null && fail "Ctrl+Q did not end the program"
run_program >"$work/program.log" 2>&1 &
app=$!
find_main
wait_for_state _NET_WM_STATE_FULLSCREEN
kill "$app"
wait "$app" 2>/dev/null || true
kill "$wm" "$xvfb" 2>/dev/null || true
wait "$wm" "$xvfb" 2>/dev/null || true
app= wm= xvfb=

# Twice the scale on a 1920 x 1080 screen, from a fresh state: every window within the screen.
rm -rf "$work/state" && mkdir -p "$work/state"
export QT_SCALE_FACTOR=2
SCREEN=1920x1080x24 start_window_manager
launch_program
find_main
read -r right bottom <<<"$(frame_edges "$main")"
[ "$right" -le 1920 ] && [ "$bottom" -le 1080 ] || fail "the main window reaches $right,$bottom on 1920x1080"
xdotool key ctrl+p
preview=$(timeout 10 xdotool search --sync --onlyvisible --name "^Preview$" | head -1 || true)
[ -n "$preview" ] || fail "the preview window did not open"
sleep 0.5
read -r right bottom <<<"$(frame_edges "$preview")"
[ "$right" -le 1920 ] && [ "$bottom" -le 1080 ] || fail "the preview window reaches $right,$bottom on 1920x1080"
echo "1 passed"
