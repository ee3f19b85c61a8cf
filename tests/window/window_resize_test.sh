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
# shellcheck source=window_harness.sh
source "$(dirname "$0")/window_harness.sh"

readonly frame_width=1920 frame_height=1080

# The frame laid out at launch, fitted to the window: scale in millionths and the offset of
# its lower left corner, as the engine computes them.
width=0 height=0 scale=0 left=0 bottom=0
fit_frame() {
  width=$1 height=$2
  local sx=$((width * 1000000 / frame_width)) sy=$((height * 1000000 / frame_height))
  scale=$((sx < sy ? sx : sy))
  left=$(((width * 1000000 - frame_width * scale) / 2000000))
  bottom=$(((height * 1000000 - frame_height * scale) / 2000000))
}
# Design point to the window's pixels from the top left, through the frame.
window_x() { echo $((left + $1 * scale / 1000000)); }
window_y() { echo $((height - bottom - $1 * scale / 1000000)); }

colour_at() {
  local x y
  x=$(window_x "$1"); y=$(window_y "$2")
  convert "$work/shot.png" -crop "9x9+$((x - 4))+$((y - 4))" -scale '1x1!' \
    -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}
# The bare paper of the court before anything is sketched on it (a warm off-white).
is_bare_paper() { read -r r g b <<<"$(colour_at "$1" "$2")"; ((r > 249 && g > 246 && b > 239)); }
is_orange() { read -r r g b <<<"$(colour_at "$1" "$2")"; ((r > 150 && r > g + 40 && g > b)); }
is_cream() { read -r r g b <<<"$(colour_at "$1" "$2")"; ((r > 200 && g > 180 && b < 215 && r > b + 20)); }
is_yellowish() { read -r r g b <<<"$(colour_at "$1" "$2")"; ((r > 180 && g > 120 && b < 150)); }

shoot() { import -window "$window" "$work/shot.png"; }

wait_for_screen() {
  local check=$1 seconds=$2 tries
  for ((tries = 0; tries < seconds * 2; tries++)); do
    shoot
    if "$check"; then return 0; fi
    sleep 0.5
  done
  cp "$work/shot.png" "${TMPDIR:-/tmp}/window-resize-last-shot.png"
  fail "at ${width}x${height}: timed out waiting for: $check (last screen: ${TMPDIR:-/tmp}/window-resize-last-shot.png)"
}

# Design points of the play interface (the ball button, a patch of its ball clear of the
# seams, the gauge's bar, the pause button's rim), the start button and the menu's play button.
ball_ready() { is_orange 1655 265 && is_bare_paper 300 400; }
interface_drawn() { ball_ready && is_cream 1840 1045 && ! is_bare_paper 1840 600; }
start_screen() { is_cream 810 280; }
pause_menu() { ! is_bare_paper 300 400; }
play_screen() { is_bare_paper 300 400; }

count() { grep -c "$1" "$work/game.log" || true; }

wait_for_count() {
  local text=$1 wanted=$2 tries
  for ((tries = 0; tries < 100; tries++)); do
    [ "$(count "$text")" -ge "$wanted" ] && return 0
    sleep 0.1
  done
  fail "at ${width}x${height}: \"$text\" was logged $(count "$text") times, expected $wanted"
}

throws=0
throw_ball() {
  wait_for_screen ball_ready 15
  xdotool mousemove --window "$window" "$(window_x 1700)" "$(window_y 220)" mousedown 1
  sleep 1.35
  xdotool mouseup 1
  throws=$((throws + 1))
  wait_for_count "Gauge Scale value" "$throws"
}

pauses=0
pause_and_resume() {
  xdotool mousemove --window "$window" "$(window_x $((frame_width - 80)))" "$(window_y $((frame_height - 80)))" click 1
  pauses=$((pauses + 1))
  wait_for_count "Pause button touch ended" "$pauses"
  wait_for_screen pause_menu 5
  xdotool mousemove --window "$window" "$(window_x 660)" "$(window_y 630)" click 1
  wait_for_screen play_screen 5
}

launch_game --data-dir "$work/data" --size "${frame_width}x${frame_height}"

fit_frame "$frame_width" "$frame_height"
wait_for_screen start_screen 30
# The start button takes a tap once it has flown in.
for ((tries = 0; tries < 10; tries++)); do
  xdotool mousemove --window "$window" "$(window_x 960)" "$(window_y 280)" click 1
  sleep 1
  shoot
  play_screen && break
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
  throw_ball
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
  throw_ball
done

kill -TERM "$game"
wait "$game" || true
game=""
echo "window resize test: $throws throws and $pauses pauses through 1920x1080, 1280x720, 1600x1000, 2560x1080 and back, and F11 in and out of full screen"
