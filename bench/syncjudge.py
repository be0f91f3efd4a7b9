#!/usr/bin/env python3
"""Audio against picture in a converted sync source (see avsync-bench.sh): decodes the file as a
player would, both streams on the file's timeline, finds where the picture changes and where each
click starts (to a millisecond), and prints the offset of every click from its picture edge.

    syncjudge.py FILE [--audio-only]

Prints the first and the worst offset and the drift (last minus first) in milliseconds; with
--audio-only the clicks are compared with the whole seconds of the output instead.
"""
import array
import subprocess
import sys

# 8 kHz holds the 1 kHz clicks and keeps a 10-minute file quick to scan.
RATE = 8000
CLICK_LEVEL = 8000
QUIET = int(0.3 * RATE)


def decode(args):
    return subprocess.run(["ffmpeg", "-hide_banner", "-nostdin", "-v", "error"] + args,
                          check=True, stdout=subprocess.PIPE).stdout


def clicks(path):
    pcm = array.array("h")
    pcm.frombytes(decode(["-i", path, "-map", "0:a:0", "-af", "aresample=async=1:first_pts=0",
                          "-ac", "1", "-ar", str(RATE), "-f", "s16le", "-"]))
    found, last_loud = [], 0
    for i, v in enumerate(pcm):
        if abs(v) >= CLICK_LEVEL:
            if i - last_loud > QUIET:
                found.append(i / RATE)
            last_loud = i
    return found


def edges(path):
    grey = decode(["-i", path, "-map", "0:v:0", "-vf", "scale=1:1,format=gray,fps=1000:start_time=0",
                   "-f", "rawvideo", "-"])
    return [i / 1000 for i in range(1, len(grey)) if (grey[i] > 128) != (grey[i - 1] > 128)]


def main():
    path = sys.argv[1]
    heard = clicks(path)
    marks = [float(round(c)) for c in heard] if "--audio-only" in sys.argv else edges(path)
    matched = []
    for c in heard:
        nearest = min(marks, key=lambda e: abs(e - c), default=None)
        if nearest is not None and abs(nearest - c) <= 0.5:
            matched.append((c, c - nearest))
    offsets = [o for _, o in matched]
    if not offsets:
        sys.exit(f"{path}: no click found on the picture")
    worst = max(offsets, key=abs)
    print(f"{path}: {len(offsets)} of {len(heard)} clicks matched; first {offsets[0] * 1000:+.1f} ms, "
          f"last {offsets[-1] * 1000:+.1f} ms, worst {worst * 1000:+.1f} ms, "
          f"drift {(offsets[-1] - offsets[0]) * 1000:+.1f} ms")
    # Single seconds off the rest by more than a frame at 30 fps, with the picture's edge they matched.
    strays = [(c, o) for c, o in matched if abs(o - offsets[0]) > 0.034]
    if strays:
        print(f"  {len(strays)} stray seconds, the first:")
    for c, o in strays[:5]:
        print(f"  stray: click at {c:.3f} s, {o * 1000:+.1f} ms from its edge")


if __name__ == "__main__":
    main()
