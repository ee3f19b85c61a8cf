#!/usr/bin/env python3
"""How alike the clouds and the trees are: each outline is cut out, trimmed to its own box,
scaled to one area keeping its proportions and centred, and every pair is compared by the share
of their covered cells that they have in common (intersection over union: 1 for the same
outline at any size). The trees are cut from their row at the dips of its skyline, whose tops
(the peaks standing 15 or more over their dips), spacing and bare columns are given too.
Pixels are read with ImageMagick.

    tools/artcheck/shapes.py ASSETS_DIR
"""

import math
import pathlib
import plistlib
import re
import statistics
import subprocess
import sys

AREA = 4608  # cells in an outline's box once scaled (96 x 48 for a cloud's proportions)
CLOUDS = "res/objects/event/ev08/ev08_aliases.plist"
TREES = "res/objects/event/ev06/ev06@1920.png"
TREES_TOP = 903  # design y of the trees picture's top row
BUSHES_TOP = 622  # design y above which only trees are drawn (the far bushes reach 613)


def alpha(picture, crop=None):
    """(width, height, rows of 0/1) of the picture's alpha, cut to crop (w, h, x, y) if given."""
    command = ["convert", str(picture)]
    if crop:
        command += ["-crop", "%dx%d+%d+%d" % crop, "+repage"]
    command += ["-alpha", "extract", "-threshold", "50%", "-depth", "8"]
    size = subprocess.run(command + ["-format", "%w %h", "info:"], check=True, capture_output=True, text=True)
    width, height = (int(v) for v in size.stdout.split())
    raw = subprocess.run(command + ["gray:-"], check=True, capture_output=True).stdout
    return width, height, [[1 if raw[y * width + x] else 0 for x in range(width)] for y in range(height)]


def normalised(rows):
    """The covered pixels scaled, keeping their proportions, until their box holds AREA cells,
    and centred on it, as a set of cells."""
    ys = [y for y, row in enumerate(rows) if any(row)]
    xs = [x for x in range(len(rows[0])) if any(row[x] for row in rows)]
    left, top, width, height = xs[0], ys[0], xs[-1] - xs[0] + 1, ys[-1] - ys[0] + 1
    scale = math.sqrt(AREA / (width * height))
    cols, lines = round(width * scale), round(height * scale)
    return {(i - cols // 2, j - lines // 2) for j in range(lines) for i in range(cols)
            if rows[top + min(height - 1, int((j + 0.5) / scale))][left + min(width - 1, int((i + 0.5) / scale))]}


def overlaps(shapes):
    cells = [normalised(rows) for rows in shapes]
    return [len(a & b) / len(a | b) for n, a in enumerate(cells) for b in cells[n + 1:]]


def report_overlaps(what, shapes):
    pairs = overlaps(shapes)
    print(f"{what}: {len(shapes)} outlines, overlap of {len(pairs)} pairs {min(pairs):.2f} to {max(pairs):.2f}, "
          f"median {statistics.median(pairs):.2f}, over 0.80 {sum(p > 0.8 for p in pairs) / len(pairs):.0%}")


def cloud_shapes(assets):
    with open(assets / CLOUDS, "rb") as plist:
        frames = plistlib.load(plist)["frames"]
    shapes = []
    for name in sorted(n for n in frames if n.startswith("cloud_")):
        x, y, w, h = (int(v) for v in re.findall(r"-?\d+", frames[name]["frame"]))
        if frames[name].get("rotated"):
            w, h = h, w
        shapes.append(alpha(assets / CLOUDS.replace(".plist", ".png"), (w, h, x, y))[2])
    return shapes


def skyline(rows):
    """The design height of the highest tree pixel in each column (0 where none stands)."""
    lowest = TREES_TOP - BUSHES_TOP
    return [next((TREES_TOP - y for y in range(lowest) if rows[y][x]), 0) for x in range(len(rows[0]))]


def prominence(sky, x):
    """How far the skyline at x stands over the lowest dip on the way to higher ground on
    either side (or to the end of the row where none is higher)."""
    cols = []
    for side in (range(x - 1, -1, -1), range(x + 1, len(sky))):
        low = sky[x]
        for i in side:
            if sky[i] > sky[x] or (sky[i] == sky[x] and i < x):
                break
            low = min(low, sky[i])
        cols.append(low)
    return sky[x] - max(cols)


def tops(sky, least=15):
    """Columns of the skyline's peaks standing at least `least` over their surroundings."""
    return [x for x in range(len(sky))
            if sky[x] and sky[x] >= max(sky[max(0, x - 1):x + 2]) and prominence(sky, x) >= least]


def tree_shapes(rows, sky, peaks):
    """Each tree's part of the row, from the dip before its top to the dip after it."""
    cuts = [0] + [min(range(a, b + 1), key=lambda x: sky[x]) for a, b in zip(peaks, peaks[1:])] + [len(sky)]
    lowest = TREES_TOP - BUSHES_TOP
    return [[row[a:b] for row in rows[:lowest]] for a, b in zip(cuts, cuts[1:])]


def report_trees(assets):
    width, _, rows = alpha(assets / TREES)
    sky = skyline(rows)
    peaks = tops(sky)
    heights = [sky[x] for x in peaks]
    gaps = [b - a for a, b in zip(peaks, peaks[1:])]
    bare = sum(1 for h in sky if not h) / width
    print(f"trees: {len(peaks)} tops at design y {min(heights)} to {max(heights)} "
          f"(spread {statistics.pstdev(heights):.0f}), spacing {min(gaps)} to {max(gaps)} "
          f"(spread {statistics.pstdev(gaps):.0f}), columns with no tree {bare:.0%}")
    report_overlaps("tree outlines", tree_shapes(rows, sky, peaks))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    assets = pathlib.Path(sys.argv[1])
    report_overlaps("clouds", cloud_shapes(assets))
    report_trees(assets)


if __name__ == "__main__":
    main()
