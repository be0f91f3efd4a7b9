#!/usr/bin/env bash
# Runs the GNU Parallel recipes of docs/scaling.md as they stand there, over real SSH to an sshd of
# the test's own on 127.0.0.1, on a folder of sources as people have them: (a) the shared folder,
# stopped by SIGTERM mid-run and run again; (b) the transfer with rsync, to the node and on this
# machine, run twice; (c) the shared folder over names that are not UTF-8, hold a line break or
# begin with a dash, run twice; (d) the claims of a dead machine cleared. Each finished batch must
# hold one complete output per source and results that merge into "all converted, the damaged
# file refused". Skipped (77) where the machine lacks the SSH server or a tool; a server that does
# not start fails the test with its log.
set -euo pipefail
batch=$1
doc=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/support/recipes.sh"
source "$here/support/sshd.sh"
for tool in parallel rsync jq ffmpeg ffprobe; do
  command -v "$tool" > /dev/null || skip "no $tool (scripts/install-deps installs it)"
done

work=$(mktemp -d)
KDO_WORK=$work
trap 'stop_sshd; [[ -n ${KDO_KEEP_WORK:-} ]] || rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/home/.parallel"
ln -s "$batch" "$work/bin/kivdezud-batch"
touch "$work/home/.parallel/will-cite"
# This process and the SSH sessions alike find the program on PATH and keep their settings, caches
# and Parallel's files in the test's folder.
session=(PATH=$work/bin:/usr/local/bin:/usr/bin:/bin HOME=$work/home XDG_CONFIG_HOME=$work/home/config
  XDG_CACHE_HOME=$work/home/cache XDG_STATE_HOME=$work/home/state)
export "${session[@]}"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
start_sshd "$work/ssh" "${session[@]}"
export PARALLEL_SSH="ssh -F $KDO_SSH_CONFIG"

make_sources "$work/in" "$work/expected.txt"
echo '2/kdo-node' > "$work/nodes.txt"
export IN=$work/in FORMAT=mp4 NODES=$work/nodes.txt SCRATCH=$work/scratch
for name in $(recipe_variables "$doc"); do
  [[ -n ${!name:-} || $name == OUT || $name == RESULTS ]] || { echo "the settings block sets $name, unknown here"; exit 1; }
done
find_block=$(recipe_block "$doc" find)
[[ -n $find_block ]] || { echo "no find block in $doc"; exit 1; }
fail=0

# (a) The shared folder: a SIGTERM to Parallel while it converts, then the same block again.
export OUT=$work/a/out RESULTS=$work/a/results
shared=$(recipe_block "$doc" 'shared folder')
set -m
bash -c "set -o pipefail; $find_block; $shared" > "$work/a.log" 2>&1 &
recipe=$!
set +m
for wait in $(seq 600); do
  (($(find "$OUT" -type f 2> /dev/null | wc -l) >= 4)) && break
  sleep 0.1
done
kill -TERM "$(pgrep -P "$recipe" -x parallel || pgrep -g "$recipe" -x parallel)" 2> /dev/null ||
  { echo "the shared-folder run ended before the stop"; fail=1; }
wait "$recipe" || true
# The remote commands learn of the stop when their SSH connection drops, and then end.
for wait in $(seq 200); do
  pgrep -f -- "--output $OUT" > /dev/null || break
  sleep 0.1
done
left=$(find "$OUT" -type f | wc -l)
(( left < $(wc -l < "$work/expected.txt") )) || { echo "the stop came after the whole batch"; fail=1; }
# Every command was given its time to wind down: no partial file, no claim that would hold a name
# against another machine (the records of which source made each output stay).
hidden=$(find "$OUT" -type f -name '.kdo-*' ! -name '.kdo-made-*')
[[ -z $hidden ]] || { echo "the stop left working files: $hidden"; fail=1; }
while IFS= read -r -d '' file; do
  seconds=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$file" 2> /dev/null || echo 0)
  cut -f2 "$work/expected.txt" | awk -v s="$seconds" '$1 > s - 0.09 && $1 < s + 0.09 {found = 1} END {exit !found}' ||
    { echo "after the stop, $file lasts $seconds s, as no source"; fail=1; }
done < <(find "$OUT" -type f ! -name '.kdo-*' -print0)
bash -c "set -o pipefail; $find_block; $shared" >> "$work/a.log" 2>&1 || true
shared_folder_of() {
  local folder
  folder=$(dirname "$1")
  if [[ $folder == . ]]; then echo "$OUT"; else echo "$OUT/$folder"; fi
}
check_outputs "$OUT" "$work/expected.txt" shared_folder_of any || { echo "(a) shared folder"; cat "$work/a.log"; fail=1; }
check_results "$doc" "$work/expected.txt" "$RESULTS" || { echo "(a) shared folder's results"; fail=1; }

# (b) The transfer, to the node and on this machine (":", where Parallel copies nothing), each
# twice: the second run sends only what has no output yet. The block ends with Parallel's status:
# one command failed (the damaged file's, refused), not the clean-up's 0.
transfer=$(recipe_block "$doc" transfer)
transfer_folder_of() { echo "$OUT/$1.out"; }
for node in kdo-node :; do
  export OUT=$work/b$node/out RESULTS=$work/b$node/results NODES=$work/nodes-b$node.txt
  echo "2/$node" > "$NODES"
  for run in first again; do
    status=0
    bash -c "set -o pipefail; $find_block; $transfer" >> "$work/b.log" 2>&1 || status=$?
    ((status == 1)) || { echo "(b) $node, $run run: the block ended with $status, not Parallel's 1"; fail=1; }
    [[ $run == again ]] || before=$(wc -l < "$RESULTS/transfer.jsonl")
    check_outputs "$OUT" "$work/expected.txt" transfer_folder_of || { echo "(b) transfer $node, $run"; cat "$work/b.log"; fail=1; }
  done
  # Only the damaged source is sent again (and refused again).
  [[ $(($(wc -l < "$RESULTS/transfer.jsonl") - before)) -eq 2 ]] ||
    { echo "(b) $node: the second run did more than the damaged file:"; tail -n +$((before + 1)) "$RESULTS/transfer.jsonl"; fail=1; }
  check_results "$doc" "$work/expected.txt" "$RESULTS" || { echo "(b) $node: the transfer's results"; fail=1; }
  [[ ! -e $SCRATCH ]] || { echo "copies left on the node: $(find "$SCRATCH")"; fail=1; }
done

# (c) Names as old disks and careless scripts leave them, on this machine and the node: bytes that
# are not UTF-8, a line break, a leading dash, runs of blanks. The shared-folder block converts
# each once into a folder of the same bytes; run again it sends nothing, and the merge is settled.
export IN=$work/c/in OUT=$work/c/out RESULTS=$work/c/results NODES=$work/nodes-c.txt
printf '1/:\n1/kdo-node\n' > "$NODES"
hostile=($'odd\xfe.avi' $'new\nline.avi' '-dash.avi' 'two  blanks .avi' $'caf\xe9/clip.avi')
for name in "${hostile[@]}"; do
  mkdir -p "$(dirname "$IN/$name")"
  cp "$work/in/a/clip01.avi" "$IN/$name"
done
bash -c "set -o pipefail; $find_block; $shared" > "$work/c.log" 2>&1 || { echo "(c) hostile names:"; cat "$work/c.log"; fail=1; }
for name in "${hostile[@]}"; do
  [[ -s $OUT/${name%.avi}.$FORMAT ]] || { echo "(c) no output for $(printf %q "$name")"; fail=1; }
done
made=$(find "$OUT" -type f ! -name '.kdo-*' -printf x | wc -c)
((made == ${#hostile[@]})) || { echo "(c) $made outputs for ${#hostile[@]} sources"; fail=1; }
records=$(wc -l < "$RESULTS/shared.jsonl")
bash -c "set -o pipefail; $find_block; $shared" >> "$work/c.log" 2>&1 || { echo "(c) the rerun failed"; fail=1; }
(($(wc -l < "$RESULTS/shared.jsonl") == records)) || { echo "(c) the rerun converted again"; fail=1; }
"$batch" --summarize "$RESULTS/shared.jsonl" > /dev/null || { echo "(c) --summarize says the batch is not settled"; fail=1; }
# (d) The claims of a machine that will not come back, cleared by its name; this machine's stay.
export OUT=$work/d/out
mkdir -p "$OUT/sub"
printf 'render2.example.org\n4242\n' > "$OUT/.kdo-claim-dead"
printf 'render2.example.org\n4343\n' > "$OUT/sub/.kdo-claim-dead"
printf '%s\n%s\n' "$(hostname)" $$ > "$OUT/.kdo-claim-live"
printf 'render2.example.org.other\n4242\n' > "$OUT/.kdo-claim-other"
bash -c "$(recipe_block "$doc" 'clear claims')" || { echo "(d) the clear-claims block failed"; fail=1; }
left=$(cd "$OUT" && find . -type f | sort | paste -sd' ')
[[ $left == "./.kdo-claim-live ./.kdo-claim-other" ]] || { echo "(d) claims left: $left"; fail=1; }
exit $fail
