# Shared by the window tests, sourced with the test's arguments (the game binary): the
# harness of every window test, the game's frame fitted to the window, screen checks by
# colour at design points, presses in design coordinates, throws that wait for the game's
# own word that they were made, and the game's start in a window of its own. A test may set
# `test_name` and `screen` before sourcing it (a 1280x720 screen by default) and `sample`
# after (the side of the square a colour is read from).
test_name=${test_name:-window test}
screen=${screen:-1280x720x24}
# shellcheck source=window_harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/window_harness.sh"

readonly design_width=1920 design_height=1080
sample=21

# The design frame fitted to a window of W x H, as the engine fits it: the scale as the
# fraction scale_num / scale_den, and the margins at the left and the bottom.
fit_frame() {
  width=$1 height=$2
  if ((width * design_height <= height * design_width)); then
    scale_num=$width scale_den=$design_width
  else
    scale_num=$height scale_den=$design_height
  fi
  left=$(((width - design_width * scale_num / scale_den) / 2))
  bottom=$(((height - design_height * scale_num / scale_den) / 2))
}
fit_frame 1280 720

# Design pixels to window pixels from the top left, through the frame.
window_x() { echo $((left + $1 * scale_num / scale_den)); }
window_y() { echo $((height - bottom - $1 * scale_num / scale_den)); }

shoot() { import -window "$window" "$work/shot.png"; }

# "r g b", 0..255, the mean of a square of the last screenshot around a design point.
colour_at() {
  local x y half=$((sample / 2))
  x=$(window_x "$1"); y=$(window_y "$2")
  convert "$work/shot.png" -crop "${sample}x${sample}+$((x - half))+$((y - half))" -scale '1x1!' \
    -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}

# Shoots the window until the named check holds, for at most $2 seconds. The last screen
# of a timeout is kept under a name of its own, which no other run's overwrites.
wait_for_screen() {
  local check=$1 seconds=$2 tries kept
  for ((tries = 0; tries < seconds * 2; tries++)); do
    shoot
    if "$check"; then return 0; fi
    sleep 0.5
  done
  kept=$(mktemp --suffix=.png "${TMPDIR:-/tmp}/window-test-last-shot-XXXXXX")
  cp "$work/shot.png" "$kept"
  fail "at ${width}x${height}: timed out waiting for: $check (last screen: $kept)"
}

# The bare paper of the court before anything is sketched on it (a warm off-white).
is_bare_paper() { read -r r g b <<<"$(colour_at "$1" "$2")"; ((r > 249 && g > 246 && b > 239)); }
is_paper() { read -r r g b <<<"$(colour_at "$1" "$2")"; ((r < 250 && r > 200 && r >= g && g >= b)); }
is_cream() { read -r r g b <<<"$(colour_at "$1" "$2")"; ((r > 240 && g > 220 && b < 210)); }
is_orange() { read -r r g b <<<"$(colour_at "$1" "$2")"; ((r > 150 && r > g + 40 && g > b)); }

# The start layer's paper background, with the start button at rest at (960, 280).
start_screen() { is_paper 300 400 && is_cream 810 280; }
# The bare court, undimmed.
court_screen() { is_bare_paper 300 400; }
# The court with the ball button at (1700, 220).
play_screen() { court_screen && is_orange 1700 220; }
# A menu's dim paper over the court.
pause_menu() { ! court_screen; }

# Design point to the window's pixels, for xdotool.
click_design() { xdotool mousemove --window "$window" "$(window_x "$1")" "$(window_y "$2")" click 1; }

# How many lines of the game's log hold TEXT; whether at least WANTED do within SECONDS;
# waiting up to 10 s for them, or failing.
count_logged() { grep -c "$1" "$work/game.log" || true; }
logged_within() {
  local seconds=$1 text=$2 wanted=$3 tries
  for ((tries = 0; tries < seconds * 10; tries++)); do
    [ "$(count_logged "$text")" -ge "$wanted" ] && return 0
    sleep 0.1
  done
  return 1
}
wait_for_count() {
  logged_within 10 "$1" "$2" ||
    fail "at ${width}x${height}: \"$1\" was logged $(count_logged "$1") times, expected $2"
}

# Shoots the window until CHECK no longer holds, for at most SECONDS; a change too short to
# be seen is no failure.
while_screen() {
  local check=$1 seconds=$2 tries
  for ((tries = 0; tries < seconds * 2; tries++)); do
    shoot
    "$check" || return 0
    sleep 0.5
  done
}

# Waits for the ball button (the check READY, play_screen unless given), holds it about as
# long as a scoring throw takes (the gauge reaches its band 1.3 s into a press and leaves it
# 1.4 s in; 1.35 s is its middle) and lets go. The throw counts once the game logs its gauge
# level, a line that stays; a press the game did not take (the button still on its way out
# after the last throw) logs nothing and is made again. Then the button's going is awaited,
# briefly: on a loaded machine it can come back before a screenshot sees it gone.
throw_ball() {
  local ready=${1:-play_screen} before tries
  before=$(count_logged "Gauge Scale value")
  for ((tries = 0; tries < 4; tries++)); do
    wait_for_screen "$ready" 15
    xdotool mousemove --window "$window" "$(window_x 1700)" "$(window_y 220)" mousedown 1
    sleep 1.35
    xdotool mouseup 1
    if logged_within 5 "Gauge Scale value" $((before + 1)); then
      while_screen "$ready" 3
      return 0
    fi
  done
  fail "at ${width}x${height}: four presses of the ball button made no throw"
}

# Starts the game with the given options in a ${width}x${height} window and waits for the
# window; the game's output goes to $work/game.log.
start_game() {
  launch_game --size "${width}x${height}" "$@"
  geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
  [ "$geometry" = "${width}x${height}" ] || fail "window is $geometry, expected ${width}x${height}"
}

# Plays a session by hand for the replay tests: a data folder of its own, its inputs
# recorded to $work/session.replay, the start screen clicked, THROWS throws, then the exit.
record_session() {
  local throws=$1 shot
  start_game --data-dir "$work/data" --record-input "$work/session.replay"
  wait_for_screen start_screen 30
  click_design 960 280
  for ((shot = 0; shot < throws; shot++)); do throw_ball; done
  wait_for_screen play_screen 15
  exit_game
}

# Escape is the back key: the exit menu opens over the court, and its exit button
# (W/2 - 150, H/2 - 50 in design pixels from the centre) ends the game, which must end
# cleanly within 10 s.
exit_game() {
  xdotool key Escape
  wait_for_screen pause_menu 5
  xdotool mousemove "$(( width / 2 - 150 * width / design_width ))" "$(( height / 2 + 50 * width / design_width ))" click 1
  wait_for_game_end 10 "the game did not end within 10 s of Escape and the exit button"
}

# Waits up to SECONDS for the game to end by itself, which must be cleanly (exit code 0);
# fails with WHY when it runs on.
wait_for_game_end() {
  local seconds=$1 why=$2 tries
  for ((tries = 0; tries < seconds * 10; tries++)); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$game" 2>/dev/null && fail "$why"
  local status=0
  wait "$game" || status=$?
  game=""
  [ "$status" -eq 0 ] || fail "the game ended with exit code $status"
}
