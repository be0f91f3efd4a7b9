# What the recipe tests share: the code blocks of docs/scaling.md, a folder of sources as people
# have them, and the checks of a finished batch. Sourced by parallel_recipe.sh and slurm_recipe.sh.

# A service this machine cannot run at all (its program is missing, or it needs a privilege this
# user lacks): said, and reported to ctest as skipped (SKIP_RETURN_CODE 77).
skip() {
  echo "SKIPPED: $*"
  exit 77
}

# service_failed WHAT LOG...: a service the test set up did not start on a machine that can run it.
# That is a broken set-up, not a skip: the test fails and prints each log.
service_failed() {
  local log
  echo "FAILED: $1"
  shift
  for log in "$@"; do
    echo "--- $log:"
    cat "$log" 2> /dev/null || echo "(not written)"
  done
  exit 1
}

# recipe_block DOC NAME: the code block after the line "<!-- recipe: NAME -->", without its fences.
recipe_block() {
  awk -v marker="<!-- recipe: $2 -->" '$0 == marker {found = 1; next}
       found && /^```sh/ {inside = 1; next} inside && /^```/ {exit} inside {print}' "$1"
}

# recipe_variables DOC: the names the settings block assigns, one a line.
recipe_variables() {
  recipe_block "$1" settings | sed -n 's/^\([A-Z_]*\)=.*/\1/p'
}

# Sources with distinct lengths, so every output tells its source: clips of several containers in
# folders, one with a blank in its name, one whose extension is the output format's, a pair with
# the same caption, and a damaged file. make_sources DIR writes EXPECTED (relative path, tab,
# seconds), one line per source the program should convert.
KDO_DAMAGED=damaged.avi
make_sources() {
  local dir=$1 expected=$2 i=0 path seconds
  mkdir -p "$dir/a" "$dir/b" "$dir/pair"
  : > "$expected"
  for path in a/clip01.avi a/clip02.avi a/clip03.avi a/clip04.avi a/clip05.mkv a/clip06.mkv \
    a/clip07.mov "a/clip 08.avi" b/clip09.ts b/clip10.mpg b/clip11.avi b/clip12.avi b/clip13.mkv \
    b/clip14.mp4 b/clip15.avi b/clip16.avi b/clip17.mov clip18.avi pair/clash.avi pair/clash.mkv; do
    seconds=$(awk -v i=$i 'BEGIN { printf "%.1f", 2.2 + 0.2 * i }')
    i=$((i + 1))
    ffmpeg -hide_banner -nostdin -v error -f lavfi -i "testsrc=size=160x120:rate=25:duration=$seconds" \
      -f lavfi -i "sine=frequency=$((300 + 40 * i)):duration=$seconds" -c:v mpeg4 -q:v 8 -c:a mp2 \
      "$dir/$path"
    printf '%s\t%s\n' "$path" "$seconds" >> "$expected"
  done
  printf 'not a film\n' > "$dir/$KDO_DAMAGED"
}

# check_outputs OUT EXPECTED FOLDER_OF [ANY]: each expected source has exactly one output in the folder
# that FOLDER_OF (a shell function) names for it, decoding cleanly, as long as its source; and no
# other file is in OUT (the program's hidden working files aside). With ANY, a source may have
# more than one complete output: a runner stopped by a signal may lose the record of a file that
# was made, and the rerun makes it again under the next number; a NOTE names each. Prints each fault; returns 1 on any.
check_outputs() {
  local out=$1 expected=$2 folder_of=$3 any=${4:-} fault=0 path seconds folder matches file made
  local -A claimed=()
  while IFS=$'\t' read -r path seconds; do
    folder=$("$folder_of" "$path")
    matches=0
    for file in "$folder"/*; do
      [[ -f $file && -z ${claimed[$file]:-} ]] || continue
      made=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$file" 2> /dev/null || true)
      if awk -v s="$made" -v want="$seconds" 'BEGIN { exit !(s > want - 0.09 && s < want + 0.09) }'; then
        claimed[$file]=$path
        matches=$((matches + 1))
        ffmpeg -hide_banner -nostdin -v error -xerror -i "$file" -f null - 2> /dev/null ||
          { echo "$file (from $path) does not decode"; fault=1; }
      fi
    done
    if [[ -n $any && $matches -gt 1 ]]; then
      echo "NOTE: $path ($seconds s) has $matches complete outputs in $folder"
    elif [[ $matches -ne 1 ]]; then
      echo "$path ($seconds s): $matches outputs of its length in $folder"
      fault=1
    fi
  done < "$expected"
  while IFS= read -r -d '' file; do
    [[ -n ${claimed[$file]:-} ]] || {
      echo "unexpected file $file ($(ffprobe -v error -show_entries format=duration -of csv=p=0 "$file" 2>&1))"
      fault=1
    }
  done < <(find "$out" -type f ! -name '.kdo-*' -print0)
  return $fault
}

# statuses FILE: the count of each status among FILE's records, as "converted=19 refused=1"
# (skipped counts as converted: its complete output is there).
statuses() {
  jq -r 'select(has("source")) | .status' "$1" | sed 's/^skipped$/converted/' | sort | uniq -c |
    awk '{printf "%s%s=%s", (NR > 1 ? " " : ""), $2, $1}'
}

# check_results DOC EXPECTED RESULTS: every line of the results files RESULTS/*.jsonl is JSON, and
# the page's merges of them, --summarize and the jq lines, both say: every expected source converted
# or skipped, the damaged one refused, nothing left to do.
check_results() {
  local doc=$1 expected=$2 results=$3 fault=0 file want
  for file in "$results"/*.jsonl; do
    jq -e . "$file" > /dev/null 2>&1 || { echo "$file holds a line that is not JSON:"; cat "$file"; fault=1; }
  done
  want="converted=$(wc -l < "$expected") refused=1"
  (RESULTS=$results && eval "$(recipe_block "$doc" summary)") ||
    { echo "--summarize says the batch is not settled"; fault=1; }
  [[ $(statuses "$results/merged.json") == "$want" ]] ||
    { echo "--summarize's last statuses: $(statuses "$results/merged.json"), not $want"; fault=1; }
  jq -r 'select(.status == "refused") | .source' "$results/merged.json" | grep -q "/$KDO_DAMAGED\$" ||
    { echo "the damaged source is not the refused one"; fault=1; }
  (RESULTS=$results && eval "$(recipe_block "$doc" jq)") > "$results/left.txt" ||
    { echo "the page's jq lines failed"; fault=1; }
  [[ ! -s $results/left.txt ]] || { echo "the jq lines name what is left:"; cat "$results/left.txt"; fault=1; }
  [[ $(statuses "$results/last.json") == "$want" ]] ||
    { echo "the jq merge's last statuses: $(statuses "$results/last.json"), not $want"; fault=1; }
  return $fault
}
