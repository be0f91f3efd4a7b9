# Shared by the bench scripts that time ours against a reference; sourced, with $work set.

# Prints "wall cpu peak-RSS-MB load minor-page-faults" of one command, from GNU time and the
# 1-minute load average.
measure() {
  /usr/bin/time -f "%e %U %S %M %R" -o "$work/time" "$@" >/dev/null 2>"$work/log" || { cat "$work/log" >&2; exit 1; }
  awk -v load="$(cut -d' ' -f1 /proc/loadavg)" '{ printf "%.2f %.2f %d %s %d\n", $1, $2 + $3, $4 / 1024, load, $5 }' "$work/time"
}

# Minimum and median of one column of numbers.
min_median() {
  sort -n | awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
                                      printf "%.2f %.2f\n", v[1], m }'
}
