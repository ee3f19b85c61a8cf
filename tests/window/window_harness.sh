# The part every window test shares, sourced with the test's arguments (the game binary)
# after it has set `test_name` (for its messages) and `screen` (the virtual screen, WxHxD):
# the test again inside a virtual X server, the tools it needs, a work folder removed at
# the end, `fail`, which shows the game's output, and `launch_game`.
# Exit 77 (skipped) only when there is no xvfb-run to give it a display.
binary=$1
if [ "${2:-}" != "--inside-x" ]; then
  if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "$test_name: xvfb-run is missing (scripts/setup installs xvfb); skipped"
    exit 77
  fi
  exec xvfb-run -a -s "-screen 0 $screen" "$0" "$binary" --inside-x
fi
for tool in xdotool import convert; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$test_name: $tool is missing (scripts/setup installs it)"; exit 1; }
done

work=$(mktemp -d)
game=""
cleanup() {
  if [ -n "$game" ] && kill -0 "$game" 2>/dev/null; then kill -KILL "$game"; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "$test_name: $*"
  echo "--- game output:"; cat "$work/game.log" || true
  exit 1
}

# Starts the game with the given options, its output in $work/game.log, and waits for its
# window: $game is its process, $window its X window.
launch_game() {
  "$binary" "$@" >"$work/game.log" 2>&1 &
  game=$!
  window=""
  for ((tries = 0; tries < 200; tries++)); do
    window=$(xdotool search --name "Tazel Games" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    kill -0 "$game" 2>/dev/null || fail "the game ended before its window opened"
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window titled \"Tazel Games\" within 20 s"
}
