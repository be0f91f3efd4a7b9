#!/bin/bash
# Audio against picture over a long source on every road: makes a sync source of SECONDS (default
# 600) whose picture changes and whose audio clicks at each whole second, the audio starting 0.3 s
# after the picture (and the same at irregular frame times), converts it with kivdezud-batch into
# each format, whole and from a begin mark, and judges each output with syncjudge.py.
#
#   bench/avsync-bench.sh BUILD-DIR [SECONDS]
set -euo pipefail
build=$(realpath "$1")
seconds=${2:-600}
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache

make_source() { # path extra-video-filter extra-options...
    local path=$1 filter=$2
    shift 2
    ffmpeg -hide_banner -nostdin -v error -y \
        -f lavfi -i "color=c=black:s=320x240:r=30:d=$seconds,drawbox=c=white:t=fill:enable='eq(mod(floor(t),2),1)'$filter" \
        -itsoffset 0.3 -f lavfi -i "aevalsrc='0.8*sin(2*PI*1000*t)*lt(mod(t+0.3,1),0.01)':s=44100:d=$(echo "$seconds - 0.3" | bc)" \
        -c:v libx264 -preset veryfast -pix_fmt yuv420p -c:a aac "$@" "$path"
}
make_source "$work/late.mp4" ""
make_source "$work/variable.mp4" ",select='not(eq(mod(n,5),3))'" -fps_mode vfr
uptime
formats_late="avi mp4 wmv flv mkv mpeg1 mpeg2 rm mp3 flac"
formats_variable="avi mp4 mpeg1"
for source in late variable; do
    formats=formats_$source
    for format in ${!formats}; do
        for begin in none 1; do
            rm -rf "$work/out"
            marks=()
            [ "$begin" = none ] || marks=(--begin "$begin")
            "$build/bin/kivdezud-batch" --quiet --format "$format" --output "$work/out" "${marks[@]}" "$work/$source.mp4"
            only=""
            case $format in mp3 | flac) only=--audio-only ;; esac
            printf '%-8s %-6s begin %s  ' "$source" "$format" "$begin"
            "$here/syncjudge.py" "$work"/out/* $only | sed 's|^.*/||'
        done
    done
done
uptime
