#!/usr/bin/env bash
# The whole program started from a shell or a file manager: --help, --version and an unknown
# option end at once without a display; a file and a folder given as arguments become rows after
# the window shows (a short clip in the folder refused with the usual question); a second start
# with a file:// URL hands it to the running window and ends with 0; then "File" > "Exit".
# Usage: xvfb_arguments.sh PROGRAM; prints "1 passed" or the failure, exit 0 on success.
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/xvfb-session.sh"

out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help) || fail "--help did not exit 0"
grep -q '^Usage: kivdezud ' <<<"$out" || fail "--help printed no usage: $out"
grep -q -- '--version' <<<"$out" || fail "--help does not list --version"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version) || fail "--version did not exit 0"
[ "$out" = "kivdezud 1.0" ] || fail "--version printed: $out"
set +e
err=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --no-such-option 2>&1 >/dev/null)
code=$?
set -e
[ "$code" = 2 ] || fail "an unknown option exited with $code, not 2"
grep -q "Unknown option 'no-such-option'" <<<"$err" || fail "no error for the unknown option: $err"
grep -q '^Usage: ' <<<"$err" || fail "no usage after the unknown option: $err"

mkdir -p "$media/folder"
clip 320x240 "first clip.avi" 3 -c:v mpeg4 -c:a libmp3lame
clip 320x240 "folder/second.mp4" 3 -c:v mpeg4 -c:a aac
clip 320x240 "folder/too short.avi" 1 -c:v mpeg4 -c:a libmp3lame
clip 320x240 "later one.flv" 3 -c:v flv -c:a libmp3lame

# Relative to the program's working folder ($work), and absolute.
start_program "media/first clip.avi" "$media/folder"
refuse_next_file
wait_for_rows 2

# The second start ends at once with 0, and its file joins the first window's list.
run_program "file://$media/later%20one.flv" >"$work/second.log" 2>&1 &
second=$!
for _ in $(seq 1 100); do
  kill -0 "$second" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$second" 2>/dev/null && fail "the second start did not end"
set +e
wait "$second"
code=$?
set -e
[ "$code" = 0 ] || fail "the second start exited with $code: $(cat "$work/second.log")"
kill -0 "$app" || fail "the first program ended"
[ "$(xdotool search --onlyvisible --name '^Kiv Dezud Oriduzaze$' | wc -l)" = 1 ] || fail "a second window opened"
wait_for_rows 3

exit_program
echo "1 passed, 0 failed"
