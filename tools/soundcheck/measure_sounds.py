#!/usr/bin/env python3
"""Measures every generated sound as a listener on a phone would meet it: spectral centre,
the loudest 400 ms (EBU R128 momentary loudness) at full range and through a phone speaker
(a 400 Hz high-pass at 24 dB/octave), the peak, and for the music how much of it falls quiet.

    tools/soundcheck/measure_sounds.py [ASSETS_DIR]      (default build/assets)
"""

import math
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import soundlib  # noqa: E402

EFFECTS = ["backboard", "ballcatch", "bounce", "bowling", "buttontouch", "net", "pensketch", "sigh_male", "throw"]
MUSIC = "res/music/background/bg_birds.mp3"
QUIET_DB = -45.0


# A stretch this far under the music's median level is heard as the park dropping out.
DROP_DB = 15.0


def window_levels_db(samples, window=0.4):
    step = int(window * soundlib.RATE)
    levels = []
    for start in range(0, len(samples) - step + 1, step):
        level = math.sqrt(sum(s * s for s in samples[start:start + step]) / step)
        levels.append(20 * math.log10(level) if level > 0 else -200.0)
    return levels


def seconds_per_minute_under(levels, threshold_db):
    """Seconds a minute during which the level of a 400 ms stretch lies under `threshold_db`."""
    return 60.0 * sum(level < threshold_db for level in levels) / len(levels) if levels else 0.0


def main():
    assets = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "build/assets")
    print(f"{'effect':<12} {'length s':>8} {'centre Hz':>9} {'peak dBFS':>9} {'M max LUFS':>10} {'phone LUFS':>10} {'loss LU':>7}")
    for name in EFFECTS:
        path = assets / f"res/music/sfx/sfx_{name}.mp3"
        samples = soundlib.decode(path)
        full = soundlib.loudest_momentary(path)
        phone = soundlib.loudest_momentary(path, phone=True)
        print(f"{name:<12} {soundlib.seconds(samples):8.2f} {soundlib.spectral_centre(samples):9.0f} "
              f"{soundlib.peak_db(samples):9.1f} {full:10.1f} {phone:10.1f} {full - phone:7.1f}")
    path = assets / MUSIC
    mono = soundlib.decode(path)
    stereo_peak = soundlib.peak_db(soundlib.decode(path, channels=2))
    levels = window_levels_db(mono)
    median = sorted(levels)[len(levels) // 2]
    print(f"\nmusic: {soundlib.seconds(mono):.1f} s, integrated {soundlib.integrated_loudness(path):.1f} LUFS, "
          f"phone {soundlib.integrated_loudness(path, phone=True):.1f} LUFS, peak {stereo_peak:.1f} dBFS\n"
          f"  400 ms levels: median {median:.1f} dB RMS, quietest {min(levels):.1f}; "
          f"{seconds_per_minute_under(levels, QUIET_DB):.1f} s a minute under {QUIET_DB:.0f} dB, "
          f"{seconds_per_minute_under(levels, median - DROP_DB):.1f} s a minute {DROP_DB:.0f} dB or more under the median")


if __name__ == "__main__":
    main()
