#!/usr/bin/env bash
# Figures of two sketch-bench builds measured side by side: the two run in turn, ROUNDS
# times each, pinned to the same cores, so that whatever else loads the machine falls on
# both alike. Prints every run, the medians and the ratio NEW / BASE of each figure
# (FIGURE: one name, or several joined by commas, all from the same runs).
#   bench/side_by_side.sh [--cores LIST] [--rounds N] BASE NEW FIGURE[,FIGURE...] MEASUREMENT...
# e.g. the steady 1080p frame on one core, start-up on two:
#   bench/side_by_side.sh --cores 12 /tmp/base/sketch-bench build/sketch-bench draw_median_ms frame software 300
#   bench/side_by_side.sh --cores 12,13 /tmp/base/sketch-bench build/sketch-bench startup_ms startup
#   bench/side_by_side.sh --cores 12,13 /tmp/base/sketch-bench build/sketch-bench frame_max_ms,frames_over_budget game
set -euo pipefail

cores=0
rounds=9
while [ $# -gt 0 ]; do
  case "$1" in
    --cores) cores=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    *) break ;;
  esac
done
if [ $# -lt 4 ]; then
  sed -n '2,10p' "$0" >&2
  exit 2
fi
base=$1 new=$2
IFS=, read -r -a figures <<<"$3"
shift 3

# One run's figures, "NAME VALUE" a line, in the order asked for.
figures_of() {
  local output value
  output=$(taskset -c "$cores" "$1" measure "${@:2}" 2>/dev/null)
  for figure in "${figures[@]}"; do
    value=$(awk -v f="$figure" '$1 == f { print $2 }' <<<"$output")
    if [ -z "$value" ]; then
      echo "side_by_side: $1 gave no $figure" >&2
      exit 1
    fi
    echo "$figure $value"
  done
}

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

runs=$(mktemp)
trap 'rm -f "$runs"' EXIT
for _ in $(seq "$rounds"); do
  figures_of "$base" "$@" | sed 's/^/base /' >>"$runs"
  figures_of "$new" "$@" | sed 's/^/new /' >>"$runs"
done
for figure in "${figures[@]}"; do
  mapfile -t base_runs < <(awk -v f="$figure" '$1 == "base" && $2 == f { print $3 }' "$runs")
  mapfile -t new_runs < <(awk -v f="$figure" '$1 == "new" && $2 == f { print $3 }' "$runs")
  base_median=$(median "${base_runs[@]}")
  new_median=$(median "${new_runs[@]}")
  echo "$figure base: ${base_runs[*]}"
  echo "$figure new:  ${new_runs[*]}"
  awk -v f="$figure" -v a="$base_median" -v b="$new_median" \
    'BEGIN { printf "%s median: base %.4g, new %.4g, new / base %.3f\n", f, a, b, (a == 0) ? 0 : b / a }'
done
