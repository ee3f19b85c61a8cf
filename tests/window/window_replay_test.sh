#!/usr/bin/env bash
# A session played by hand in a real X window and recorded with --record-input plays again
# headless, from the recording alone, to the same throws (the gauge level of each, as the
# game logs it) and the same stored progress (the last value of each stored key); the
# recording names the version, the window size and the seed in its header.
set -euo pipefail

# shellcheck source=window_session.sh
source "$(dirname "$0")/window_session.sh"

command -v python3 >/dev/null 2>&1 || { echo "window test: python3 is missing (scripts/setup installs it)"; exit 1; }

record_session 3

replay=$work/session.replay
[ "$(head -n 1 "$replay")" = "# sketch-hoops replay 1" ] || fail "the recording has no replay header: $(head -n 1 "$replay")"
grep -q "^# size ${width}x${height}$" "$replay" || fail "the recording does not name the window size"
grep -qE '^# seed [0-9]+$' "$replay" || fail "the recording names no seed"
grep -qE '^# version .+$' "$replay" || fail "the recording names no version"

"$binary" --headless --script "$replay" --trace "$work/replay.jsonl" >"$work/replay.log" 2>&1 ||
  { cat "$work/replay.log"; fail "the headless replay failed"; }

python3 "$(dirname "$0")/same_game.py" "$work/game.log" "$work/replay.jsonl" "$work/data/store.xml" 3 "window test" ||
  fail "the replay differs from the session"
echo "window test: a recorded window session replays headless to the same throws and stored progress"
