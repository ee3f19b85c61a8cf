"""Drawing the pictures again gives the same bytes: no time stamps, fixed seeds."""
import hashlib
import pathlib
import subprocess
import sys
import tempfile
import time


def digests(root):
    files = [p for p in root.glob("res/**/*") if p.suffix in (".png", ".plist")]
    return {p.relative_to(root): hashlib.sha256(p.read_bytes()).hexdigest() for p in files}


def main():
    assetgen, built = sys.argv[1], pathlib.Path(sys.argv[2])
    with tempfile.TemporaryDirectory() as tmp:
        start = time.monotonic()
        subprocess.run([assetgen, "--out", tmp], check=True)
        print(f"generated in {time.monotonic() - start:.1f} s")
        again, before = digests(pathlib.Path(tmp)), digests(built)
    differing = sorted(str(k) for k in set(again) | set(before) if again.get(k) != before.get(k))
    for name in differing:
        print(f"differs: {name}")
    print(f"{len(before)} pictures and sheets compared, {len(differing)} differ")
    return 1 if differing or not before else 0


if __name__ == "__main__":
    sys.exit(main())
