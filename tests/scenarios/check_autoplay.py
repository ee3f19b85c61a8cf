"""The scripted player: it starts the game, releases near the middle of the scoring band,
waits for each catch, retries after a game over, and refuses a bad accuracy."""

import re

import scenario
from scenario import check

game = scenario.Game()


def releases(run):
    return [float(re.search(r"= ([0-9.]+)", line["text"]).group(1)) for line in run.events("log", text="[Scale Y*")]


sure = game.play(run="sure", options=["--autoplay=1", "--seed", "3", "--frames", "3000"])
levels = releases(sure)
check(len(levels) >= 14, "about one shot every 2.8 s: %d shots in 50 s" % len(levels))
check(all(72 <= level < 73 for level in levels), "full accuracy lets go in the middle of the band: %s" % levels)
# The shooter catches the next ball about 1.45 s after a release; the player waits for it.
presses, released = sure.sounds("sfx_buttontouch")[1:], sure.frames_of("log", text="[Scale Y*")
check(all(press - release >= 85 for press, release in zip(presses[1:], released)),
      "every press waits for the catch after the previous release: %s, %s" % (presses, released))
summary = "autoplay: %d shots, %d scored, 0 games over" % (len(levels), len(levels) - 1)
check(summary in sure.stdout, "the summary counts the shots and the scores: %s" % sure.stdout.strip()[-80:])
check(sure.store().get("bestscore") == len(levels) - 1, "every shot but the one in flight has scored")

careless = game.play(run="careless", options=["--autoplay=0", "--seed", "3", "--frames", "6000"])
levels = releases(careless)
check(len(levels) >= 20 and any(level < 70 or level > 75 for level in levels), "no accuracy spreads the releases")
check("game 1 over" in careless.stdout and "game 2 over" in careless.stdout,
      "the player loses games and retries: %s" % careless.stdout.strip()[-200:])
check(len(careless.sounds("sfx_sigh_male")) >= 2, "two games end with a sigh")

for bad in ("--autoplay=2", "--autoplay=much"):
    refused = game.play(run="bad" + bad[-2:], options=[bad, "--frames", "1"], status=2)
    check("bad value" in refused.stderr and "--autoplay" in refused.stderr and "ACCURACY" in refused.stderr,
          "%s is refused with a message naming it: %s" % (bad, refused.stderr.strip()))

scenario.finish()
