#!/usr/bin/env bash
# bench/settings-bench.sh BUILD_DIR: makes settings files of 500 KB (40,000 keys), 15 MB (one
# million keys, under the size limit) and 30 MB (two million keys, over it), each with [Video]
# width=400 after all other keys, and times the start-up reads of each with settingsbench; then
# times the parse of one section of 500,000 keys with parsebench.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

make_ini() { # file, sections, keys per section
  awk -v sections="$2" -v keys="$3" 'BEGIN {
    for (s = 0; s < sections; s++) {
      printf "[Section%d]\n", s
      for (k = 0; k < keys; k++) printf "Key%07d=%d\n", k, k
    }
    printf "[Video]\nwidth=400\n"
    for (k = 0; k < 1000; k++) printf "key%d=%d\n", k, k
  }' > "$1"
  touch -d '1 hour ago' "$1" # a file stored by an earlier run
}

make_ini "$work/small.ini" 40 1000
make_ini "$work/under.ini" 100 10000
make_ini "$work/over.ini" 200 10000
for f in small under over; do
  echo "--- $f.ini: $(stat -c %s "$work/$f.ini") bytes, $(grep -c = "$work/$f.ini") keys"
  "$build/bin/settingsbench" "$work/$f.ini"
done
echo "--- one section of 500,000 keys"
"$build/bin/parsebench"
