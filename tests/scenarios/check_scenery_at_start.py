"""A stored best score of 100 brings scenery 1 to 6 when play starts, each at the opacity
the score gives it, and reports each reached achievement; a best score of 0 shows the bare court."""

import scenario
from scenario import check

game = scenario.Game()
EVENTS = range(1, 7)
SKY = 4


def picture_of(event):
    return "res/objects/event/ev%02d/ev%02d@1920.png" % (event, event)


def opacity_at(best, spawn):
    """The fade-in: up by 5.1 every 2 points over the spawn number, full from spawn + 98."""
    steps = (best - spawn) // 2
    return 0 if best < spawn else 255 if steps >= 49 else int((steps + 1) * 2 / 100 * 255)


def sky_of(dump):
    """The sky is cut from its sheet's texture, so it carries no picture name: it hangs from the top left."""
    court = dump.find(name="MainGameScene")
    return next((node for node in court.children if node["type"] == "Sprite" and not node.picture()
                 and node["pos"] == [0, 1080] and node["anchor"] == [0, 1]), None)


def top_strip(run):
    return run.picture("court.png", rows=81).mean(0, 1000, 1920, 1080, step=8)


sketched = game.play("scenery_at_start.script", run="best100", store={"bestscore": 100})
check(all(sketched.dump("before.json").find(picture=picture_of(n)) is None for n in EVENTS),
      "no scenery before the play layers appear")
built = sketched.dump("built.json")
for event in EVENTS:
    node = sky_of(built) if event == SKY else built.find(picture=picture_of(event))
    if check(node is not None, "scenery %d is shown with the play layers" % event):
        check(node["opacity"] == opacity_at(100, 15 * event),
              "scenery %d has opacity %d at a best score of 100, not %d" % (event, opacity_at(100, 15 * event),
                                                                            node["opacity"]))
check(built.find(picture=picture_of(7)) is None, "the court colour waits for a best score of 105")
check(len(built.find_all(prefix="cloud_")) == 17, "the sky brings the seventeen clouds")
reports = [(line["f"], line["event"]) for line in sketched.events("host", call="reportAchievement")]
check(reports == [(359, n) for n in EVENTS], "each reached achievement is reported in order: %s" % reports)
accepted = [line["event"] for line in sketched.events("host", call="reportAchievement", result=True)]
flags = ("courtLine", "fence", "boxwood", "sky", "grass", "trees")
check(all(sketched.store().get("b_ach_" + flags[n - 1]) is True for n in accepted),
      "each report the host accepts is stored: %s, %s" % (accepted, sketched.store()))
check(built.board() == "100/000", "the board reads 100/000: %s" % built.board())
sky_strip = top_strip(sketched)

bare = game.play("scenery_at_start.script", run="best0", store={"bestscore": 0})
court = bare.dump("built.json")
check(all(court.find(picture=picture_of(n)) is None for n in EVENTS) and sky_of(court) is None,
      "a best score of 0 shows the bare court")
check(bare.events("host", call="reportAchievement") == [], "and reports no achievement")
paper_strip = top_strip(bare)
check(sky_strip[2] - sky_strip[0] > paper_strip[2] - paper_strip[0] + 8,
      "the sky tints the top of the screen blue: %s over the paper's %s" % (sky_strip, paper_strip))

scenario.finish()
