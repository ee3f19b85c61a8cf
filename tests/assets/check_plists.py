"""Every sprite sheet the generator wrote parses with Python's own plist reader and
has the shape the engine's loader expects."""
import pathlib
import plistlib
import re
import struct
import sys

RECT = re.compile(r"^\{\{(-?\d+),(-?\d+)\},\{(\d+),(\d+)\}\}$")
SIZE = re.compile(r"^\{(\d+),(\d+)\}$")
POINT = re.compile(r"^\{(-?\d+(?:\.5)?),(-?\d+(?:\.5)?)\}$")


def png_size(path):
    with open(path, "rb") as f:
        header = f.read(24)
    assert header[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG"
    return struct.unpack(">II", header[16:24])


def check(plist_path):
    with open(plist_path, "rb") as f:
        sheet = plistlib.load(f)
    meta = sheet["metadata"]
    assert meta["format"] == 2, f"{plist_path}: format {meta['format']}"
    assert meta["textureFileName"] == meta["realTextureFileName"]
    texture = plist_path.parent / meta["textureFileName"]
    width, height = png_size(texture)
    assert SIZE.match(meta["size"]).groups() == (str(width), str(height)), f"{plist_path}: size {meta['size']}"
    assert sheet["frames"], f"{plist_path}: no frames"
    for name, frame in sheet["frames"].items():
        assert name.endswith("@1920.png"), name
        rect = RECT.match(frame["frame"])
        assert rect, f"{name}: frame {frame['frame']}"
        assert frame["rotated"] is False, name
        # Trimmed frames: the kept part (sourceColorRect) lies in the canvas (sourceSize),
        # has the frame's size, and the offset is its centre's from the canvas's, y up.
        canvas_w, canvas_h = map(int, SIZE.match(frame["sourceSize"]).groups())
        kept = RECT.match(frame["sourceColorRect"])
        assert kept, f"{name}: sourceColorRect {frame['sourceColorRect']}"
        kx, ky, kw, kh = map(int, kept.groups())
        assert (kw, kh) == tuple(map(int, rect.groups()[2:])), f"{name}: kept part and frame differ in size"
        assert 0 <= kx and 0 <= ky and kx + kw <= canvas_w and ky + kh <= canvas_h, f"{name}: kept part off canvas"
        offset = POINT.match(frame["offset"])
        assert offset, f"{name}: offset {frame['offset']}"
        assert tuple(map(float, offset.groups())) == (kx + kw / 2 - canvas_w / 2, canvas_h / 2 - ky - kh / 2), \
            f"{name}: offset {frame['offset']} does not centre the kept part"
    return len(sheet["frames"])


def main():
    root = pathlib.Path(sys.argv[1])
    plists = sorted(root.glob("res/**/*.plist"))
    failures = 0
    for path in plists:
        try:
            check(path)
        except (AssertionError, KeyError, plistlib.InvalidFileException) as e:
            failures += 1
            print(f"FAIL {path.relative_to(root)}: {e}")
    if len(plists) != 22:
        failures += 1
        print(f"FAIL expected 22 sheets, found {len(plists)}")
    print(f"{len(plists)} sheets read, {failures} with faults")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
