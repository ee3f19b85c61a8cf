"""Every sprite sheet the generator wrote parses with Python's own plist reader and
has the shape the engine's loader expects."""
import pathlib
import plistlib
import re
import struct
import sys

RECT = re.compile(r"^\{\{-?\d+,-?\d+\},\{\d+,\d+\}\}$")
SIZE = re.compile(r"^\{(\d+),(\d+)\}$")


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
        assert RECT.match(frame["frame"]), f"{name}: frame {frame['frame']}"
        assert frame["rotated"] is False, name
        assert frame["offset"] == "{0,0}", name
        w, h = SIZE.match(frame["sourceSize"]).groups()
        assert frame["sourceColorRect"] == f"{{{{0,0}},{{{w},{h}}}}}", name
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
