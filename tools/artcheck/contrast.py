#!/usr/bin/env python3
"""Contrast of what must read on the court: the ball's fill and the cat against the court's
colour, as WCAG contrast ratios of relative luminance, with CIE L* beside them, and the bare
ground's colour. Colours are the mean of small patches, taken with ImageMagick.

    tools/artcheck/contrast.py ASSETS_DIR SHOT.png

SHOT is a 1920x1080 headless shot of play with all scenery (a best score of 999 stored) and
the cat sitting at its usual place, e.g. frame 1300 of
    build/sketch-hoops --headless --autoplay=1 --seed 3 --data-dir DIR --script SCRIPT
"""

import pathlib
import subprocess
import sys

# (what, picture below ASSETS_DIR or "shot", left, top, side) of each patch, y down.
PATCHES = [
    ("ground", "res/background/court/bsk_white@1920.png", 90, 90, 20),
    ("ball fill", "res/objects/ball/ball_01@1920.png", 19, 14, 5),
    ("court", "shot", 1150, 760, 12),
    ("court by the cat", "shot", 1180, 670, 8),
    ("cat", "shot", 1255, 700, 7),
]


def mean_colour(picture, left, top, side):
    out = subprocess.run(["convert", str(picture), "-crop", f"{side}x{side}+{left}+{top}", "+repage", "-scale", "1x1!",
                          "-format", "%[fx:r] %[fx:g] %[fx:b]", "info:"], check=True, capture_output=True, text=True)
    return tuple(float(v) for v in out.stdout.split())


def linear(channel):
    return channel / 12.92 if channel <= 0.04045 else ((channel + 0.055) / 1.055) ** 2.4


def luminance(colour):
    r, g, b = (linear(c) for c in colour)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def lightness(colour):
    y = luminance(colour)
    return 116 * y ** (1 / 3) - 16 if y > 216 / 24389 else 24389 / 27 * y


def contrast(a, b):
    high, low = sorted((luminance(a), luminance(b)), reverse=True)
    return (high + 0.05) / (low + 0.05)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    assets, shot = pathlib.Path(sys.argv[1]), sys.argv[2]
    colours = {}
    for what, picture, left, top, side in PATCHES:
        colours[what] = mean_colour(shot if picture == "shot" else assets / picture, left, top, side)
        hex_colour = "#" + "".join(f"{round(255 * c):02X}" for c in colours[what])
        print(f"{what:<17} {hex_colour}  L* {lightness(colours[what]):5.1f}")
    print(f"ball fill / court   {contrast(colours['ball fill'], colours['court']):.2f}:1")
    print(f"cat / court         {contrast(colours['cat'], colours['court by the cat']):.2f}:1")


if __name__ == "__main__":
    main()
