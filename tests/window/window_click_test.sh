#!/usr/bin/env bash
# The real game in a real X window: it opens with its title, shows the start screen after
# the logo, goes to the background and back when the window loses and regains the focus
# (once each, and the start screen opens no pause menu), takes a mouse click on the start
# button (design coordinates scaled to the window, y flipped), shows the play screen, throws
# shots from mouse presses held on the ball button, pauses behind the pause menu and resumes
# from its play button, opens the exit menu on Escape and ends cleanly when its exit button
# is clicked.
# Exit 77 (skipped) only when there is no xvfb-run to give it a display.
set -euo pipefail

# shellcheck source=window_session.sh
source "$(dirname "$0")/window_session.sh"

start_game --data-dir "$work/data"

wait_for_screen start_screen 30

# Focus on the root window and back: one background, one foreground.
root=$(xdotool search --maxdepth 0 --class "" | head -n 1)
xdotool windowfocus "$root"
sleep 1
xdotool windowfocus --sync "$window"
sleep 1
wait_for_screen start_screen 5

click_design 960 280
wait_for_screen play_screen 15

readonly shots=2
for ((shot = 0; shot < shots; shot++)); do throw_ball; done
wait_for_screen play_screen 15

# The pause button, 80 design pixels in from the top right corner; the menu's play button
# 300 left of and 90 above the window's centre.
xdotool mousemove "$(( width - 80 * width / design_width ))" "$(( 80 * width / design_width ))" click 1
wait_for_screen pause_menu 5
xdotool mousemove "$(( width / 2 - 300 * width / design_width ))" "$(( height / 2 - 90 * width / design_width ))" click 1
throw_ball

exit_game
for handler in EnterBackground EnterForeground; do
  count=$(grep -c "$handler" "$work/game.log" || true)
  [ "$count" -eq 1 ] || fail "the $handler handler ran $count times, expected once"
done
throws=$(grep -c "Gauge Scale value" "$work/game.log" || true)
[ "$throws" -eq $((shots + 1)) ] || fail "$throws throws were made, expected $((shots + 1))"
grep -q "Pause button touch ended" "$work/game.log" || fail "the pause button was not pressed"
grep "Gauge Scale value" "$work/game.log"
echo "window test: start screen, background and back, click, shots, pause and resume, exit menu, clean end"
