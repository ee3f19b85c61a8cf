"""Windows of every shape, headless: the game lays out on a frame of the window's shape held
within 5:4 to 16:9, centred, with paper margins around it. At each size the whole play
interface is drawn inside the window (and inside the frame), the scenery's sky reaches the
top of the frame with no band of bare paper under it, the margins are paper (neither white nor
black), and script touches in window pixels work where the buttons are drawn: a held ball
button throws, the pause button opens the pause menu."""

import os
import subprocess

import scenario
from scenario import check

game = scenario.Game()

SIZES = [(2560, 1080), (1000, 1000), (1080, 1350), (1080, 2400), (800, 480), (3840, 2160), (1920, 1080)]
NARROWEST, WIDEST = 5 / 4, 16 / 9
DESIGN_WIDTH = 1920
BALL_BUTTON, START_BUTTON = (1700, 220), (960, 280)
PAUSE_INSET = 80  # the pause button's centre, in from the frame's top right corner
BALL_ORANGE = (1655, 265)  # a patch of the ball button's ball clear of its seams
SKY_BOTTOM = 610  # design height above which only sky (and what stands in it) shows
# Every picture a player needs to play, by the layer that holds it.
PLAY_LAYERS = ["UIButtonBall", "UIButtonPause", "LayerLife"]
SCORE_BOARD = "res/ui/scoreboard/"


def frame_of(width, height):
    """The frame's size and lower left corner in the window (the runner shows it unscaled)."""
    shape = width / height
    frame_w, frame_h = width, height
    if shape > WIDEST:
        frame_w = int(height * WIDEST)
    elif shape < NARROWEST:
        frame_h = int(width / NARROWEST)
    return frame_w, frame_h, (width - frame_w) // 2, (height - frame_h) // 2


def script_for(width, height):
    """Start, a look at play, a held throw, then the pause button; touches in window pixels."""
    frame_w, frame_h, left, bottom = frame_of(width, height)
    factor = frame_w / DESIGN_WIDTH

    def at(design):
        return "%g %g" % (left + design[0] * factor, bottom + design[1] * factor)

    pause = "%g %g" % (left + frame_w - PAUSE_INSET * factor, bottom + frame_h - PAUSE_INSET * factor)

    lines = ["310 down " + at(START_BUTTON), "311 up " + at(START_BUTTON), "420 dump play.json", "420 shot play.png",
             # Held for 80 frames the gauge reads about 72.5 %: a throw.
             "430 down " + at(BALL_BUTTON), "510 up " + at(BALL_BUTTON),
             "700 down " + pause, "701 up " + pause, "705 dump pause.json"]
    path = os.path.join(game.work, "any_window_%dx%d.script" % (width, height))
    with open(path, "w", encoding="utf-8") as script:
        script.write("\n".join(lines) + "\n")
    return path


def mean_colour(picture, left, top, width, height):
    """(r, g, b) 0..255 averaged over a rectangle given from the top left of the picture."""
    text = subprocess.run(["convert", picture, "-crop", "%dx%d+%d+%d" % (width, height, left, top), "+repage",
                           "-scale", "1x1!", "-format", "%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]", "info:"],
                          capture_output=True, text=True, check=True).stdout
    return tuple(int(value) for value in text.split())


def row_means(picture, left, top, width, height):
    """Each row's mean (r, g, b) over a rectangle given from the top left of the picture."""
    text = subprocess.run(["convert", picture, "-crop", "%dx%d+%d+%d" % (width, height, left, top), "+repage",
                           "-scale", "1x%d!" % height, "-depth", "8", "txt:-"],
                          capture_output=True, text=True, check=True).stdout
    rows = []
    for line in text.splitlines()[1:]:
        colour = line.split("(")[1].split(")")[0].split(",")
        rows.append(tuple(int(float(value)) for value in colour[:3]))
    return rows


def is_bare_paper(colour):
    """The court's ground before anything is sketched on it: a warm off-white."""
    r, g, b = colour
    return r > 249 and g > 246 and b > 239


def is_paper(colour):
    r, g, b = colour
    return 200 < r < 250 and r >= g >= b


def boxes_of_play_interface(dump):
    """(what, left, bottom, right, top) in window pixels for every visible picture a player needs."""
    nodes = [node for layer in PLAY_LAYERS for node in dump.find_all(name=layer)[0].walk()
             if node["type"] == "Sprite"] if all(dump.find(name=layer) for layer in PLAY_LAYERS) else []
    nodes += dump.find_all(prefix=SCORE_BOARD)
    boxes = []
    for node in nodes:
        if not node["visible"] or node["opacity"] == 0:
            continue
        w, h = node["size"][0] * abs(node["scale"][0]), node["size"][1] * abs(node["scale"][1])
        x, y = node["world"][0] - node["anchor"][0] * w, node["world"][1] - node["anchor"][1] * h
        boxes.append((node.picture(), x, y, x + w, y + h))
    return boxes


for width, height in SIZES:
    size = "%dx%d" % (width, height)
    frame_w, frame_h, left, bottom = frame_of(width, height)
    run = game.play(script_for(width, height), run=size, store={"bestscore": 165}, options=["--size", size])
    if not check(run.returncode == 0, "%s: the run ends cleanly" % size):
        continue
    play = run.dump("play.json")
    boxes = boxes_of_play_interface(play)
    check(len(boxes) >= 8, "%s: the play interface is up (%d pictures)" % (size, len(boxes)))
    for picture, x0, y0, x1, y1 in boxes:
        check(x0 >= left - 0.5 and y0 >= bottom - 0.5 and x1 <= left + frame_w + 0.5 and y1 <= bottom + frame_h + 0.5,
              "%s: %s at (%.0f, %.0f)-(%.0f, %.0f) lies within the frame at %d,%d %dx%d of the window"
              % (size, picture, x0, y0, x1, y1, left, bottom, frame_w, frame_h))

    shot = os.path.join(run.folder, "play.png")
    factor = frame_w / DESIGN_WIDTH
    ball_x, ball_y = left + BALL_ORANGE[0] * factor, bottom + BALL_ORANGE[1] * factor
    r, g, b = mean_colour(shot, int(ball_x) - 4, height - int(ball_y) - 4, 9, 9)
    check(r > 150 and r > g + 40 and g > b, "%s: the ball button is drawn where it is touched (%d %d %d)" % (size, r, g, b))

    # The sky, from just above its lower edge to the top of the frame, over the frame's width.
    sky_top = height - (bottom + frame_h)
    sky_rows = int(frame_h - SKY_BOTTOM * factor)
    bare = [row for row, colour in enumerate(row_means(shot, left, sky_top, frame_w, sky_rows)) if is_bare_paper(colour)]
    check(not bare, "%s: no band of bare paper in the sky (bare rows from the frame top: %s)" % (size, bare[:5]))

    margins = [(0, 0, left, height), (left + frame_w, 0, width - left - frame_w, height),
               (0, 0, width, height - bottom - frame_h), (0, height - bottom, width, bottom)]
    for x, y, w, h in margins:
        if w > 0 and h > 0:
            colour = mean_colour(shot, x, y, w, h)
            check(is_paper(colour), "%s: the margin at %d,%d %dx%d is paper, not %s" % (size, x, y, w, h, colour))

    check(len(run.events("log", text="[Scale Y*")) == 1, "%s: the held ball button throws once" % size)
    pause = run.dump("pause.json")
    check(pause.find(name="LayerPauseMenu") is not None, "%s: the pause button opens the pause menu" % size)

scenario.finish()
