#!/usr/bin/env bash
# bench/intake-bench.sh BUILD_DIR [FILES] [RUNS] [MODE]: makes FILES (default 500) media files of the
# acceptance size (10 s, 640x480 25 fps, stereo 44.1 kHz, in five containers), then times the
# program's folder intake with the real probe (intakebench) RUNS times (default 1) without a window
# and through the real main window, alternating, and prints the minimum and median of each; then
# ffprobe reading the same durations one file after another. With MODE "saving" it times instead
# the windowless intake with the job list kept in its file against the intake without it,
# alternating RUNS times, and prints the minimum and median of wall and CPU time of each.
set -euo pipefail
build=$1
count=${2:-500}
runs=${3:-1}
mode=${4:-window}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
src=$work/src
media=$work/media
mkdir -p "$src" "$media"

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
ls -l "$src" | awk 'NR>1 {print "source", $9, $5, "bytes"}'

exts=(avi mp4 mpg flv wmv)
for ((i = 0; i < count; i++)); do
  ext=${exts[$((i % 5))]}
  cp "$src/s.$ext" "$media/clip$(printf %03d "$i").$ext"
done
du -sh "$media" | awk '{print "media", $1}'

# Warm the page cache so that both sides read from memory.
cat "$media"/* >/dev/null

if [ "$mode" = saving ]; then
  results=$work/results
  for ((r = 1; r <= runs; r++)); do
    for side in off on; do
      args=("$media")
      [ "$side" = on ] && args+=("$work/joblist-$r.json")
      # mode, wall ms, CPU ms, ms of the last write (- without saving), rows, load average
      "$build/bin/intakebench" "${args[@]}" 2>/dev/null | awk -v m="$side" -v l="$(cut -d' ' -f1 /proc/loadavg)" \
        '{v[$1]=$2} END {print m, v["wall_ms"], v["cpu_ms"], ("final_save_ms" in v ? v["final_save_ms"] : "-"),
                         v["rows"], l}' | tee -a "$results"
    done
  done
  python3 - "$results" <<'PY'
import statistics, sys
rows = [l.split() for l in open(sys.argv[1])]
for mode in ("off", "on"):
    mine = [r for r in rows if r[0] == mode]
    wall = [float(r[1]) for r in mine]
    cpu = [float(r[2]) for r in mine]
    load = [float(r[5]) for r in mine]
    print(f"saving {mode}: wall min {min(wall):.0f} ms median {statistics.median(wall):.0f} ms, "
          f"cpu min {min(cpu):.0f} ms median {statistics.median(cpu):.0f} ms, load {min(load)}-{max(load)}")
PY
  exit 0
fi

echo "--- intake through the job list (real probe), windowless and through the window, alternating"
declare -A walls cpus
for ((r = 1; r <= runs; r++)); do
  for side in windowless window; do
    args=("$media")
    [ "$side" = window ] && args+=(--window)
    # Fresh data and settings folders each run: the window keeps its job list, and a list left by
    # the run before would have the next one ask whether to restore it.
    rm -rf "$work/home"
    mkdir -p "$work/home"/{config,data,state}
    out=$(XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data XDG_STATE_HOME=$work/home/state \
      "$build/bin/intakebench" "${args[@]}")
    wall=$(awk '$1 == "wall_ms" {print $2}' <<<"$out")
    cpu=$(awk '$1 == "cpu_ms" {print $2}' <<<"$out")
    gap=$(awk '$1 == "longest_gap_ms" {print $2}' <<<"$out")
    rows=$(awk '$1 == "rows" {print $2}' <<<"$out")
    echo "run $r $side rows $rows wall_ms $wall cpu_ms $cpu longest_gap_ms $gap load $(cut -d' ' -f1 /proc/loadavg)"
    walls[$side]+="$wall "
    cpus[$side]+="$cpu "
  done
done
stats() { tr ' ' '\n' | grep . | sort -n | awk '{v[NR] = $1} END {m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; print "min", v[1], "median", m}'; }
for side in windowless window; do
  echo "$side wall_ms $(stats <<<"${walls[$side]}") cpu_ms $(stats <<<"${cpus[$side]}")"
done

echo "--- ffprobe, one process per file"
start=$(date +%s.%N)
for f in "$media"/*; do
  ffprobe -v error -show_entries format=duration -of csv=p=0 "$f" >/dev/null
done
end=$(date +%s.%N)
echo "ffprobe_wall_ms $(echo "($end - $start) * 1000 / 1" | bc)"
