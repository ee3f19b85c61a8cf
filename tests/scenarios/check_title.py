"""The start screen shows the Korean title with --lang ko and the English one otherwise."""

import scenario
from scenario import check

game = scenario.Game()
TITLE_BAND = (560, 760, 1360, 900)   # around the title, 250 design pixels below the top
ROWS = 1080 - TITLE_BAND[1] + 1


def title_of(run):
    titles = [node.picture() for node in run.dump("start.json").find_all(prefix="game_title_")]
    return titles[0] if len(titles) == 1 else titles


korean = game.play("title.script", run="ko", options=["--lang", "ko"])
english = game.play("title.script", run="en", options=["--lang", "en"])
french = game.play("title.script", run="fr", options=["--lang", "fr"])
check(title_of(korean) == "game_title_kr@1920.png", "--lang ko shows the Korean title: %s" % title_of(korean))
check(title_of(english) == "game_title_en@1920.png", "--lang en shows the English title: %s" % title_of(english))
check(title_of(french) == "game_title_en@1920.png", "any other language shows the English title: %s" % title_of(french))

korean_band = korean.picture("start.png", ROWS).mean(*TITLE_BAND, step=3)
english_band = english.picture("start.png", ROWS).mean(*TITLE_BAND, step=3)
check(korean_band != english_band, "the two titles are drawn differently: %s, %s" % (korean_band, english_band))
check(max(korean_band) < 250, "the Korean title is drawn: %s" % (korean_band,))

scenario.finish()
