#!/usr/bin/env bash
# Spectrograms of the generated sounds for review, each one the old sound (top) over the new
# (bottom), written as small JPEGs:
#   tools/soundcheck/spectrograms.sh BEFORE_ASSETS AFTER_ASSETS OUT_DIR
set -euo pipefail
if [ $# -ne 3 ]; then
  sed -n '2,4p' "$0" >&2
  exit 2
fi
before=$1 after=$2 out=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# name, file below res/music, seconds shown (empty: all), image width
sounds=(
  "backboard sfx/sfx_backboard.mp3 0.4 800" "backboard_zoom sfx/sfx_backboard.mp3 0.15 800"
  "ballcatch sfx/sfx_ballcatch.mp3 0.3 800" "bounce sfx/sfx_bounce.mp3 0.45 800"
  "bounce_zoom sfx/sfx_bounce.mp3 0.15 800" "net sfx/sfx_net.mp3 0.65 800"
  "throw sfx/sfx_throw.mp3 0.5 800" "pensketch sfx/sfx_pensketch.mp3 1.1 800"
  "buttontouch sfx/sfx_buttontouch.mp3 0.1 800" "sigh_male sfx/sfx_sigh_male.mp3 1.2 800"
  "sigh_male_zoom sfx/sfx_sigh_male.mp3 1.2 800" "bg_birds background/bg_birds.mp3 '' 1600"
  "bg_birds_10s background/bg_birds.mp3 10 1000"
)

spectrogram() {  # file seconds width title png
  local wav="$work/sound.wav" zoom=()
  ffmpeg -v error -y -i "$1" -ac 1 "$wav"
  [ -n "$2" ] && zoom=(trim 0 "$2")
  local height=300
  [[ $5 == *zoom* ]] && height=500 && zoom+=(rate 8k)
  sox "$wav" -n "${zoom[@]}" spectrogram -x "$3" -y "$height" -z 90 -t "$4" -o "$5"
}

for entry in "${sounds[@]}"; do
  eval "set -- $entry"
  name=$1 file=$2 seconds=$3 width=$4
  spectrogram "$before/res/music/$file" "$seconds" "$width" "$name: before" "$work/before_$name.png"
  spectrogram "$after/res/music/$file" "$seconds" "$width" "$name: after" "$work/after_$name.png"
  convert "$work/before_$name.png" "$work/after_$name.png" -append -quality 80 "$out/$name.jpg"
done
