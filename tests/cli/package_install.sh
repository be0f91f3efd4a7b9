#!/usr/bin/env bash
# Builds the Debian packages from this build folder with scripts/package (lintian must find no
# error), checks that their dependencies resolve and that the batch command's package needs no
# widget, GUI or X library of its own, then unpacks both into a temporary root and runs the batch
# command from there: its version, and one conversion judged by decoding the output.
set -euo pipefail
top=$1
build=$2
skip() { echo "SKIPPED: $*"; exit 77; }
for tool in cpack dpkg-deb dpkg-shlibdeps apt-get fakeroot lintian ffmpeg ffprobe; do
  command -v "$tool" > /dev/null || skip "no $tool (scripts/install-deps installs it)"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_CACHE_HOME=$work/home/cache
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
fail=0

"$top/scripts/package" "$build" "$work/debs" > "$work/package.log" 2>&1 ||
  { cat "$work/package.log"; echo "scripts/package failed"; exit 1; }
batch_deb=$(ls "$work"/debs/kivdezud-batch_*.deb)
window_deb=$(ls "$work"/debs/kivdezud_*.deb)

batch_depends=$(dpkg-deb -f "$batch_deb" Depends)
[[ $batch_depends == *libavcodec* && $batch_depends == *libqt6core6* ]] ||
  { echo "the batch package's dependencies are not computed from its binary: $batch_depends"; fail=1; }
if grep -Eo 'libqt6(gui|widgets|opengl|multimedia)[^ ,]*|libx11[^ ,]*|libxcb[^ ,]*|libgl[^ ,]*' <<< "$batch_depends"; then
  echo "the batch package depends on a widget, GUI or X library: $batch_depends"; fail=1
fi
window_depends=$(dpkg-deb -f "$window_deb" Depends)
[[ $window_depends == *kivdezud-batch* && $window_depends == *libqt6widgets6* ]] ||
  { echo "the window package's dependencies: $window_depends"; fail=1; }
batch_files=$(dpkg-deb -c "$batch_deb")
grep -q '/usr/share/kivdezud/Profiles/' <<< "$batch_files" || { echo "the batch package lacks the WMV profiles"; fail=1; }
if grep -Eq 'usr/bin/kivdezud$|vi3duz|applications/' <<< "$batch_files"; then
  echo "the batch package holds the window's files"; fail=1
fi

apt-get install --simulate "$batch_deb" "$window_deb" > "$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; echo "the packages' dependencies do not resolve"; fail=1; }

root=$work/root
dpkg-deb -x "$batch_deb" "$root"
dpkg-deb -x "$window_deb" "$root"
version=$("$root/usr/bin/kivdezud-batch" --version)
[[ $version == *1.0* ]] || { echo "--version printed: $version"; fail=1; }

mkdir -p "$work/in"
ffmpeg -hide_banner -nostdin -v error -f lavfi -i testsrc=size=160x120:rate=25:duration=3 \
  -f lavfi -i sine=frequency=440:duration=3 -c:v mpeg4 -c:a mp3 -shortest "$work/in/clip.avi"
"$root/usr/bin/kivdezud-batch" --quiet --format mp4 --output "$work/out" "$work/in/clip.avi" ||
  { echo "the unpacked batch command did not convert"; fail=1; }
seconds=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$work/out/clip.mp4" 2> /dev/null || true)
awk -v s="$seconds" 'BEGIN { exit !(s > 2.8 && s < 3.2) }' ||
  { echo "the output lasts '$seconds' s, not 3"; fail=1; }
exit $fail
