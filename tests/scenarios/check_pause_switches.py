"""The pause menu freezes the game; its two switches change at once, are stored, and are
found switched after a restart of the game."""

import scenario
from scenario import check

MUSIC = "res/music/background/bg_birds.mp3"
game = scenario.Game()


def switches(dump):
    music = "on" if dump.find(picture="btn_sound_01@1920.png") else "off" if dump.find(
        picture="btn_sound_02@1920.png") else "missing"
    sfx = "on" if dump.find(picture="btn_sfx_01@1920.png") else "off" if dump.find(
        picture="btn_sfx_02@1920.png") else "missing"
    return music, sfx


def check_menu_frames(run, name):
    check(run.frames_of("director", op="pause") == [401], "%s: the pause button pauses the game" % name)
    check(401 in run.frames_of("host", call="reportLeaderboardRank"), "%s: opening the menu reports the best score" % name)
    check(run.frames_of("director", op="resume") == [431], "%s: play resumes the game" % name)
    check(run.dump("menu.json").find(name="LayerPauseMenu") is not None, "%s: the pause menu is open" % name)
    check(run.dump("resumed.json").find(name="LayerPauseMenu") is None, "%s: play closes the menu" % name)


first = game.play("pause_switches.script", run="first")
check_menu_frames(first, "first run")
check(first.frames_of("music", op="play", file=MUSIC) == [scenario.LOGO_END], "the music plays from the start")
check(switches(first.dump("menu.json")) == ("on", "on"), "both switches start on: %s" % (switches(first.dump("menu.json")),))
check(switches(first.dump("switched.json")) == ("off", "off"),
      "both switches are off after the taps: %s" % (switches(first.dump("switched.json")),))
check(first.frames_of("music", op="stop") == [411], "switching the music off stops it")
check(first.frames_of("sfx_stop_all") == [421], "switching the effects off stops every effect")
check(401 in first.sounds("sfx_buttontouch") and 411 in first.sounds("sfx_buttontouch"), "the menu's buttons click")
check(431 not in first.sounds("sfx_buttontouch"), "with the effects off the play button is silent")
stored = first.store()
check(stored.get("b_BgSound") is False and stored.get("b_SFX") is False, "both switches are stored off: %s" % stored)

second = game.play("pause_switches.script", run="second", keep_data_of=first)
check_menu_frames(second, "second run")
check(second.frames_of("music", op="play", file=MUSIC) == [411], "after the restart the music starts only when switched on")
check(second.sounds("sfx_pensketch") == [] and 401 not in second.sounds("sfx_buttontouch"),
      "after the restart the effects stay silent until switched on")
check(switches(second.dump("menu.json")) == ("off", "off"),
      "after the restart the menu shows both switches off: %s" % (switches(second.dump("menu.json")),))
check(switches(second.dump("switched.json")) == ("on", "on"), "the taps switch both back on")
check(431 in second.sounds("sfx_buttontouch"), "with the effects on again the play button clicks")
stored = second.store()
check(stored.get("b_BgSound") is True and stored.get("b_SFX") is True, "both switches are stored on again: %s" % stored)

scenario.finish()
