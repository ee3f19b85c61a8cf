"""A long game of the scripted player, which scores every shot: the best score of 120 brings
the birds and 135 the cat, each achievement reported in the frame its threshold is reached."""

import bisect

import scenario
from scenario import check

DUMP_EVERY = 300
game = scenario.Game()
run = game.play("creatures.script", options=["--autoplay=1", "--seed", "1", "--frames", "24000"])
dumps = list(range(DUMP_EVERY, 24000, DUMP_EVERY))


def reached(best):
    return next((line["f"] for line in run.events("store", key="bestscore") if line["value"] == best), None)


def around(frame):
    """The dumps just before and just after a frame."""
    index = bisect.bisect_right(dumps, frame)
    return run.dump("at%05d.json" % dumps[index - 1]), run.dump("at%05d.json" % dumps[index])


def birds(dump):
    return [node for node in dump.find_all(prefix="bird_") if node.picture() != "bird_shadow@1920.png"]


def cats(dump):
    return dump.find_all(prefix="cat_")


def report_frames(event):
    return [line["f"] for line in run.events("host", call="reportAchievement", event=event)]


check("0 games over" in run.stdout, "the scripted player at full accuracy never loses: %s" % run.stdout.strip())
at120, at135 = reached(120), reached(135)
if check(at120 is not None and at135 is not None, "the best score reaches 135"):
    before, after = around(at120)
    check(not birds(before) and birds(after), "the birds come with a best score of 120 (frame %d)" % at120)
    check(report_frames(8) == [at120], "the birds' achievement is reported then: %s" % report_frames(8))
    check(not cats(after), "no cat before 135")
    before, after = around(at135)
    check(not cats(before), "no cat before a best score of 135")
    walking = cats(after)
    check(walking and walking[0].picture().startswith("cat_walk_"),
          "the cat walks in with a best score of 135 (frame %d)" % at135)
    check(report_frames(9) == [at135], "the cat's achievement is reported then: %s" % report_frames(9))
check([line["event"] for line in run.events("host", call="reportAchievement")][:9] == list(range(1, 10)),
      "the achievements are reported in the order of their thresholds")

scenario.finish()
