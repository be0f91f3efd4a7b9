#!/usr/bin/env bash
# bench/scaleout-bench.sh BUILD_DIR [RUNS]: the overhead of the scale-out recipes of docs/scaling.md
# on this machine, against one batch command doing the same work:
#   - one: `kivdezud-batch --jobs 2` on 20 sources of 10 s (1280x720 25 fps MPEG-4 + MP3 in AVI)
#     to MP4 with the first-start settings;
#   - parallel: the Parallel recipe's command, one process per file, two at once on this machine;
#   - slurm: the Slurm recipe's array (2 tasks, the node's 2 cores each) on the single-node cluster
#     of the tests, CPU time summed over the tasks' batch processes.
# The runs alternate one, parallel, slurm, RUNS (default 3) times; min and median of wall and CPU
# time (user + system). Then the per-file cost of 300 small sources (2.2 s, 160x120), one process
# per file against one process, and the peak RSS of --jobs 4 on the 20 sources. Needs root for the
# cluster; run it under `flock /work/bench.lock`.
set -euo pipefail
build=$(cd "$1" && pwd)
runs=${2:-3}
here=$(cd "$(dirname "$0")" && pwd)
batch="$build/bin/kivdezud-batch"
[ -x "$batch" ] || { echo "build the target kivdezud-batch in $build first" >&2; exit 2; }
skip() { echo "cannot run: $*" >&2; exit 2; }
source "$here/../tests/cli/support/slurm.sh"
work=$(mktemp -d)
chmod 755 "$work"
trap 'stop_slurm; rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/home/.parallel" "$work/big" "$work/small"
touch "$work/home/.parallel/will-cite"
# Every batch process, whoever starts it, adds its CPU time to cpu.txt.
cat > "$work/bin/kivdezud-batch" << SHIM
#!/bin/sh
exec /usr/bin/time -a -o "$work/cpu.txt" -f '%U %S %M' "$batch" "\$@"
SHIM
chmod +x "$work/bin/kivdezud-batch"
export PATH=$work/bin:$PATH HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_CACHE_HOME=$work/home/cache
unset DISPLAY
start_slurm "$work/slurm"

for i in $(seq -w 1 20); do
  ffmpeg -v error -nostdin -f lavfi -i "testsrc2=size=1280x720:rate=25:duration=10" \
    -f lavfi -i "sine=frequency=$((300 + 10#$i * 20)):sample_rate=44100:duration=10" -ac 2 \
    -c:v mpeg4 -q:v 4 -c:a libmp3lame -b:a 192k "$work/big/film$i.avi"
done
for i in $(seq -w 1 300); do
  ffmpeg -v error -nostdin -f lavfi -i "testsrc=size=160x120:rate=25:duration=2.2" \
    -f lavfi -i "sine=frequency=$((200 + 10#$i)):duration=2.2" -c:v mpeg4 -c:a mp2 "$work/small/clip$i.avi"
done
cat "$work"/big/* "$work"/small/* > /dev/null

cat > "$work/convert.sh" << 'TASK'
#!/bin/bash
exec kivdezud-batch --quiet --json --jobs "${SLURM_CPUS_PER_TASK:-1}" \
  --shard "$SLURM_ARRAY_TASK_ID/$SLURM_ARRAY_TASK_COUNT" --files-from "$1" -0 \
  --mirror-tree "$2" --format "$3" --output "$4"
TASK
chmod +x "$work/convert.sh"

# Runs one way over the sources in $1; prints "wall_s cpu_s" (CPU of every batch process).
run_way() {
  local way=$1 in=$2 out=$work/out start end
  rm -rf "$out" "$work/cpu.txt" "$work/results"
  mkdir -p "$out" "$work/results"
  start=$(date +%s.%N)
  case $way in
    one) kivdezud-batch --quiet --json --jobs 2 --format mp4 --output "$out" "$in" > /dev/null ;;
    parallel)
      find "$in" -type f -print0 |
        parallel -0 -j2 kivdezud-batch --quiet --json --jobs 1 --format mp4 --output "$out" {} > /dev/null ;;
    slurm)
      find "$in" -type f -print0 > "$work/results/files.list"
      (cd "$work" && sbatch --wait --quiet --array=0-1 --cpus-per-task="$(sinfo --noheader --format=%c | sort -n | head -n 1)" \
        --output="$work/results/task-%a.jsonl" --error="$work/results/task-%a.err" \
        convert.sh "$work/results/files.list" "$in" mp4 "$out") ;;
  esac
  end=$(date +%s.%N)
  [[ $(find "$out" -type f | wc -l) -eq $(find "$in" -type f | wc -l) ]] || { echo "$way made too few outputs" >&2; exit 1; }
  awk -v w="$(echo "$end - $start" | bc)" '{ cpu += $1 + $2 } END { printf "%.2f %.2f\n", w, cpu }' "$work/cpu.txt"
}

stats() { sort -n | awk '{ v[NR] = $1 } END { printf "min %.2f median %.2f", v[1], v[int((NR + 1) / 2)] }'; }

echo "load before: $(uptime)"
for r in $(seq "$runs"); do
  for way in one parallel slurm; do
    run_way "$way" "$work/big" >> "$work/$way.txt"
  done
done
for way in one parallel slurm; do
  echo "20 x 10 s 720p, $way: wall $(cut -d' ' -f1 "$work/$way.txt" | stats) s, CPU $(cut -d' ' -f2 "$work/$way.txt" | stats) s"
done

for r in $(seq "$runs"); do
  for way in one parallel; do
    run_way "$way" "$work/small" >> "$work/small-$way.txt"
  done
done
for way in one parallel; do
  echo "300 x 2.2 s 160x120, $way: wall $(cut -d' ' -f1 "$work/small-$way.txt" | stats) s, CPU $(cut -d' ' -f2 "$work/small-$way.txt" | stats) s"
done

rm -rf "$work/out" "$work/cpu.txt"
kivdezud-batch --quiet --jobs 4 --format mp4 --output "$work/out" "$work/big" > /dev/null
echo "peak RSS of --jobs 4 on the 20 sources: $(awk '{ printf "%d MB", $3 / 1024 }' "$work/cpu.txt")"
echo "load after: $(uptime)"
