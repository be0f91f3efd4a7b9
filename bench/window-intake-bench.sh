#!/usr/bin/env bash
# bench/window-intake-bench.sh BUILD_DIR [FILES] [RUNS]: the cost of taking a folder of FILES media
# files (default 500, the acceptance size of intake-bench.sh) measured from outside the process, as
# a user pays it, against the batch command probing the same files. The two sides alternate RUNS
# times (default 3):
#   window  the program under a private Xvfb, started, "Add folder" clicked and the folder chooser's
#           "Ok" pressed (xdotool), left until its saved job list holds every file, then "File" >
#           "Exit": GNU time's wall and CPU of the whole process, start-up and exit included;
#   batch   kivdezud-batch --format mp3 --skip-existing on the folder, every output already there,
#           whole and made by an earlier batch run from its very source: it probes every file as
#           its intake does, checks each output and converts none.
# Prints each run (wall s, CPU s, load average) and the minimum and median of each side.
set -euo pipefail
build=$(realpath "$1")
count=${2:-500}
runs=${3:-3}
work=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
src=$work/src
media=$work/media
mkdir -p "$src" "$media" "$work/out"

make_source() { # name, codec args...
  local name=$1; shift
  ffmpeg -v error -y -f lavfi -i testsrc2=size=640x480:rate=25:duration=10 \
    -f lavfi -i sine=frequency=440:sample_rate=44100:duration=10 -ac 2 "$@" "$src/$name"
}
make_source s.avi -c:v mpeg4 -b:v 1000k -c:a libmp3lame -b:a 128k
make_source s.mp4 -c:v libx264 -preset veryfast -b:v 1000k -c:a aac -b:a 128k
make_source s.mpg -c:v mpeg1video -b:v 1500k -c:a mp2 -b:a 192k
make_source s.flv -c:v flv -b:v 800k -c:a libmp3lame -b:a 128k -ar 44100
make_source s.wmv -c:v wmv2 -b:v 1000k -c:a wmav2 -b:a 128k
exts=(avi mp4 mpg flv wmv)
for ((i = 0; i < count; i++)); do
  name=clip$(printf %03d "$i")
  cp "$src/s.${exts[$((i % 5))]}" "$media/$name.${exts[$((i % 5))]}"
done
# The outputs as a finished batch leaves them (with the record of which source made each), which
# is what --skip-existing takes for done; an empty placeholder would be converted again.
mkdir -p "$work/setup"/{config,cache}
XDG_CONFIG_HOME=$work/setup/config XDG_CACHE_HOME=$work/setup/cache \
  "$build/bin/kivdezud-batch" --format mp3 --quiet --output "$work/out" "$media" >/dev/null
cat "$media"/* >/dev/null

exec 5<> <(:)
Xvfb -displayfd 5 -screen 0 1280x800x24 -nolisten tcp 2>/dev/null &
xvfb=$!
read -r -t 10 display <&5 || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$display

load() { cut -d' ' -f1 /proc/loadavg; }

# One window run in fresh folders; prints "wall cpu load".
window_run() {
  local home=$work/run
  rm -rf "$home"
  mkdir -p "$home"/{config,cache,data,state,runtime}
  chmod 700 "$home/runtime"
  (cd "$home" && HOME=$media XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache XDG_DATA_HOME=$home/data \
    XDG_STATE_HOME=$home/state XDG_RUNTIME_DIR=$home/runtime QT_QPA_PLATFORM=xcb \
    exec /usr/bin/time -f "%e %U %S" -o "$home/time" "$build/bin/kivdezud" >"$home/log" 2>&1) &
  local timer=$!
  local main chooser
  main=$(timeout 30 xdotool search --sync --onlyvisible --name "^Kiv Dezud Oriduzaze$" | head -1)
  xdotool mousemove --window "$main" 167 120 click 1 # "addfolder"
  chooser=$(timeout 30 xdotool search --sync --onlyvisible --name "^File Directory$" | head -1)
  xdotool mousemove --window "$chooser" 73 228 click 1 # "Ok"
  local list=
  for _ in $(seq 1 1200); do
    list=$(find "$home/data" -name joblist.json 2>/dev/null | head -1)
    [ -n "$list" ] && [ "$(grep -o '"source"' "$list" | wc -l)" -ge "$count" ] && break
    sleep 0.1
  done
  xdotool mousemove --window "$main" 397 24 click 1 # "file"
  sleep 0.5
  xdotool key Up Return
  wait "$timer"
  awk -v load="$(load)" '{ printf "%.2f %.2f %s\n", $1, $2 + $3, load }' "$home/time"
}

# One batch run; prints "wall cpu load".
batch_run() {
  local home=$work/batch
  rm -rf "$home"
  mkdir -p "$home"/{config,cache}
  XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache /usr/bin/time -f "%e %U %S" -o "$home.time" \
    "$build/bin/kivdezud-batch" --format mp3 --skip-existing --quiet --output "$work/out" "$media" >/dev/null 2>&1
  [ "$(find "$work/out" -name '*.mp3' | wc -l)" -eq "$count" ] || { echo "the batch converted a file again" >&2; exit 1; }
  awk -v load="$(load)" '{ printf "%.2f %.2f %s\n", $1, $2 + $3, load }' "$home.time"
}

: >"$work/runs"
for ((r = 1; r <= runs; r++)); do
  echo "window $(window_run)" | tee -a "$work/runs"
  echo "batch $(batch_run)" | tee -a "$work/runs"
done
stats() { sort -n | awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.2f / %.2f", v[1], m }'; }
for side in window batch; do
  echo "$side: wall min / median $(awk -v s=$side '$1 == s { print $2 }' "$work/runs" | stats) s," \
    "CPU min / median $(awk -v s=$side '$1 == s { print $3 }' "$work/runs" | stats) s," \
    "load $(awk -v s=$side '$1 == s { print $4 }' "$work/runs" | sort -n | sed -n '1p;$p' | paste -sd-)"
done
