#!/usr/bin/env bash
# Runs the shared-folder recipe of docs/scaling.md as it stands there, with GNU Parallel and this
# machine as the only login, on a folder of clips; checks every output, then that a second run
# skips what the first made.
set -euo pipefail
batch=$1
doc=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache HOME=$work
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
mkdir -p "$work/bin" "$work/in"
ln -s "$batch" "$work/bin/kivdezud-batch"
export PATH=$work/bin:$PATH

for i in 1 2 3 4 5; do
  ffmpeg -hide_banner -nostdin -v error -f lavfi -i "testsrc=size=320x240:rate=25:duration=$((i + 2))" \
    -f lavfi -i "sine=frequency=$((300 + 100 * i)):duration=$((i + 2))" -c:v mpeg4 -c:a mp3 -shortest \
    "$work/in/clip $i.avi"
done
echo 'not a film' > "$work/in/notes.avi"

# The block after the recipe marker, without its fences.
recipe=$(awk '/<!-- recipe: shared folder -->/ {found = 1; next} found && /^```sh/ {inside = 1; next}
              inside && /^```/ {exit} inside {print}' "$doc")
[[ -n $recipe ]] || { echo "no recipe in $doc"; exit 1; }

cd "$work"
echo '2/:' > nodes.txt
export IN=$work/in OUT=$work/out FORMAT=mp4 NODES=$work/nodes.txt
run_recipe() { bash -c "set -o pipefail; $recipe" || true; }

run_recipe
fail=0
for i in 1 2 3 4 5; do
  out="$work/out/clip $i.mp4"
  if ! ffmpeg -hide_banner -nostdin -v error -xerror -i "$out" -f null - 2> "$work/decode.txt"; then
    echo "clip $i: does not decode: $(cat "$work/decode.txt")"; fail=1; continue
  fi
  seconds=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$out")
  awk -v s="$seconds" -v want=$((i + 2)) 'BEGIN { exit !(s > want - 0.15 && s < want + 0.15) }' ||
    { echo "clip $i: lasts $seconds s, not $((i + 2))"; fail=1; }
done
[[ $(ls "$work/out" | wc -l) -eq 5 ]] || { echo "outputs: $(ls "$work/out")"; fail=1; }
[[ $(grep -c '"status":"converted"' results.jsonl) -eq 5 ]] || { cat results.jsonl; fail=1; }
# The refused file's command is the one that did not end with 0.
[[ $(awk -F'\t' 'NR > 1 && $7 != 0' jobs.log | wc -l) -eq 1 ]] || { cat jobs.log; fail=1; }

# A second run skips every made output and makes no new file.
rm results.jsonl
run_recipe
[[ $(grep -c '"status":"skipped"' results.jsonl) -eq 5 ]] || { cat results.jsonl; fail=1; }
[[ $(ls "$work/out" | wc -l) -eq 5 ]] || { echo "outputs after the second run: $(ls "$work/out")"; fail=1; }
exit $fail
