"""Misses cost lives, the third ends the game, a retry starts the next one, and the second
retry asks the host for an advertisement, shown at once and followed by a new preload."""

import scenario
from scenario import check

game = scenario.Game()
run = game.play("misses_and_retries.script", options=["--seed", "7"])


def lives(dump):
    return len(dump.find_all(picture="res/ui/life/life_01@1920.png"))


releases = run.frames_of("log", text="[Scale Y*")
check(releases == [410, 560, 710, 1040, 1190, 1340], "six releases: %s" % releases)
check(all(float(line["text"].split("= ")[1].rstrip("]")) < 70 for line in run.events("log", text="[Scale Y*")),
      "every release is below the scoring band")
check(run.sounds("sfx_net") == [], "no swish")
check(len(run.sounds("sfx_ballcatch")) >= 2, "the next balls are caught")

check(lives(run.dump("miss1.json")) == 1, "one spare life is left after the first miss")
check(lives(run.dump("miss2.json")) == 0, "no spare life is left after the second")
sighs = run.sounds("sfx_sigh_male")
check(len(sighs) == 2, "each game over sighs once: %s" % sighs)

over = run.dump("over1.json")
retry = over.find(picture="game_retry_01@1920.png")
check(over.find(name="LayerGameOver") is not None and retry is not None, "the game-over layer is up")
check(retry is not None and retry["pos"] == [960, 540] and retry["actions"] == 0,
      "the retry button has flown in to the middle")
check(run.sounds("sfx_buttontouch").count(801) == 0, "a tap on the retry button while it flies in does nothing")
check(881 in run.sounds("sfx_buttontouch"), "the retry clicks")

after = run.dump("retry1.json")
check(after.find(name="LayerGameOver") is None, "the retry closes the game-over layer")
check(lives(after) == 2, "the retry gives three lives again (two spare icons)")
check(after.board() == "000/000", "the board reads 000/000 again: %s" % after.board())
check(after.find(prefix="sh_re_") is not None, "the shooter plays his retry animation")

check(run.dump("over2.json").find(name="LayerGameOver") is not None, "the second game ends after three more misses")
shows = run.frames_of("host", call="displayADInterstitial")
check(shows == [1511], "the advertisement is shown at the frame update after the second retry only: %s" % shows)
preloads = run.frames_of("host", call="preLoadADInterstitial")
check(preloads[:1] == [0] and len(preloads) == 2 and 1569 <= preloads[1] <= 1572,
      "the next advertisement is preloaded one second after the shown one: %s" % preloads)
check(run.dump("retry2.json").find(name="LayerGameOver") is None, "the second retry starts a new game")
check(run.store().get("bestscore", 0) == 0, "misses store no best score")

scenario.finish()
