#!/usr/bin/env bash
# The real game in a real X window through resizes: it lays out once at 1920x1080, then the
# window goes to 1280x720, 1600x1000, 2560x1080 and back to 1920x1080. After each resize the
# frame is shown whole, fitted and centred: the ball button, the gauge and the pause button
# are drawn inside the window, a mouse press held on the drawn ball button throws, and a
# click on the drawn pause button opens the pause menu (whose play button resumes). With
# SKETCH_WINDOW_SHOTS=DIR the screenshot of each step is kept there. Last, F11 in and out of
# full screen with no window manager leaves the frame fitted to the window.
# Exit 77 (skipped) only when there is no xvfb-run to give it a display.
set -euo pipefail

test_name="window resize test"
screen=2560x1440x24
# shellcheck source=window_session.sh
source "$(dirname "$0")/window_session.sh"
# Small enough for the pause button's rim and a patch of the ball clear of its seams.
sample=9

is_rim_cream() { read -r r g b <<<"$(colour_at "$1" "$2")"; ((r > 200 && g > 180 && b < 215 && r > b + 20)); }

# Design points of the play interface (the ball button, a patch of its ball clear of the
# seams, the gauge's bar, the pause button's rim), the start button and the menu's play button.
ball_ready() { is_orange 1655 265 && court_screen; }
interface_drawn() { ball_ready && is_rim_cream 1840 1045 && ! is_bare_paper 1840 600; }
start_button() { is_rim_cream 810 280; }

throws=0
pauses=0
pause_and_resume() {
  click_design $((design_width - 80)) $((design_height - 80))
  pauses=$((pauses + 1))
  wait_for_count "Pause button touch ended" "$pauses"
  wait_for_screen pause_menu 5
  click_design 660 630
  wait_for_screen court_screen 5
}

launch_game --data-dir "$work/data" --size "${design_width}x${design_height}"

fit_frame "$design_width" "$design_height"
wait_for_screen start_button 30
# The start button takes a tap once it has flown in.
for ((tries = 0; tries < 10; tries++)); do
  click_design 960 280
  sleep 1
  shoot
  court_screen && break
done
wait_for_screen interface_drawn 15

# At the screen's corner, so that the widest window is all on the screen.
xdotool windowmove --sync "$window" 0 0 || xdotool windowmove "$window" 0 0
for size in 1280x720 1600x1000 2560x1080 1920x1080; do
  xdotool windowsize --sync "$window" "${size%x*}" "${size#*x}" || xdotool windowsize "$window" "${size%x*}" "${size#*x}"
  sleep 1
  geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
  [ "$geometry" = "$size" ] || fail "the window is $geometry after a resize to $size"
  fit_frame "${size%x*}" "${size#*x}"
  wait_for_screen interface_drawn 10
  if [ -n "${SKETCH_WINDOW_SHOTS:-}" ]; then cp "$work/shot.png" "$SKETCH_WINDOW_SHOTS/window_$size.png"; fi
  throw_ball ball_ready
  throws=$((throws + 1))
  pause_and_resume
done

# F11 with no window manager: nothing resizes the window, so the frame stays fitted to it,
# in full screen as out of it.
xdotool windowsize --sync "$window" 1280 720 || xdotool windowsize "$window" 1280 720
sleep 1
fit_frame 1280 720
wait_for_screen interface_drawn 10
for state in "full screen" "windowed"; do
  xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
  xdotool key F11
  sleep 1
  geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
  [ "$geometry" = "1280x720" ] || fail "the window is $geometry after F11, with no window manager to resize it"
  wait_for_screen interface_drawn 10
  if [ -n "${SKETCH_WINDOW_SHOTS:-}" ]; then cp "$work/shot.png" "$SKETCH_WINDOW_SHOTS/window_f11_${state// /_}.png"; fi
  throw_ball ball_ready
  throws=$((throws + 1))
done

kill -TERM "$game"
wait "$game" || true
game=""
echo "window resize test: $throws throws and $pauses pauses through 1920x1080, 1280x720, 1600x1000, 2560x1080 and back, and F11 in and out of full screen"
