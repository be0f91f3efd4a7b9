#!/usr/bin/env bash
# bench/window-cost-bench.sh BUILD_DIR [RUNS] [FORMAT] [OTHER_KIVDEZUD]: the window's own cost of a
# conversion, measured from outside: the real window under Xvfb converts one 30 s 1280x720 H.264
# source (given as its argument) to FORMAT (default mp4), and the CPU time the process spent from
# the click on "Convert" to the row's "Finish" is set against the CPU time of the whole
# `kivdezud-batch --jobs 1` doing the same job with the same settings file (its start-up included).
# Runs alternate; prints min and median of each and their ratio, and the load. OTHER_KIVDEZUD (a
# window program of another build, main's say) is measured the same way beside it.
set -euo pipefail
build=$(realpath "$1")
runs=${2:-3}
format=${3:-mp4}
other=${4:-}
here=$(dirname "$(realpath "$0")")
program=$build/bin/kivdezud
batch=$build/bin/kivdezud-batch
source "$here/../tests/e2e/xvfb-session.sh"
ffmpeg -v error -nostdin -f lavfi -i "testsrc2=size=1280x720:rate=25:duration=30" \
  -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=30" -ac 2 \
  -c:v libx264 -preset veryfast -pix_fmt yuv420p -c:a aac -b:a 128k "$media/clip.mp4"
index=$(case $format in mp4) echo 3 ;; mkv) echo 13 ;; mp3) echo 9 ;; mpeg2) echo 2 ;; *) echo "$format" ;; esac)
out=$work/out
ticks=$(getconf CLK_TCK)
# The program runs as the child of the session's launching shell ($app).
cpu_of() { awk -v t="$ticks" '{ print ($14 + $15) / t }' "/proc/$(pgrep -P "$1" | head -1)/stat"; }
finished() {
  python3 -c 'import json,sys; j=json.load(open(sys.argv[1]))["jobs"]; sys.exit(not j or any(r["status"] != "Finish" for r in j))' \
    "$(find "$work/data" -name joblist.json | head -1)" 2>/dev/null
}
settings() {
  rm -rf "$out" "$work/data" && mkdir -p "$out" "$work/data"
  printf '[Video]\nOutFormat=%s\noutput=%s\nOpen=0\n' "$index" "$out" >"$work/config/roradurezadadez.ini"
}

# window PROGRAM: prints the CPU seconds of one conversion in the window.
window() {
  program=$1
  settings
  start_program "$media/clip.mp4"
  wait_for_rows 1
  sleep 1
  local before after
  before=$(cpu_of "$app")
  xdotool mousemove --window "$main" 457 120 click 1 # "convert"
  for _ in $(seq 1 1500); do
    finished && break
    sleep 0.2
  done
  finished || fail "the row does not say Finish"
  after=$(cpu_of "$app")
  exit_program
  kill "$xvfb" 2>/dev/null || true
  xvfb=
  awk -v a="$after" -v b="$before" 'BEGIN { printf "%.2f\n", a - b }'
}
batch_cpu() {
  settings
  /usr/bin/time -f '%U %S' -o "$work/time" env HOME="$media" XDG_CONFIG_HOME="$work/config" \
    XDG_CACHE_HOME="$work/cache" "$batch" --quiet --jobs 1 --settings "$work/config/roradurezadadez.ini" \
    --format "$index" --output "$out" "$media/clip.mp4" >/dev/null
  awk '{ printf "%.2f\n", $1 + $2 }' "$work/time"
}
stats() { sort -n | awk '{ v[NR] = $1 } END { printf "%.2f %.2f", v[1], (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

echo "load before: $(uptime | sed 's/.*load average: //')"
ours=() theirs=() others=()
for ((r = 0; r < runs; r++)); do
  ours+=("$(window "$build/bin/kivdezud")")
  theirs+=("$(batch_cpu)")
  [ -n "$other" ] && others+=("$(window "$other")")
done
o=$(printf '%s\n' "${ours[@]}" | stats)
t=$(printf '%s\n' "${theirs[@]}" | stats)
awk -v o="$o" -v t="$t" -v f="$format" 'BEGIN { split(o, a, " "); split(t, b, " ");
  printf "%s: window %.2f/%.2f s CPU, kivdezud-batch --jobs 1 %.2f/%.2f s CPU (min/median); ratio %.3f (min) %.3f (median)\n",
    f, a[1], a[2], b[1], b[2], a[1] / b[1], a[2] / b[2] }'
if [ -n "$other" ]; then
  x=$(printf '%s\n' "${others[@]}" | stats)
  awk -v x="$x" -v t="$t" 'BEGIN { split(x, a, " "); split(t, b, " ");
    printf "other window: %.2f/%.2f s CPU; ratio %.3f (min) %.3f (median)\n", a[1], a[2], a[1] / b[1], a[2] / b[2] }'
fi
echo "load after: $(uptime | sed 's/.*load average: //')"
