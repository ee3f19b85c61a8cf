"""Launch, logo, start screen and one scored shot: the swish, the ring animation and the board."""

import re

import scenario
from scenario import check

game = scenario.Game()
run = game.play("launch_and_score.script")

check(run.frames_of("app", op="launch") == [0], "the application launches in frame 0")
check(run.frames_of("director", op="runScene") == [0], "the logo scene runs from frame 0")
check(run.frames_of("host", call="preLoadADInterstitial")[:1] == [0], "an advertisement is preloaded at launch")
check(run.frames_of("director", op="replaceScene") == [scenario.LOGO_END],
      "the game scene replaces the logo after 4 s (frame %d): %s"
      % (scenario.LOGO_END, run.frames_of("director", op="replaceScene")))
check(run.frames_of("music", op="play", file="res/music/background/bg_birds.mp3") == [scenario.LOGO_END],
      "the background music starts with the game scene")

logo = run.dump("logo.json")
check(logo.find(name="LogoScene") is not None, "the logo shows at 200 frames")
check(logo.find(picture="logo_name_01@1920.png") is not None, "the maker's name is on the logo")
start = run.dump("start.json")
check(start.find(name="LayerStart") is not None and start.find(name="LogoScene") is None,
      "the start layer replaces the logo")
check(start.find(picture="game_title_en@1920.png") is not None, "the English title shows with --lang en")

check(run.sounds("sfx_buttontouch")[:1] == [311], "the tap during the fly-in is ignored; the later one clicks at 311")
check(run.sounds("sfx_pensketch") == [311], "the start plays the pen sketch")
check(run.dump("smoke.json").find(prefix="smoke_") is not None, "a smoke puff covers the start")
before = run.dump("before_play.json")
check(before.find(name="UIButtonBall") is None, "no ball button before 0.8 s have passed")
play = run.dump("play.json")
for layer in ("LayerLife", "UIButtonBall", "UIButtonPause"):
    check(play.find(name=layer) is not None, "%s is shown 0.8 s after the start" % layer)
check(play.board() == "000/000", "the board reads 000/000 at the start: %s" % play.board())

gauge = [float(m.group(1)) for line in run.events("log", text="[Scale Y*")
         for m in [re.search(r"Gauge Scale value = ([0-9.]+)", line["text"])] if m]
check(len(gauge) == 1 and 72 <= gauge[0] < 73, "the 80-frame hold reads 72..73 %%: %s" % gauge)
check(run.frames_of("log", text="[Scale Y*") == [450], "the release is logged in its frame")
throws = run.sounds("sfx_throw")
check(len(throws) == 1 and 480 <= throws[0] <= 490, "the ball is thrown after the 0.6 s jump: %s" % throws)

nets = run.sounds("sfx_net")
check(len(nets) == 1, "one swish: %s" % nets)
check(run.sounds("sfx_backboard") == [], "a clean swish touches no backboard")
if nets and 518 <= nets[0] <= 530:
    swish = nets[0]
    rings = {f: run.dump("ring%d.json" % f).find(prefix="b_r_").picture() for f in range(515, 541)}
    check(rings[swish - 1] == "b_r_01@1920.png", "the still ring before the ball arrives")
    for offset, picture in ((0, "b_r_s_a01_01@1920.png"), (3, "b_r_s_a01_02@1920.png"), (6, "b_r_s_a01_03@1920.png"),
                            (9, "b_r_01@1920.png")):
        check(rings[swish + offset] == picture,
              "%d frames after the swish the ring shows %s, not %s" % (offset, picture, rings[swish + offset]))
    boards = {f: run.dump("ring%d.json" % f).board() for f in range(515, 541)}
    check(boards[swish + 8] == "000/000" and boards[swish + 9] == "001/001",
          "the board reads 001/001 once the ring animation has ended: %s, %s" % (boards[swish + 8], boards[swish + 9]))
    check(run.events("store", key="bestscore") == [{"f": swish + 9, "ev": "store", "key": "bestscore", "value": 1}],
          "the new best score is stored with the board: %s" % run.events("store", key="bestscore"))
    check(swish + 9 in run.frames_of("store_flush"), "the best score is flushed at once")
    check(swish + 9 in run.frames_of("host", call="reportLeaderboardRank"), "the best score goes to the leaderboard")
else:
    check(False, "the swish comes about 0.65 s after the throw: %s" % nets)
check(len(run.sounds("sfx_ballcatch")) == 1, "the shooter catches the next ball")
check(run.store().get("bestscore") == 1, "the store file holds the best score 1")

# The board is drawn black on the screen: its text is darker after the shot and different.
board = (60, 1000, 300, 1050)
rows = 1080 - board[1] + 1
first, second = run.picture("before_score.png", rows), run.picture("after_score.png", rows)
check((first.width, first.height) == (1920, 1080), "shots are 1920x1080")
check(max(first.mean(*board, step=2)) < 240, "the board's digits are drawn: %s" % (first.mean(*board, step=2),))
check(first.mean(*board, step=1) != second.mean(*board, step=1), "the board's picture changes with the score")

scenario.finish()
