#!/usr/bin/env python3
"""Makes the browser build's copy of the game's assets smaller than the native build's,
with nothing a player can see lost, and draws the page's own font:

- every picture is tried as a palette PNG (pngquant) of 256 colours and fewer, and the
  smallest whose difference from the drawn one stays at or above MIN_PSNR dB (colour
  weighted by coverage, and coverage itself, over every pixel) is shipped; a picture that
  no palette keeps so, or that a palette makes no smaller, stays as drawn;
- the hand-written face keeps only the characters the game can show: printable ASCII and
  every other character written in the game's sources (its English and Korean texts);
- the page's own font is the same face cut to the page's texts, as WOFF2;
- the music is encoded again as LAME VBR of MUSIC_QUALITY: 0.83 of its size, its spectrum
  within 2 dB up to 12.7 kHz, only the tops of the highest chirps (13-15 kHz, -60 dBFS and
  under) cut; the encoder's delay and padding are the native file's, so the decoded length
  and the loop are the same, and the same input gives the same bytes;
- the files are bundled into packs, fetched in the order the game needs them: what the logo
  needs (the sheets' descriptions, the fonts, the logo's picture) before the first frame,
  what a new player's first game needs during the logo, then the music and each scenery
  piece in the order the best score unlocks it. packs.json lists each pack's files (name,
  offset, length) and every picture's size, which the game lays out with before it comes.

The native build's files are left as they are. Results are kept by the source's digest, so
a build whose pictures did not change packs in a moment; files are rewritten, and the stamp
touched, only when their bytes change, so that the module is relinked only then.

    pack_assets.py --assets DIR --out DIR --page-font FILE --sources DIR... --stamp FILE
                   --packs DIR [--report FILE]"""

import argparse
import concurrent.futures
import hashlib
import io
import json
import os
import re
import subprocess
import sys
from pathlib import Path

try:
    import numpy
    from fontTools import subset
    from PIL import Image
except ImportError as missing:
    sys.exit("pack_assets.py: %s (scripts/setup --web installs python3-numpy, python3-pil and python3-fonttools)"
             % missing)

MIN_PSNR = 45.0
PALETTES = (256, 128, 64, 32)  # fewer colours, smaller files, lower PSNR
PEN_FONT = "fonts/NanumPen.ttf"
ASCII = "".join(chr(code) for code in range(0x20, 0x7F))
# Beyond ASCII, what the page itself writes: the middle dot of "played back · play your own".
PAGE_EXTRA = "\u00b7\u2019\u2026\u2013\u2014"
SOURCE_SUFFIXES = (".cpp", ".h")
STRING_LITERAL = re.compile(r'"(?:[^"\\\n]|\\.)*"')


SCENERY = re.compile(r"^res/objects/event/ev(\d+)/")
LOGO_NEEDS = re.compile(r"(\.plist$|^fonts/|^res/ui/logo/)")
MUSIC = "res/music/background/"
MUSIC_QUALITY = "7"  # LAME's -V: 0 best ... 9 smallest


def pack_of(name):
    """(order, pack) of an asset: the logo's, the first game's, the music, then the scenery
    by the score that unlocks it."""
    if LOGO_NEEDS.search(name):
        return 0, "logo"
    if name.startswith(MUSIC):
        return 2, "music"
    scenery = SCENERY.match(name)
    if scenery:
        return 2 + int(scenery.group(1)), "scenery-" + scenery.group(1)
    return 1, "game"


def picture_size(png):
    """Width and height from a PNG's header."""
    return [int.from_bytes(png[16:20], "big"), int.from_bytes(png[20:24], "big")]


def write_packs(folder, files):
    """packs.json and one .pack a group: `files` maps asset names to their shipped bytes.
    True when any file changed."""
    groups = {}
    for name in sorted(files):
        groups.setdefault(pack_of(name), []).append(name)
    listing = {"packs": [], "pictures": {}}
    changed = False
    for (_, pack), names in sorted(groups.items()):
        body = b"".join(files[name] for name in names)
        offsets = []
        at = 0
        for name in names:
            offsets.append([name, at, len(files[name])])
            at += len(files[name])
        changed |= write_if_changed(folder / (pack + ".pack"), body)
        listing["packs"].append({"name": pack, "file": "packs/%s.pack" % pack, "size": len(body), "files": offsets})
    for name in files:
        if name.endswith(".png"):
            listing["pictures"][name] = picture_size(files[name])
    wanted = {pack["file"].split("/")[-1] for pack in listing["packs"]} | {"packs.json"}
    for stale in [p for p in folder.iterdir() if p.name not in wanted]:
        stale.unlink()
        changed = True
    changed |= write_if_changed(folder / "packs.json", json.dumps(listing, sort_keys=True).encode())
    return changed


def digest(data):
    return hashlib.sha256(data).hexdigest()


def write_if_changed(path, data):
    """True when the file's bytes changed."""
    path = Path(path)
    if path.is_file() and path.read_bytes() == data:
        return False
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(path.name + ".part")
    temporary.write_bytes(data)
    os.replace(temporary, path)
    return True


def seen(picture):
    """Colour weighted by coverage beside coverage: what a pixel adds to the screen."""
    rgba = numpy.asarray(picture.convert("RGBA"), dtype=numpy.float64)
    alpha = rgba[..., 3:4]
    return numpy.concatenate([rgba[..., :3] * alpha / 255.0, alpha], axis=2)


def psnr(original, candidate):
    a, b = seen(Image.open(io.BytesIO(original))), seen(Image.open(io.BytesIO(candidate)))
    if a.shape != b.shape:
        return 0.0
    mse = float(((a - b) ** 2).mean())
    return float("inf") if mse == 0 else 10 * numpy.log10(255.0 ** 2 / mse)


def quantized(png, colours):
    """The picture as a palette PNG of at most `colours`, or None when pngquant gives none."""
    run = subprocess.run(["pngquant", str(colours), "--speed", "3", "--strip", "-"], input=png, capture_output=True)
    return run.stdout if run.returncode == 0 and run.stdout else None


def smallest_faithful(png):
    """The smallest palette copy, fewer colours each try, that keeps MIN_PSNR: the bytes
    (the drawn ones when none does) and what was chosen."""
    chosen, verdict = png, "kept as drawn"
    for colours in PALETTES:
        candidate = quantized(png, colours)
        figure = psnr(png, candidate) if candidate else 0.0
        if figure < MIN_PSNR:
            if chosen is png:
                verdict = "kept as drawn (%d colours: %.1f dB)" % (colours, figure)
            break
        if len(candidate) < len(chosen):
            chosen, verdict = candidate, "%d colours, %.1f dB" % (colours, figure)
    return chosen, verdict


def packed_picture(png, cache):
    """The bytes to ship for a picture and what was chosen; remembered by the source's digest."""
    key = digest(png)
    kept = cache / (key + ".png")
    note = cache / (key + ".txt")
    if kept.is_file() and note.is_file():
        return kept.read_bytes(), note.read_text()
    chosen, verdict = smallest_faithful(png)
    write_if_changed(kept, chosen)
    note.write_text(verdict)
    return chosen, verdict


def encoded_music(mp3, cache):
    """The music as the download's MP3; remembered by the source's digest and the quality. The
    encoder writes to a file, not a pipe: it seeks back to write the info frame that holds the
    encoder's delay and padding, without which the loop would gain silence."""
    kept = cache / ("%s-V%s.mp3" % (digest(mp3), MUSIC_QUALITY))
    if not kept.is_file():
        source, encoded = kept.with_suffix(".source.mp3"), kept.with_suffix(".part.mp3")
        source.write_bytes(mp3)
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-i", str(source), "-c:a", "libmp3lame", "-q:a", MUSIC_QUALITY,
                        "-fflags", "+bitexact", "-flags:a", "+bitexact", "-map_metadata", "-1", "-id3v2_version", "0",
                        "-write_id3v1", "0", str(encoded)], check=True)
        source.unlink()
        os.replace(encoded, kept)
    return kept.read_bytes()


def shown_characters(source_roots):
    """Printable ASCII and every other character of a string literal in the sources."""
    characters = set(ASCII)
    for root in source_roots:
        for path in Path(root).rglob("*"):
            if path.suffix in SOURCE_SUFFIXES and path.is_file():
                for literal in STRING_LITERAL.findall(path.read_text(encoding="utf-8", errors="replace")):
                    characters.update(c for c in literal if ord(c) >= 0x80 and c != "\ufffd")
    return "".join(sorted(characters))


def subset_font(font, characters, flavor=None):
    """The face cut to `characters`. The game's copy keeps its hinting, which the game's
    text renderer uses (the text then draws to the same pixels); the page's, for the
    browser, needs none."""
    options = subset.Options()
    options.flavor = flavor
    options.hinting = flavor is None
    options.name_IDs = ["*"]
    options.notdef_outline = True
    face = subset.load_font(io.BytesIO(font), options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=characters)
    subsetter.subset(face)
    out = io.BytesIO()
    subset.save_font(face, out, options)
    return out.getvalue()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", required=True, type=Path, help="the native build's asset folder")
    parser.add_argument("--out", required=True, type=Path, help="the browser build's copy")
    parser.add_argument("--page-font", required=True, type=Path, help="the page's own font (WOFF2)")
    parser.add_argument("--sources", required=True, nargs="+", help="folders whose texts the game shows")
    parser.add_argument("--stamp", required=True, type=Path, help="touched when any packed file changed")
    parser.add_argument("--packs", required=True, type=Path, help="where the packs and packs.json go")
    parser.add_argument("--report", type=Path, help="each picture's size and PSNR")
    arguments = parser.parse_args()
    if not (arguments.assets / PEN_FONT).is_file():
        print("pack_assets.py: %s holds no %s (build the native assets first)" % (arguments.assets, PEN_FONT),
              file=sys.stderr)
        return 1
    cache = arguments.out.with_name(arguments.out.name + "-cache")
    cache.mkdir(parents=True, exist_ok=True)

    sources = sorted(p for p in arguments.assets.rglob("*") if p.is_file())
    pictures = [p for p in sources if p.suffix == ".png"]
    changed = False
    report = []
    shipped_files = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=len(os.sched_getaffinity(0))) as pool:
        packed = dict(zip(pictures, pool.map(lambda p: packed_picture(p.read_bytes(), cache), pictures)))
    pen = (arguments.assets / PEN_FONT).read_bytes()
    for path in sources:
        name = path.relative_to(arguments.assets).as_posix()
        data = path.read_bytes()
        if path in packed:
            shipped, verdict = packed[path]
            report.append("%-60s %9d -> %9d  %s" % (name, len(data), len(shipped), verdict))
            data = shipped
        elif name == PEN_FONT:
            data = subset_font(pen, shown_characters(arguments.sources))
            report.append("%-60s %9d -> %9d  subset to the characters the game shows" % (name, len(pen), len(data)))
        elif name.startswith(MUSIC) and name.endswith(".mp3"):
            shipped = encoded_music(data, cache)
            report.append("%-60s %9d -> %9d  LAME VBR -V%s" % (name, len(data), len(shipped), MUSIC_QUALITY))
            data = shipped
        changed |= write_if_changed(arguments.out / name, data)
        shipped_files[name] = data
    wanted = {p.relative_to(arguments.assets) for p in sources}
    for stale in [p for p in arguments.out.rglob("*") if p.is_file() and p.relative_to(arguments.out) not in wanted]:
        stale.unlink()
        changed = True
    arguments.packs.mkdir(parents=True, exist_ok=True)
    changed |= write_packs(arguments.packs, shipped_files)
    changed |= write_if_changed(arguments.page_font, subset_font(pen, ASCII + PAGE_EXTRA, flavor="woff2"))
    if arguments.report:
        write_if_changed(arguments.report, ("\n".join(report) + "\n").encode())
    if changed or not arguments.stamp.is_file():
        arguments.stamp.touch()
    return 0


if __name__ == "__main__":
    sys.exit(main())
