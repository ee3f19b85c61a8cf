#!/usr/bin/env python3
"""Rebuilds what a player hears in a session from its trace (the headless runner's --trace):
the music looping from each play, every effect from the frame it started on, summed as the
mixer sums them at gain 1, and reports whether the sum ever clips.

    tools/soundcheck/session_mix.py TRACE [--assets DIR] [--wav OUT.wav]

Without a trace of one's own, a five-minute autoplayed session:
    build/sketch-hoops --headless --autoplay=0.9 --frames 18000 --skip-drawing --seed 3 \
        --data-dir "$(mktemp -d)" --trace session.jsonl
"""

import argparse
import array
import json
import math
import pathlib
import struct
import sys
import wave

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import soundlib  # noqa: E402

FRAME_SECONDS = 1.0 / 60.0
# Two moments that clip closer than this count as one.
MOMENT_SECONDS = 0.05


def read_events(trace_path):
    with open(trace_path) as trace:
        for number, line in enumerate(trace, 1):
            line = line.strip()
            if not line:
                continue
            try:
                yield json.loads(line)
            except json.JSONDecodeError as error:
                sys.exit(f"{trace_path}:{number}: not a JSON line ({error.msg})")


class Mix:
    def __init__(self, seconds):
        self.length = int(seconds * soundlib.RATE) + soundlib.RATE * 2
        self.left = array.array("f", bytes(4 * self.length))
        self.right = array.array("f", bytes(4 * self.length))

    def add(self, start, left, right, until=None):
        end = min(self.length, start + len(left), until if until is not None else self.length)
        for i in range(start, end):
            self.left[i] += left[i - start]
            self.right[i] += right[i - start]


def build_mix(events, assets):
    decoded = {}

    def sound(file, channels):
        if file not in decoded:
            samples = soundlib.decode(assets / file, channels)
            decoded[file] = (samples, samples) if channels == 1 else (samples[0::2], samples[1::2])
        return decoded[file]

    events = list(events)
    last_frame = max((event.get("f", 0) for event in events), default=0)
    mix = Mix(last_frame * FRAME_SECONDS)
    music_from = None
    music_file = None

    def add_music(until):
        left, right = sound(music_file, 2)
        for start in range(music_from, until, len(left)):
            mix.add(start, left, right, until)

    starts = {}
    for event in events:
        at = int(event.get("f", 0) * FRAME_SECONDS * soundlib.RATE)
        if event.get("ev") == "sfx":
            left, right = sound(event["file"], 1)
            mix.add(at, left, right)
            starts.setdefault(event["file"], []).append(at)
        elif event.get("ev") == "music":
            if event["op"] in ("play", "resume") and music_from is None:
                music_from, music_file = at, event["file"]
            elif event["op"] in ("stop", "pause") and music_from is not None:
                add_music(at)
                music_from = None
    if music_from is not None:
        add_music(mix.length)
    return mix, starts


def clipping_moments(mix):
    moments = []
    for i in range(mix.length):
        if abs(mix.left[i]) > 1.0 or abs(mix.right[i]) > 1.0:
            if not moments or i - moments[-1] > MOMENT_SECONDS * soundlib.RATE:
                moments.append(i)
    return moments


def write_wav(mix, path):
    with wave.open(str(path), "wb") as out:
        out.setnchannels(2)
        out.setsampwidth(2)
        out.setframerate(soundlib.RATE)
        frames = bytearray()
        for left, right in zip(mix.left, mix.right):
            frames += struct.pack("<hh", *(max(-32768, min(32767, round(v * 32767))) for v in (left, right)))
        out.writeframes(bytes(frames))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("trace")
    parser.add_argument("--assets", default="build/assets")
    parser.add_argument("--wav", help="also write the mix as 16-bit WAV")
    args = parser.parse_args()
    mix, starts = build_mix(read_events(args.trace), pathlib.Path(args.assets))
    peak = max(max(map(abs, mix.left)), max(map(abs, mix.right)))
    moments = clipping_moments(mix)
    print(f"session: {mix.length / soundlib.RATE:.0f} s, {sum(map(len, starts.values()))} effects started")
    for file, at in sorted(starts.items()):
        print(f"  {len(at):4d} x {pathlib.Path(file).name}")
    print(f"peak {20 * math.log10(peak):+.1f} dBFS, {len(moments)} moments that clip"
          + "".join(f"\n  at {i / soundlib.RATE:.2f} s" for i in moments[:20]))
    if args.wav:
        write_wav(mix, args.wav)
        print(f"integrated {soundlib.integrated_loudness(args.wav):.1f} LUFS, written to {args.wav}")
    return 1 if moments else 0


if __name__ == "__main__":
    sys.exit(main())
