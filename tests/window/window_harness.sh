# The part every window test shares, sourced with the test's arguments (the game binary)
# after it has set `test_name` (for its messages) and `screen` (the virtual screen, WxHxD):
# the test again inside a virtual X server, the tools it needs, a work folder removed at
# the end, and `fail`, which shows the game's output.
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
