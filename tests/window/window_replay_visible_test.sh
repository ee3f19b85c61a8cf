#!/usr/bin/env bash
# A session played by hand in a real X window, recorded with --record-input, plays back
# visibly with --replay: in a window titled as a replay, at real speed, the clicks of the
# watcher reaching nothing, to the same throws (the gauge level of each, as the game logs
# it) and the same stored progress, ending by itself where the session ended (its exit);
# the session's touch shows as a dot that fades once it is lifted. Played again in a
# window of another shape, the game keeps the recorded frame and plays the same. A file
# that is not a replay is named, with exit code 2 and no window. "Save replay" on the
# leaderboard writes the session so far into the data folder, as a file that replays
# headless. With SKETCH_WINDOW_SHOTS=DIR the replay's shots are kept there.
set -euo pipefail

# shellcheck source=window_session.sh
source "$(dirname "$0")/window_session.sh"
test_name="window replay test"

command -v python3 >/dev/null 2>&1 || { echo "$test_name: python3 is missing (scripts/setup installs it)"; exit 1; }

record_session 2

# Shots of the first throw's press: held, just lifted, fading, gone.
read -r press release < <(awk '$2 == "down" { d[++n] = $1 } $2 == "up" { u[++m] = $1 } END { print d[2], u[2] }' \
  "$work/session.replay")
cp "$work/session.replay" "$work/watched.replay"
cat >>"$work/watched.replay" <<SHOTS
$((press + 40)) shot $work/held.png
$((release + 2)) shot $work/lifted.png
$((release + 12)) shot $work/fading.png
$((release + 40)) shot $work/gone.png
SHOTS

# Plays a replay in the window until it ends by itself; the watcher clicks meanwhile.
replay_in_window() {
  local trace=$1
  shift
  launch_game --replay "$work/watched.replay" --trace "$trace" "$@"
  local title
  title=$(xdotool getwindowname "$window")
  [[ $title == *Replay* ]] || fail "the replay's window is titled \"$title\""
  sleep 3
  xdotool mousemove 100 100 click 1 mousemove "$(window_x 1700)" "$(window_y 220)" click 1
  wait_for_game_end 120 "the replay did not end by itself within 120 s"
}

compare() {
  python3 "$(dirname "$0")/same_game.py" "$work/game.recorded.log" "$1" "$work/data/store.xml" 2 "window replay test" ||
    fail "the replay in the window differs from the session"
}

cp "$work/game.log" "$work/game.recorded.log"
replay_in_window "$work/replay.jsonl"
compare "$work/replay.jsonl"

# The dot: dark where the press is held, lighter as it fades, gone at the end.
grey_at_press() {
  convert "$work/$1" -crop "5x5+$(( $(window_x 1700) - 2 ))+$(( $(window_y 220) - 2 ))" -colorspace gray \
    -scale '1x1!' -format '%[fx:int(255*r)]' info:
}
held=$(grey_at_press held.png) lifted=$(grey_at_press lifted.png) fading=$(grey_at_press fading.png)
gone=$(grey_at_press gone.png)
((held < gone - 60 && lifted < fading && fading < gone)) ||
  fail "no fading dot at the press: grey held $held, lifted $lifted, fading $fading, gone $gone"
if [ -n "${SKETCH_WINDOW_SHOTS:-}" ]; then
  mkdir -p "$SKETCH_WINDOW_SHOTS" && cp "$work"/{held,lifted,fading,gone}.png "$SKETCH_WINDOW_SHOTS/"
fi

# A square window shows the recorded 16:9 frame between margins, and plays the same.
replay_in_window "$work/square.jsonl" --size 720x720
compare "$work/square.jsonl"
[ "$(identify -format '%wx%h' "$work/held.png")" = "720x720" ] || fail "the square replay's shots are not 720x720"
if [ -n "${SKETCH_WINDOW_SHOTS:-}" ]; then cp "$work/held.png" "$SKETCH_WINDOW_SHOTS/square-held.png"; fi

# Saved from the leaderboard while playing: the session so far, as a file that replays headless.
rm -rf "$work/data"
start_game --data-dir "$work/data"
wait_for_screen start_screen 30
click_design 960 280
throw_ball
wait_for_screen play_screen 15
click_design 1840 1000
wait_for_screen pause_menu 5
click_design 660 500
sleep 1
# "Save replay", the right one of the panel's buttons, under this device's rows and the world
# board's, near the sheet's foot.
xdotool mousemove "$(( width / 2 + 430 * width / design_width ))" "$(( height / 2 + 365 * width / design_width ))" click 1
wait_for_count "Desktop host: replay saved as replays/" 1
import -window root "$work/saved.png"
if [ -n "${SKETCH_WINDOW_SHOTS:-}" ]; then cp "$work/saved.png" "$SKETCH_WINDOW_SHOTS/replay-saved.png"; fi
cp "$work/game.log" "$work/game.saving.log"
kill -TERM "$game"
wait "$game" || true
game=""
saved=$(find "$work/data/replays" -name 'sketch-hoops-*.replay' 2>/dev/null | head -n 1)
[ -n "$saved" ] || fail "Save replay wrote no file into the data folder's replays/: $(ls -R "$work/data")"
grep -q "Desktop host: replay saved as replays/" "$work/game.saving.log" || fail "no line names the saved replay"
"$binary" --headless --script "$saved" --trace "$work/saved.jsonl" >"$work/saved.log" 2>&1 ||
  { cat "$work/saved.log"; fail "the saved replay does not play headless"; }
python3 - "$work/game.saving.log" "$work/saved.jsonl" <<'PY' || fail "the saved replay differs from the session"
import json, re, sys
pattern = re.compile(r"Gauge Scale value = [0-9.]+")
played = pattern.findall(open(sys.argv[1]).read())
replayed = [m for e in map(json.loads, open(sys.argv[2])) if e["ev"] == "log" for m in pattern.findall(e["text"])]
if len(played) != 1 or played != replayed:
    sys.exit(f"throws in the session {played}, in the saved replay {replayed}")
PY

# Not a replay: named, exit 2, no window.
printf '0 down 1 1\n' >"$work/plain.txt"
printf '# sketch-hoops replay 1\n# size huge\n' >"$work/damaged.replay"
for file in plain.txt damaged.replay missing.replay; do
  status=0
  "$binary" --replay "$work/$file" >"$work/bad.log" 2>&1 || status=$?
  [ "$status" -eq 2 ] || fail "--replay $file ended with $status, expected 2: $(cat "$work/bad.log")"
  grep -q "replay $work/$file" "$work/bad.log" || grep -q "$work/$file" "$work/bad.log" ||
    fail "--replay $file does not name the file: $(cat "$work/bad.log")"
done
echo "$test_name: a recorded session replays visibly in the window, in any window shape, with its touches shown"
