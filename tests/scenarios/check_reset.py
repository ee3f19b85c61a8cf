"""A reset asks for confirmation, closes both menus at once under a smoke puff, and 0.8 s
later shows 000/000 and the bare court; the achievement flags and switches are kept."""

import scenario
from scenario import check

game = scenario.Game()
kept = {"b_ach_courtLine": True, "b_BgSound": True, "b_SFX": True}
run = game.play("reset.script", store=dict(bestscore=40, **kept))

SCENERY = ("res/objects/event/ev01/ev01@1920.png", "res/objects/event/ev02/ev02@1920.png")


def scenery(dump):
    return [picture for picture in SCENERY if dump.find(picture=picture)]


reports = [line["event"] for line in run.events("host", call="reportAchievement")]
check(reports == [2], "only the fence, not yet confirmed, is reported at the start: %s" % reports)
# What the host answered decides the fence's flag; the reset must keep it either way.
if run.events("host", call="reportAchievement", result=True):
    kept["b_ach_fence"] = True

confirm = run.dump("confirm.json")
check(confirm.find(name="LayerResetMenu") is not None, "the reset button asks for confirmation")
cancelled = run.dump("cancelled.json")
check(cancelled.find(name="LayerResetMenu") is None and cancelled.find(name="LayerPauseMenu") is not None,
      "cancel gives the pause menu back")
check(run.frames_of("director", op="resume") == [641], "the game resumes only with the confirmed reset")
check(641 in run.sounds("sfx_pensketch") and 641 in run.sounds("sfx_buttontouch"),
      "the reset clicks and plays the pen sketch")

puff = run.dump("puff.json")
check(puff.find(name="LayerPauseMenu") is None and puff.find(name="LayerResetMenu") is None, "both menus close at once")
check(puff.find(prefix="smoke_") is not None, "a smoke puff covers the reset")
before = run.dump("just_before.json")
check(before.board() == "040/001", "the old board (best first) stays behind the puff for 0.8 s: %s" % before.board())
check(scenery(before) == list(SCENERY), "the old scenery stays behind the puff")
after = run.dump("after.json")
check(after.board() == "000/000", "0.8 s after the reset the board reads 000/000: %s" % after.board())
check(scenery(after) == [], "the scenery is gone")
check(len(after.find_all(picture="res/ui/life/life_01@1920.png")) == 2, "the lives are full")

writes = run.events("store", key="bestscore")
check([w["value"] for w in writes] == [0] and 687 <= writes[0]["f"] <= 689,
      "the best score is stored as 0 0.8 s after the reset: %s" % writes)
stored = run.store()
check(stored.get("bestscore") == 0, "the store file holds 0")
for key, value in kept.items():
    check(stored.get(key) == value, "the reset keeps %s: %s" % (key, stored.get(key)))
check(not [w for w in run.events("store", key="b_*") if w["f"] >= 641], "the reset writes no flag or switch")

scenario.finish()
