"""A session played back in a simulation: the scripted player's session recorded headless,
then its share code verified. The simulation plays the very game a drawn run does, the
tally names each game's score and how it ended, and damaged, foreign or doctored sessions
get a clear refusal."""

import json
import os
import subprocess

import scenario
from scenario import check

game = scenario.Game()
THREE_MINUTES = 3 * 60 * 60


def run(arguments, status=0, timeout=60):
    finished = subprocess.run([game.binary] + arguments, cwd=game.work, capture_output=True, text=True,
                              timeout=timeout)
    check(status is None or finished.returncode == status, "%s: exit status %d, expected %s: %s" % (
        " ".join(arguments[:2]), finished.returncode, status, finished.stderr.strip()[-300:]))
    return finished


def write(name, text):
    path = os.path.join(game.work, name)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)
    return path


def verify(name, text, status):
    finished = run(["--verify", write(name, text)], status=status)
    lines = finished.stdout.strip().splitlines()
    check(len(lines) == 1, "%s: one JSON line on stdout: %r" % (name, finished.stdout[-200:]))
    return json.loads(lines[-1]) if lines else {}


session = os.path.join(game.work, "session.replay")
played = game.play(run="played", options=["--autoplay=0.8", "--seed", "3", "--frames", str(THREE_MINUTES),
                                          "--simulate", "--record-input", session])
with open(session, encoding="utf-8") as recorded:
    replay = recorded.read()
check(replay.startswith("# sketch-hoops replay 1\n") and "\n# seed 3\n" in replay and
      replay.rstrip().endswith("%d quit" % THREE_MINUTES),
      "the scripted player's session is recorded as a replay ending with its quit: %s" % replay[-60:])

# The simulation is the game: the same trace as a run that draws every frame.
drawn = game.play(run="drawn", options=["--script", session], draw=True, timeout=120)
simulated = game.play(run="simulated", options=["--script", session, "--simulate"])
without_paths = [line for line in drawn.trace if "User Data path" not in line.get("text", "")]
check(without_paths == [line for line in simulated.trace if "User Data path" not in line.get("text", "")],
      "a simulated replay traces what a drawn one does (%d and %d lines)" % (len(drawn.trace), len(simulated.trace)))

code = run(["--share-code", session]).stdout.strip()
check(code and all(c.isalnum() or c in "-_" for c in code), "the share code is URL text: %r" % code[:40])
result = verify("session.code", code + "\n", 0)
games = result.get("games", [])
overs = played.stdout.count(" over at frame ")
check(result.get("ok") and result.get("complete") and result.get("frames") == THREE_MINUTES,
      "the whole session is played: %s" % result)
check([g["end"] for g in games[:overs]] == ["game over"] * overs and len(games) in (overs, overs + 1),
      "each of the %d games over is one game, and a scoring game left at the end another: %s" % (overs, games))
best = max(line["value"] for line in drawn.events("store", key="bestscore"))
check(result.get("score") == best == max(g["score"] for g in games),
      "the session's score is its best game, the best the drawn run stored (%d): %s" % (best, result))
check(verify("session-replay", replay, 0) == result, "the replay itself verifies as its code does")

# A header that claims progress does not make a score: the game is played from it.
claimed = replay.replace("# lang en\n", "# lang en\n# store bestscore int 999\n")
check(verify("claimed", claimed, 0).get("score") == result.get("score"), "a claimed best score is not a score")

# Cut before its end, the session holds only the games that ended by a game over.
first_over = games[0]["frame"]
cut = "".join(line for line in replay.splitlines(True)
              if line.startswith("#") or int(line.split()[0]) < first_over + 200)
cut_result = verify("cut", cut, 0)
check(not cut_result.get("complete") and [g["end"] for g in cut_result.get("games", [])] == ["game over"],
      "an unfinished recording counts the game that ended, not the one going on: %s" % cut_result)
# A share code cut short reads as the session up to the cut, or not at all.
for length in (len(code) // 2, len(code) - 1, 7):
    finished = run(["--verify", write("truncated", code[:length])], status=None)
    part = json.loads(finished.stdout)
    check(part.get("ok") is False or (not part.get("complete") and part.get("games") == games[:len(part["games"])]),
          "a code cut at %d is refused or holds the games before the cut: %s" % (length, part))
header = "".join(line for line in replay.splitlines(True) if line.startswith("#"))
idle = verify("idle", header + "600 quit\n", 1)
check(idle.get("ok") and idle.get("games") == [], "a session without a game holds none: %s" % idle)

for name, text, reason in [
        ("forged", "Z" + code[1:], "not a share code"),
        ("garbage", "<script>alert(1)</script>", "not a share code"),
        ("plain-script", "300 down 960 280\n301 up 960 280\n", "not a share code"),
        ("shot", replay.replace("# lang en\n", "# lang en\n") + "\n10801 shot /tmp/x.png\n", "no player's input"),
        ("endless", header + "99999999 quit\n", "longer than"),
        ("foreign", "# sketch-hoops replay 9\n1 quit\n", "replay header")]:
    refused = verify(name, text, 2)
    check(refused.get("ok") is False and reason in refused.get("reason", ""),
          "%s: refused with %r: %s" % (name, reason, refused))

enormous = os.path.join(game.work, "enormous")
with open(enormous, "w") as out:
    out.write("A" * (9 << 20))
check("larger than" in json.loads(run(["--verify", enormous], status=2).stdout).get("reason", ""),
      "an enormous file is refused unread")

refused = run(["--headless", "--simulate", "--record", "frames"], status=2)
check("--simulate" in refused.stderr, "a simulation records no frames: %s" % refused.stderr.strip())
refused = run(["--share-code", write("bad.replay", "1 shot x.png\n")], status=2)
check("--share-code" in refused.stderr, "a script with shots has no share code: %s" % refused.stderr.strip())

scenario.finish()
