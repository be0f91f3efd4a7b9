#!/usr/bin/env bash
# The preview's own window under a real X server: Ctrl+P in the main window opens it, and the
# arrow keys step the picture a frame at a time, Shift+arrow a second, on a clip whose frames
# show their number in their brightness.
# Usage: xvfb_preview.sh PROGRAM [SCREENSHOT]; prints "1 passed" or the failure, exit 0 on success.
set -euo pipefail
program=$(realpath "$1")
shot=${2:-}
source "$(dirname "$0")/xvfb-session.sh"

# 10 frames a second; frame n has the luma 30 + 10n, up to 235.
ffmpeg -v error -y -f lavfi -i "color=c=black:s=320x240:r=10:d=3,geq=lum=min(235\,30+10*N):cb=128:cr=128" \
  -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=3" -c:v mpeg4 -q:v 2 -c:a aac \
  "$media/counted.mp4"

start_program "$media/counted.mp4"
wait_for_rows 1
xdotool windowfocus --sync "$main" key ctrl+p
preview=$(timeout 10 xdotool search --sync --onlyvisible --name '^Preview of counted.mp4$' | head -1 || true)
[ -n "$preview" ] || fail "Ctrl+P opened no preview window"

# The red of the middle of the picture, shown as RGB from the luma: (luma - 16) * 255 / 219.
middle_red() {
  import -window "$preview" "$work/preview.png"
  local size
  size=$(identify -format '%w %h' "$work/preview.png")
  convert "$work/preview.png" -crop "1x1+$((${size% *} / 2))+$((${size#* } / 3))" -depth 8 txt:- |
    sed -n 's/.*(\([0-9]*\),.*/\1/p' | tail -1
}
# Waits up to 5 s for the picture of frame $1.
expect_frame() {
  local want=$(((30 + 10 * $1 - 16) * 255 / 219)) red=
  for _ in $(seq 1 25); do
    red=$(middle_red)
    [ -n "$red" ] && [ $((red - want)) -le 5 ] && [ $((want - red)) -le 5 ] && return 0
    sleep 0.2
  done
  fail "expected frame $1 (red $want), the preview shows red $red"
}

xdotool windowfocus --sync "$preview" key Right Right Right Right Right
expect_frame 5
xdotool key shift+Right
expect_frame 15
xdotool key Left
expect_frame 14
[ -n "$shot" ] && cp "$work/preview.png" "$shot"
echo "1 passed, 0 failed"
