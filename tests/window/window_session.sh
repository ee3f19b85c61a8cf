# Shared by the window tests in a 1280x720 window, sourced with the test's arguments (the
# game binary): the harness of every window test, screen checks by colour at design
# points, mouse presses in design coordinates, and the game's start in a window of its own.
test_name="window test"
screen=1280x720x24
# shellcheck source=window_harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/window_harness.sh"

readonly width=1280 height=720 design_width=1920

# Design pixels to window pixels from the top left, as the game scales by width.
window_x() { echo $(( $1 * width / design_width )); }
window_y() { echo $(( height - $1 * width / design_width )); }

# "r g b", 0..255, the mean of a 21x21 square of the last screenshot around a design point.
colour_at() {
  local x y
  x=$(window_x "$1"); y=$(window_y "$2")
  convert "$work/shot.png" -crop "21x21+$((x - 10))+$((y - 10))" -scale '1x1!' \
    -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}

# Shoots the screen until the named check holds, for at most $2 seconds.
wait_for_screen() {
  local check=$1 seconds=$2 tries
  for ((tries = 0; tries < seconds * 2; tries++)); do
    import -window root "$work/shot.png"
    if "$check"; then return 0; fi
    sleep 0.5
  done
  cp "$work/shot.png" "${TMPDIR:-/tmp}/window-test-last-shot.png"
  fail "timed out waiting for: $check (last screen: ${TMPDIR:-/tmp}/window-test-last-shot.png)"
}

# The bare paper of the court before anything is sketched on it (a warm off-white).
is_bare_paper() { read -r r g b <<<"$(colour_at "$1" "$2")"; ((r > 249 && g > 246 && b > 239)); }
is_paper() { read -r r g b <<<"$(colour_at "$1" "$2")"; ((r < 250 && r > 200 && r >= g && g >= b)); }
is_cream() { read -r r g b <<<"$(colour_at "$1" "$2")"; ((r > 240 && g > 220 && b < 210)); }
is_orange() { read -r r g b <<<"$(colour_at "$1" "$2")"; ((r > 150 && r > g + 40 && g > b)); }

# The start layer's paper background, with the start button at rest at (960, 280).
start_screen() { is_paper 300 400 && is_cream 810 280; }
# The bare court with the ball button at (1700, 220).
play_screen() { is_bare_paper 300 400 && is_orange 1700 220; }
# The ball button has shrunk away after a throw.
ball_button_gone() { ! is_orange 1700 220; }
# The pause menu's dim paper over the court.
pause_menu() { ! is_bare_paper 300 400; }

# Design point to the window's top-left pixels, for xdotool.
click_design() { xdotool mousemove "$(window_x "$1")" "$(window_y "$2")" click 1; }

# Holds the ball button about as long as a scoring throw takes (the gauge reaches its band
# 1.3 s into a press and leaves it 1.4 s in; 1.35 s is its middle), then lets go.
throw_ball() {
  wait_for_screen play_screen 15
  xdotool mousemove "$(window_x 1700)" "$(window_y 220)" mousedown 1
  sleep 1.35
  xdotool mouseup 1
  wait_for_screen ball_button_gone 5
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

# Escape is the back key: the exit menu opens, and its exit button (W/2 - 150, H/2 - 50 in
# design pixels from the centre) ends the game, which must end cleanly within 10 s.
exit_game() {
  xdotool key Escape
  sleep 1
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
