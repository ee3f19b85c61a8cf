"""The back key toggles the exit menu (never on the start screen), replaces an open pause
menu, and the exit button asks the host to finish the game, which ends the process."""

import os

import scenario
from scenario import check

game = scenario.Game()
run = game.play("back_key.script")

check(250 not in run.frames_of("director", op="pause"), "the back key on the start screen opens nothing")
swapped = run.dump("swapped.json")
check(swapped.find(name="LayerPauseMenu") is None and swapped.find(name="LayerExitMenu") is not None,
      "the back key closes the pause menu and opens the exit menu")
check(run.dump("closed.json").find(name="LayerExitMenu") is None, "the back key again closes the exit menu")
check(run.dump("open.json").find(name="LayerExitMenu") is not None, "and opens it once more")
check(run.dump("cancelled.json").find(name="LayerExitMenu") is None, "cancel closes the exit menu")
pauses, resumes = run.frames_of("director", op="pause"), run.frames_of("director", op="resume")
check(pauses == [381, 390, 410, 430], "the game is paused by each menu: %s" % pauses)
check(resumes == [390, 400, 421], "and resumed as each closes: %s" % resumes)
for frame in (390, 410, 430):
    check(frame in run.frames_of("host", call="reportLeaderboardRank"), "the exit menu reports the best score (%d)" % frame)
check(not set(run.sounds("sfx_buttontouch")) & {421, 441}, "the exit menu's buttons make no sound")

check(run.frames_of("host", call="finishGame") == [441], "the exit button asks the host to finish the game")
check(max(line["f"] for line in run.trace) <= 442, "the run ends when the game is finished (last frame %d)"
      % max(line["f"] for line in run.trace))
check(not os.path.exists(os.path.join(run.folder, "too_late.json")), "nothing of the script runs after the exit")

scenario.finish()
