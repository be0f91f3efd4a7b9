#!/usr/bin/env bash
# The whole program under a private X server, driven like a user with xdotool: "Add folder" on the
# skin, "Ok" in the folder chooser (which opens at the home folder, here the media folder), then a
# screenshot whose job list must show one row per playable file, and "File" > "Exit", which must
# save the settings file.
# Usage: xvfb_addfolder.sh PROGRAM [SCREENSHOT]; prints "1 passed" or the failure, exit 0 on success.
set -euo pipefail
program=$(realpath "$1")
shot=${2:-}
source "$(dirname "$0")/xvfb-session.sh"
clip 320x240 "first clip.avi" 3 -c:v mpeg4 -c:a libmp3lame
clip 320x240 "second.mp4" 4 -c:v mpeg4 -c:a aac
clip 320x240 "third.flv" 5 -c:v flv -c:a libmp3lame
clip 320x240 "too short.avi" 1 -c:v mpeg4 -c:a libmp3lame
echo "not a video" >"$media/notes.txt"

start_program

add_media_folder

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

exit_program
grep -q '^OutFormat=0' "$work/config/roradurezadadez.ini" || fail "the settings were not saved on exit"
echo "1 passed, 0 failed"
