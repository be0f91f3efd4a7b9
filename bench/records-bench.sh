#!/usr/bin/env bash
# bench/records-bench.sh OURS BASE [RUNS]: what a record per input, the output names claimed on the
# file system and the duration check of --skip-existing cost. 100 small sources (3 s, 160x120, one
# caption in ten folders, so most names are numbered) converted to MP3: once in one process with
# --jobs 2, once one process per file (as GNU Parallel runs it), and a --skip-existing rerun over
# the finished outputs; each with the batch command OURS against BASE (a build without them),
# alternating run by run. Prints min and median of wall and CPU seconds and the load.
set -euo pipefail
ours=$1
base=$2
runs=${3:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
# shellcheck source=bench/timing.sh
source "$(dirname "$0")/timing.sh"

ffmpeg -v error -nostdin -f lavfi -i "testsrc=size=160x120:rate=25:duration=3" -f lavfi -i "sine=duration=3" \
  -c:v mpeg4 -c:a mp3 -shortest "$work/clip.avi"
for d in $(seq 0 9); do
  mkdir -p "$work/in/$d"
  for i in $(seq 0 9); do cp "$work/clip.avi" "$work/in/$d/clip$i.avi"; done
done

one_process() { "$1" --format mp3 --output "$work/out" --jobs 2 --json --quiet "$work"/in/*; }
per_file() { find "$work/in" -name '*.avi' -print0 | xargs -0 -n1 -P2 "$1" --format mp3 --output "$work/out" --json --quiet; }
rerun() { "$1" --format mp3 --output "$work/out" --jobs 2 --json --quiet --skip-existing "$work"/in/*; }

for mode in one_process per_file rerun; do
  : >"$work/ours.txt"
  : >"$work/base.txt"
  for ((r = 0; r < runs; r++)); do
    for who in ours base; do
      binary=$ours
      [ "$who" = base ] && binary=$base
      rm -rf "$work/out"
      [ "$mode" = rerun ] && one_process "$binary" >/dev/null 2>&1
      measure bash -c "$(declare -f one_process per_file rerun); work=$work; $mode $binary" >>"$work/$who.txt"
    done
  done
  for who in ours base; do
    wall=$(cut -d' ' -f1 "$work/$who.txt" | min_median)
    cpu=$(cut -d' ' -f2 "$work/$who.txt" | min_median)
    load=$(cut -d' ' -f4 "$work/$who.txt" | min_median)
    echo "$mode $who: wall min/median $wall s, CPU min/median $cpu s, load min/median $load"
  done
done
