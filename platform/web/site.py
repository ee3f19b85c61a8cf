#!/usr/bin/env python3
"""Finishes build-web/ once the module is linked: writes the page's loader, with the size of
each file it fetches and the packs' listing (packs/packs.json), and the service worker with
the list of the site's files, both with a cache name made from the files' contents, so that
each new build replaces the cache of the one before whole.

    site.py SITE_DIR SW_TEMPLATE LOADER_TEMPLATE"""
import hashlib
import json
import sys
from pathlib import Path

# What the loader fetches before the game starts, in the order its progress line names them;
# the logo's pack comes with them, the other packs after the first frame.
MODULE_PARTS = [("sketch-hoops.js", "the game\u2019s code"), ("sketch-hoops.wasm", "the game\u2019s code")]
PACKS = "packs/packs.json"
SITE_FILES = ["index.html", "manifest.webmanifest", "icon-192.png", "icon-512.png", "page-font.woff2"] + \
             [name for name, _ in MODULE_PARTS]
LOADER = "loader.js"


def main(site: Path, sw_template: Path, loader_template: Path) -> int:
    digest = hashlib.sha256(loader_template.read_bytes())
    if not (site / PACKS).is_file():
        print(f"site.py: {site / PACKS} is missing", file=sys.stderr)
        return 1
    packs = json.loads((site / PACKS).read_text())
    pack_files = [pack["file"] for pack in packs["packs"]]
    for name in SITE_FILES + pack_files:
        path = site / name
        if not path.is_file():
            print(f"site.py: {path} is missing", file=sys.stderr)
            return 1
        digest.update(name.encode() + b"\0" + path.read_bytes())
    cache = "sketch-hoops-" + digest.hexdigest()[:16]
    parts = [{"file": name, "size": (site / name).stat().st_size, "what": what} for name, what in MODULE_PARTS]
    loader = loader_template.read_text().replace("@CACHE@", cache).replace("@PARTS@", json.dumps(parts)) \
        .replace("@PACKS@", json.dumps(packs))
    (site / LOADER).write_text(loader)
    files = ["./"] + [f"./{name}" for name in SITE_FILES + pack_files + [LOADER]]
    worker = sw_template.read_text().replace("@CACHE@", cache).replace("@FILES@", json.dumps(files))
    (site / "sw.js").write_text(worker)
    return 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3])))
