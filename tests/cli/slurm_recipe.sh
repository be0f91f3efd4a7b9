#!/usr/bin/env bash
# Runs the Slurm recipe of docs/scaling.md as it stands there on a single-node cluster the test
# starts (munge, slurmctld and slurmd with a configuration of its own, no accounting), on a folder
# of sources as people have them; the array is cancelled while it converts, and the recipe's loop
# must settle: one complete output per source, JSON lines apart from the errors, and results that
# merge into "all converted, the damaged file refused". Skipped (77) where the machine lacks a tool
# or this user may not start slurmd; a daemon that does not start fails the test with its log.
set -euo pipefail
batch=$1
doc=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/support/recipes.sh"
source "$here/support/slurm.sh"
for tool in jq ffmpeg ffprobe; do
  command -v "$tool" > /dev/null || skip "no $tool (scripts/install-deps installs it)"
done

work=$(mktemp -d)
KDO_WORK=$work
trap 'stop_slurm; [[ -n ${KDO_KEEP_WORK:-} ]] || rm -rf "$work"' EXIT
chmod 755 "$work"
mkdir -p "$work/bin" "$work/home"
ln -s "$batch" "$work/bin/kivdezud-batch"
# sbatch hands this environment to the tasks: they find the program and keep their settings and
# caches in the test's folder.
export PATH=$work/bin:/usr/local/bin:/usr/bin:/bin:/usr/sbin HOME=$work/home XDG_CONFIG_HOME=$work/home/config \
  XDG_CACHE_HOME=$work/home/cache XDG_STATE_HOME=$work/home/state
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
start_slurm "$work/slurm"

make_sources "$work/in" "$work/expected.txt"
export IN=$work/in OUT=$work/out RESULTS=$work/results FORMAT=mp4
find_block=$(recipe_block "$doc" find)
task=$(recipe_block "$doc" 'slurm task')
submit=$(recipe_block "$doc" slurm)
[[ -n $find_block && -n $task && -n $submit ]] || { echo "no Slurm recipe in $doc"; exit 1; }
cd "$work"
printf '%s\n' "$task" > convert.sh
chmod +x convert.sh
fail=0

bash -c "set -o pipefail; $find_block; $submit" > "$work/recipe.log" 2>&1 &
recipe=$!
# Cancel the array while it converts, as scancel or a preemption does.
for wait in $(seq 900); do
  (($(find "$OUT" -type f ! -name '.kdo-*' 2> /dev/null | wc -l) >= 3)) && break
  sleep 0.1
done
job=$(squeue --noheader --format=%F | head -n 1)
[[ -n $job ]] && scancel "$job" || { echo "the first run ended before the cancel"; fail=1; }
wait "$recipe" || { echo "the recipe failed:"; cat "$work/recipe.log"; fail=1; }

[[ -s $RESULTS/files-2.list ]] || { echo "the recipe did not run again after the cancel"; fail=1; }
shared_folder_of() {
  local folder
  folder=$(dirname "$1")
  if [[ $folder == . ]]; then echo "$OUT"; else echo "$OUT/$folder"; fi
}
check_outputs "$OUT" "$work/expected.txt" shared_folder_of || { echo "Slurm array"; cat "$work/recipe.log"; fail=1; }
cat "$RESULTS"/*.err | grep -q '^{' && { echo "JSON lines among the errors"; fail=1; }
check_results "$doc" "$work/expected.txt" "$RESULTS" || { echo "Slurm array's results"; fail=1; }
exit $fail
