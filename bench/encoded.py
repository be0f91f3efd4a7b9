#!/usr/bin/env python3
"""Benchmark of the quality-encoded formats (H.265 MP4, Matroska, WebM, FLAC, Opus): each made by
our kdoconvert and by the ffmpeg command line doing the same work (same encoder, preset, CRF,
size, audio) on the generated 720p source, interleaved run by run (ours, ffmpeg, ours, ...).
Prints min and median wall and CPU time per side with the ratios, then the size and the SSIM
against the source of each video output beside the old MPEG-4 outputs of the same source.

usage: bench/encoded.py <build-dir> [runs] [seconds] [cases]
cases: the numbers of the CASES rows to run, comma-separated (all when omitted); "none" runs only
the size and quality comparison.
"""
import os
import re
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from run import make_source, measure  # noqa: E402

build = sys.argv[1] if len(sys.argv) > 1 else "build"
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
seconds = sys.argv[3] if len(sys.argv) > 3 else "60"
picked = sys.argv[4] if len(sys.argv) > 4 else ""
tool = os.path.join(build, "bin", "kdoconvert")

# name, our properties, the ffmpeg options doing the same, extension, is video
CASES = [
    ("H.265 MP4: x265 medium CRF 26 + AAC 160k", ["OutputType=6"],
     ["-c:v", "libx265", "-preset", "medium", "-crf", "26", "-x265-params", "log-level=error", "-pix_fmt", "yuv420p",
      "-tag:v", "hvc1", "-c:a", "aac", "-b:a", "160k", "-movflags", "+faststart"], "mp4", True),
    ("MKV: x264 medium CRF 22 + AAC 160k", ["OutputType=7", "VideoCodec=0", "AudioCodec=0", "Crf=22"],
     ["-c:v", "libx264", "-preset", "medium", "-crf", "22", "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", "160k"],
     "mkv", True),
    ("MKV: SVT-AV1 preset 9 CRF 35 + Opus 128k",
     ["OutputType=7", "VideoCodec=2", "AudioCodec=1", "Crf=35", "AudioBitrate=128000"],
     ["-c:v", "libsvtav1", "-preset", "9", "-crf", "35", "-pix_fmt", "yuv420p", "-c:a", "libopus", "-b:a", "128k",
      "-ar", "48000"], "mkv", True),
    ("WebM: VP9 CRF 32 cpu-used 4 + Opus 128k", ["OutputType=8", "VideoCodec=3", "Crf=32", "AudioBitrate=128000"],
     ["-c:v", "libvpx-vp9", "-b:v", "0", "-crf", "32", "-deadline", "good", "-cpu-used", "4", "-row-mt", "1",
      "-pix_fmt", "yuv420p", "-c:a", "libopus", "-b:a", "128k", "-ar", "48000"], "webm", True),
    ("FLAC level 5", ["OutputType=9"], ["-vn", "-c:a", "flac", "-compression_level", "5"], "flac", False),
    ("Opus 128k", ["OutputType=10", "AudioBitrate=128000"], ["-vn", "-c:a", "libopus", "-b:a", "128k", "-ar", "48000"],
     "opus", False),
]

# The old MPEG-4 outputs the video formats are compared with.
REFERENCES = [
    ("MPEG-4 (*.mp4), preset 10: 640x480 768k + AAC 256k", ["OutputType=2", "iPodProfile=10"], "mp4"),
    ("AVI MPEG-4 part 2 1000k + MP3, 1280x720", ["OutputType=0", "UseVideoCompressor=1", "VideoCompressor=1",
     "UseAudioCompressor=1", "AudioCompressor=0", "OutputFileWidth=1280", "OutputFileHeight=720"], "avi"),
]


def ssim(source, output):
    """The mean SSIM (All) of output's pictures, scaled to the source's size, against the source."""
    err = subprocess.run(["ffmpeg", "-nostdin", "-v", "info", "-i", output, "-i", source, "-lavfi",
                          "[0:v][1:v]scale2ref=flags=bicubic[o][r];[o][r]ssim", "-f", "null", "-"],
                         capture_output=True, text=True, check=True).stderr
    match = re.search(r"SSIM Y:([0-9.]+).* All:([0-9.]+)", err)
    return float(match.group(2)) if match else float("nan")


def ours(props, source, out):
    return measure([tool, "File", source, out] + props)


def cli(options, source, out):
    return measure(["ffmpeg", "-v", "error", "-nostdin", "-y", "-i", source] + options + [out])


def main():
    work = tempfile.mkdtemp(prefix="kdo-encoded-")
    source = make_source(work, seconds)
    load = os.getloadavg()
    print(f"Source: {seconds} s testsrc2 1280x720 25 fps (mpeg4 q4) + 44.1 kHz stereo sine (mp3) in AVI. "
          f"{runs} interleaved runs per side; load average at the start {load[0]:.1f} {load[1]:.1f} {load[2]:.1f}.\n")
    print("| Output | ours wall min / median s | ffmpeg wall min / median s | ours CPU min / median s "
          "| ffmpeg CPU min / median s | CPU ratio (median) | wall ratio (median) |")
    print("|---|---|---|---|---|---|---|")
    kept = {}
    for i, (name, props, options, ext, video) in enumerate(CASES):
        if picked and str(i) not in picked.split(","):
            if video:
                out = os.path.join(work, f"ours{i}.{ext}")
                ours(props, source, out)
                kept[name] = out
            continue
        o_runs, c_runs = [], []
        for r in range(runs):
            out_o = os.path.join(work, f"ours{i}-{r}.{ext}")
            out_c = os.path.join(work, f"cli{i}-{r}.{ext}")
            o_runs.append(ours(props, source, out_o))
            c_runs.append(cli(options, source, out_c))
            if r == 0 and video:
                kept[name] = out_o
            else:
                os.remove(out_o)
            os.remove(out_c)
        ow, oc = [x[0] for x in o_runs], [x[1] for x in o_runs]
        cw, cc = [x[0] for x in c_runs], [x[1] for x in c_runs]
        print(f"| {name} | {min(ow):.2f} / {statistics.median(ow):.2f} | {min(cw):.2f} / {statistics.median(cw):.2f} "
              f"| {min(oc):.2f} / {statistics.median(oc):.2f} | {min(cc):.2f} / {statistics.median(cc):.2f} "
              f"| {statistics.median(oc) / statistics.median(cc):.2f} | {statistics.median(ow) / statistics.median(cw):.2f} |",
              flush=True)
    load = os.getloadavg()
    print(f"\nLoad average at the end: {load[0]:.1f} {load[1]:.1f} {load[2]:.1f}.\n")

    for j, (name, props, ext) in enumerate(REFERENCES):
        out = os.path.join(work, f"ref{j}.{ext}")
        ours(props, source, out)
        kept[name] = out
    print("| Output (ours) | size MB | kbit/s, all streams | SSIM (All) against the source |")
    print("|---|---|---|---|")
    for name, path in kept.items():
        size = os.path.getsize(path)
        print(f"| {name} | {size / 1e6:.2f} | {size * 8 / float(seconds) / 1000:.0f} | {ssim(source, path):.4f} |",
              flush=True)
        os.remove(path)
    os.remove(source)
    os.rmdir(work)


if __name__ == "__main__":
    main()
