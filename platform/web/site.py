#!/usr/bin/env python3
"""Finishes build-web/ once the module is linked: writes the service worker with the list
of the site's files and a cache name made from their contents, so that each new build
replaces the cache of the one before."""
import hashlib
import json
import sys
from pathlib import Path

SITE_FILES = ["index.html", "manifest.webmanifest", "icon-192.png", "icon-512.png",
              "sketch-hoops.js", "sketch-hoops.wasm", "sketch-hoops.data"]


def main(site: Path, template: Path) -> int:
    digest = hashlib.sha256()
    for name in SITE_FILES:
        path = site / name
        if not path.is_file():
            print(f"site.py: {path} is missing", file=sys.stderr)
            return 1
        digest.update(name.encode() + b"\0" + path.read_bytes())
    files = ["./"] + [f"./{name}" for name in SITE_FILES]
    text = template.read_text().replace("@CACHE@", "sketch-hoops-" + digest.hexdigest()[:16])
    text = text.replace("@FILES@", json.dumps(files))
    (site / "sw.js").write_text(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1]), Path(sys.argv[2])))
