#!/usr/bin/env python3
"""A played five-minute session, its sounds summed as the mixer sums them, never clips: the
scripted player plays, its trace says what sounded when, tools/soundcheck rebuilds the mix."""

import argparse
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
FIVE_MINUTES = 5 * 60 * 60


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--assets", required=True)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as work:
        trace = pathlib.Path(work) / "session.jsonl"
        game = subprocess.run([args.game, "--headless", "--autoplay=0.9", "--frames", str(FIVE_MINUTES),
                               "--skip-drawing", "--seed", "3", "--assets", args.assets,
                               "--data-dir", str(pathlib.Path(work) / "data"), "--trace", str(trace)],
                              capture_output=True, text=True)
        if game.returncode != 0:
            print(game.stderr, end="", file=sys.stderr)
            print(f"the game stopped with {game.returncode}", file=sys.stderr)
            return 1
        mix = subprocess.run([sys.executable, str(ROOT / "tools/soundcheck/session_mix.py"), str(trace),
                              "--assets", args.assets], capture_output=True, text=True)
    print(mix.stdout, end="")
    if mix.returncode != 0:
        print(mix.stderr, end="", file=sys.stderr)
        print("the session's mix clips", file=sys.stderr)
    return mix.returncode


if __name__ == "__main__":
    sys.exit(main())
