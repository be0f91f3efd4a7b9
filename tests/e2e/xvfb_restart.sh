#!/usr/bin/env bash
# The whole program whose first show fails (its settings folder cannot be made: a file stands in
# its place): the error's text is in the log, the restart question shows, and Yes must end this
# process and start a new one that runs on its own (it asks the same question, being in the same
# state) rather than hand itself back to the old one.
# Usage: xvfb_restart.sh PROGRAM; prints "1 passed" or the failure, exit 0 on success.
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/xvfb-session.sh"
second=
trap '[ -n "$second" ] && kill "$second" 2>/dev/null; cleanup' EXIT

rm -rf "$work/config"
touch "$work/config"

# The window id of the visible restart question, once there is one (up to 15 s).
question() {
  timeout 15 xdotool search --sync --onlyvisible --name '^Information$' | head -1 || true
}

launch_program
box=$(question)
[ -n "$box" ] || fail "no restart question after the failed first show"
grep -q 'error: Unable to write to ' "$work/state/kivdezud/kivdezud.log" ||
  fail "the error is not in the log: $(cat "$work/state/kivdezud/kivdezud.log" 2>/dev/null)"
xdotool windowfocus --sync "$box" key Return # Yes, the default

for _ in $(seq 1 100); do
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$app" 2>/dev/null && fail "the old process did not end after Yes"
app=

box=$(question)
[ -n "$box" ] || fail "no new process came up (it handed itself to the old one)"
second=$(xdotool getwindowpid "$box")
[ -n "$second" ] || fail "the new process's question has no process id"
kill "$second"
second=
echo "1 passed, 0 failed"
