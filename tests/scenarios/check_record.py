"""--record writes every 6th frame as a PNG and, with ffmpeg installed, an animated GIF beside them."""

import os
import shutil
import struct

import scenario
from scenario import check

game = scenario.Game()
run = game.play(run="demo", options=["--size", "640x360", "--frames", "120", "--record", "frames"])
folder = os.path.join(run.folder, "frames")
names = sorted(os.listdir(folder)) if os.path.isdir(folder) else []
check(names == ["frame-%05d.png" % i for i in range(20)], "20 pictures for 2 s at 10 a second: %s" % names[:3])
for name in names[:1] + names[-1:]:
    with open(os.path.join(folder, name), "rb") as picture:
        header = picture.read(24)
    check(header[:8] == b"\x89PNG\r\n\x1a\n" and struct.unpack(">II", header[16:24]) == (640, 360),
          "%s is a 640x360 PNG" % name)
check(run.picture(os.path.join("frames", names[-1])).mean(0, 0, 640, 360, step=8) != (0, 0, 0) if names else False,
      "the last recorded frame shows the logo")
if shutil.which("ffmpeg"):
    with open(os.path.join(run.folder, "frames.gif"), "rb") as animation:
        check(animation.read(6) == b"GIF89a", "ffmpeg makes frames.gif beside the folder")
    check("animation" in run.stdout, "the animation is named on stdout: %s" % run.stdout.strip())

again = game.play(run="again", options=["--size", "640x360", "--frames", "12", "--record", folder])
check(sorted(os.listdir(folder)) == ["frame-00000.png", "frame-00001.png"],
      "a new recording into the same folder leaves none of the earlier frames")
percent = game.play(run="percent", options=["--size", "640x360", "--frames", "12", "--record", "100%d frames"])
if shutil.which("ffmpeg"):
    with open(os.path.join(percent.folder, "100%d frames.gif"), "rb") as animation:
        check(animation.read(6) == b"GIF89a", "a %% in the folder's name still makes its GIF: %s" % percent.stderr)

blocked = game.play(run="blocked", options=["--frames", "1", "--record", "trace.jsonl/frames"], status=1)
check("record folder" in blocked.stderr, "a folder that cannot be made is named: %s" % blocked.stderr.strip())

scenario.finish()
