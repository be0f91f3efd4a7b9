# Shared by the whole-program scripts (sourced, not run): a work folder removed at exit, `fail`,
# `clip` for test media, a private X server and the program started in it with its own config,
# cache and runtime folders. The caller sets `program` before sourcing it.

work=$(mktemp -d)
app= xvfb= wm=
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*"
  cat "$work/program.log" 2>/dev/null || true
  exit 1
}
# service_failed WHAT LOG: a server the test starts (the X server, the window manager, a bus) did
# not come up; its log says why.
service_failed() {
  echo "--- $2:"
  cat "$2" 2>/dev/null || echo "(not written)"
  fail "$1"
}

media=$work/media
mkdir -p "$media" "$work/config" "$work/cache" "$work/data" "$work/state" "$work/runtime"
chmod 700 "$work/runtime"

clip() { # size name seconds codec args...
  local size=$1 name=$2 seconds=$3; shift 3
  ffmpeg -v error -y -f lavfi -i "testsrc=size=$size:rate=25:duration=$seconds" \
    -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=$seconds" "$@" "$media/$name"
}

# Runs the program with the session's folders and display, arguments passed on, in place of the
# shell that runs it: call it in the background (run_program ... &), and $! is the program itself,
# so a signal sent to it reaches the program.
run_program() {
  cd "$work" && HOME=$media XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_DATA_HOME=$work/data \
    XDG_STATE_HOME=$work/state XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb exec "$program" "$@"
}

# Starts Xvfb (a screen of $SCREEN, 1280x800x24 unless set) once; sets DISPLAY.
start_display() {
  [ -n "$xvfb" ] && return 0
  exec 5<> <(:)
  Xvfb -displayfd 5 -screen 0 "${SCREEN:-1280x800x24}" -nolisten tcp 2>"$work/xvfb.log" &
  xvfb=$!
  read -r -t 10 display <&5 || service_failed "Xvfb did not start" "$work/xvfb.log"
  export DISPLAY=:$display
}

# A real window manager on the display (openbox, without a session manager), for what the window
# manager decides: maximised and full-screen states, frames.
start_window_manager() {
  start_display
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm=$!
  for _ in $(seq 1 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
    sleep 0.1
  done
  service_failed "openbox did not start" "$work/openbox.log"
}

# Starts Xvfb and the program with the given arguments; sets DISPLAY and $app (the program itself,
# started with exec).
launch_program() {
  start_display
  run_program "$@" >"$work/program.log" 2>&1 &
  app=$!
}

# launch_program, then waits for the main window; sets $main and brings it to the skin's size.
start_program() {
  launch_program "$@"
  main=$(timeout 15 xdotool search --sync --onlyvisible --name "^Kiv Dezud Oriduzaze$" | head -1 || true)
  [ -n "$main" ] || fail "no main window"
  to_skin_size
}

# Brings the main window to the skin's own size (702 x 444), where the places clicked lie.
to_skin_size() {
  xdotool windowsize --sync "$main" 702 444
  sleep 0.3
}

# The main window's size as "WIDTHxHEIGHT".
window_size() {
  xdotool getwindowgeometry "$main" | awk '/Geometry:/ { print $2 }'
}

# The program's visible windows (the main window, dialogs, open menus), one id a line.
program_windows() {
  xdotool search --onlyvisible --pid "$app" 2>/dev/null || true
}

# The x of an element's centre in the main window at its present width, from the element's left
# edge and width at the skin's size and the shares of the extra width its edges follow (the
# element's anchor in data/vi3duz.dll): element_x LEFT WIDTH LEFT_SHARE RIGHT_SHARE.
element_x() {
  local size
  size=$(window_size)
  awk -v l="$1" -v w="$2" -v a="$3" -v b="$4" -v W="${size%x*}" \
    'BEGIN { g = W - 702; print int((l + int(a * g + 0.5) + l + w + int(b * g + 0.5)) / 2) }'
}

# Clicks "addfolder" and takes the chooser's folder with Enter (it opens at the remembered folder,
# by default the Videos folder, here the home folder: the media folder).
add_media_folder() {
  xdotool mousemove --window "$main" "$(element_x 118 98 0.14 0.28)" 120 click 1 # "addfolder"
  chooser=$(timeout 10 xdotool search --sync --onlyvisible --name "^File Directory$" | head -1 || true)
  [ -n "$chooser" ] || fail "the folder chooser did not open"
  sleep 0.3
  xdotool windowfocus --sync "$chooser" key Return
}

# "File" > "Exit" (the menu's last item); fails unless the program ends within 5 s.
exit_program() {
  local before
  before=$(program_windows | wc -l)
  xdotool mousemove --window "$main" "$(element_x 366 62 0.55 0.65)" 24 click 1 # "file"
  for _ in $(seq 1 50); do
    [ "$(program_windows | wc -l)" -gt "$before" ] && break
    sleep 0.1
  done
  xdotool key Up Return
  for _ in $(seq 1 50); do
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$app" 2>/dev/null && fail "Exit did not end the program"
  app=
}

# Answers the next "Information" question (a refused file) with "No" by Escape; fails when none
# shows within 3 s.
refuse_next_file() {
  local box=
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    box=$(xdotool search --onlyvisible --name '^Information$' 2>/dev/null | head -1 || true)
    if [ -n "$box" ]; then
      xdotool windowfocus --sync "$box" key Escape
      return 0
    fi
    sleep 0.3
  done
  fail "the short file was not refused"
}

# Waits up to 10 s for the job list to show $1 rows; fails with the count it shows otherwise.
wait_for_rows() {
  local rows=
  for _ in $(seq 1 50); do
    rows=$(job_rows)
    [ "$rows" = "$1" ] && return 0
    sleep 0.2
  done
  fail "expected $1 rows in the job list, saw $rows"
}

# Screenshot of the main window into $work/main.png, and the number of rows of the job list:
# horizontal bands with dark pixels in the "Status" column (x 301..371 of the window, the list from
# y 150 down), less the header band.
job_rows() {
  import -window "$main" "$work/main.png"
  convert "$work/main.png" -crop 60x232+305+150 +repage -colorspace Gray -threshold 55% \
    -scale '1x232!' -depth 8 txt:- | awk 'NR > 1 { split($1, p, "[,:]"); v = ($2 ~ /255/) ? 0 : 1;
      if (v && !inside) n++; inside = v } END { print n - 1 }'
}
