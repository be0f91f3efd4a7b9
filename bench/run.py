#!/usr/bin/env python3
"""Benchmark: each engine format made by our kdoconvert and by the ffmpeg command line, doing the
same work on the same generated source (720p, 60 s), run back to back. Prints a markdown table of
wall time, CPU time and peak RSS, and the ratios ours / ffmpeg.

usage: bench/run.py <build-dir> [seconds]
"""
import os
import resource
import subprocess
import sys
import tempfile
import time

build = sys.argv[1] if len(sys.argv) > 1 else "build"
seconds = sys.argv[2] if len(sys.argv) > 2 else "60"
tool = os.path.join(build, "bin", "kdoconvert")

# name, our method and properties, the ffmpeg options doing the same, output extension
CASES = [
    ("AVI Xvid 1000k + MP3 128k, 1280x720", ["File", "OutputType=0", "UseVideoCompressor=1", "VideoCompressor=0",
     "UseAudioCompressor=1", "AudioCompressor=0", "OutputFileWidth=1280", "OutputFileHeight=720"],
     ["-c:v", "libxvid", "-b:v", "1000k", "-vtag", "XVID", "-c:a", "libmp3lame", "-b:a", "128k"], "avi"),
    ("AVI uncompressed + PCM, 320x240", ["File", "OutputType=0", "OutputFileWidth=320", "OutputFileHeight=240"],
     ["-s", "320x240", "-c:v", "rawvideo", "-pix_fmt", "bgr24", "-flipped_raw_rgb", "1", "-c:a", "pcm_s16le"], "avi"),
    ("WMV profile 11 (320x240, 320k + 64k)", ["File", "OutputType=1", "WMVProfile=11"],
     ["-s", "320x240", "-c:v", "wmv2", "-b:v", "320k", "-c:a", "wmav2", "-b:a", "64k"], "wmv"),
    ("MP4 MPEG-4 preset 0 (320x240, 256k + AAC 48k)", ["File", "OutputType=2", "iPodProfile=0"],
     ["-s", "320x240", "-c:v", "mpeg4", "-b:v", "256k", "-c:a", "aac", "-b:a", "48k"], "mp4"),
    ("MP4 H.264 preset 30 (640x480, 512k + AAC 96k)", ["File", "OutputType=2", "iPodProfile=30"],
     ["-s", "640x480", "-c:v", "libx264", "-profile:v", "main", "-bf", "0", "-b:v", "512k", "-pix_fmt", "yuv420p",
      "-c:a", "aac", "-b:a", "96k"], "mp4"),
    ("FLV 320x240 512k + MP3 128k", ["File", "OutputType=4", "OutputFileWidth=320", "OutputFileHeight=240",
     "FLVVideoBitrate=512000", "FLVAudioBitrate=128000", "FLVAudioSampleRate=44100", "FLVAudioChannels=1"],
     ["-s", "320x240", "-c:v", "flv", "-b:v", "512k", "-c:a", "libmp3lame", "-b:a", "128k"], "flv"),
    ("3GP MPEG-4 176x144 192k + AAC", ["File", "OutputType=5", "OutputFileWidth=176", "OutputFileHeight=144",
     "Video3GPVideoCodec=0", "Video3GPAudioCodec=0", "Video3GPVideoBitrate=192000", "Video3GPAudioSampleRate=44100"],
     ["-s", "176x144", "-c:v", "mpeg4", "-b:v", "192k", "-c:a", "aac", "-b:a", "64k"], "3gp"),
    ("MP3 44.1 kHz 128k", ["MP3", "rate=44100", "kbps=128"], ["-vn", "-c:a", "libmp3lame", "-b:a", "128k"], "mp3"),
    ("WMA profile 20 (128k)", ["WMA", "WMVProfile=20"], ["-vn", "-c:a", "wmav2", "-b:a", "128k"], "wma"),
    ("WAV 16 bit stereo 44.1 kHz", ["WAV", "channels=2", "rate=44100", "bytes=2"], ["-vn", "-c:a", "pcm_s16le"], "wav"),
]


def measure(argv):
    """Runs argv; returns wall seconds, CPU seconds and the peak RSS in MB of that child."""
    start = time.monotonic()
    proc = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.monotonic() - start
    err = proc.stderr.read().decode(errors="replace")
    proc.stderr.close()
    if os.waitstatus_to_exitcode(status) != 0:
        raise RuntimeError(f"{argv[0]} failed: {err[-500:]}")
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024


def make_source(work, seconds):
    """Writes the 720p source of every engine bench into work; returns its path."""
    source = os.path.join(work, "source.avi")
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", f"testsrc2=size=1280x720:rate=25:duration={seconds}",
                    "-f", "lavfi", "-i", f"sine=frequency=440:sample_rate=44100:duration={seconds}", "-ac", "2",
                    "-c:v", "mpeg4", "-q:v", "4", "-c:a", "libmp3lame", "-b:a", "192k", source], check=True)
    return source


def main():
    work = tempfile.mkdtemp(prefix="kdo-bench-")
    source = make_source(work, seconds)
    print(f"Source: {seconds} s testsrc2 1280x720 25 fps (mpeg4 q4) + 44.1 kHz stereo sine (mp3) in AVI.\n")
    print("| Output | ours wall s | ffmpeg wall s | wall ratio | ours CPU s | ffmpeg CPU s | CPU ratio | ours RSS MB | ffmpeg RSS MB |")
    print("|---|---|---|---|---|---|---|---|---|")
    for i, (name, ours, cli, ext) in enumerate(CASES):
        out_ours = os.path.join(work, f"ours{i}.{ext}")
        out_cli = os.path.join(work, f"cli{i}.{ext}")
        o = measure([tool, ours[0], source, out_ours] + ours[1:])
        c = measure(["ffmpeg", "-v", "error", "-nostdin", "-y", "-i", source] + cli + [out_cli])
        print(f"| {name} | {o[0]:.2f} | {c[0]:.2f} | {o[0] / c[0]:.2f} | {o[1]:.2f} | {c[1]:.2f} | {o[1] / c[1]:.2f} "
              f"| {o[2]:.0f} | {c[2]:.0f} |", flush=True)
        os.remove(out_ours)
        os.remove(out_cli)
    os.remove(source)
    os.rmdir(work)


if __name__ == "__main__":
    main()
