#!/usr/bin/env bash
# One figure of two sketch-bench builds measured side by side: the two run in turn, ROUNDS
# times each, pinned to the same cores, so that whatever else loads the machine falls on
# both alike. Prints every run, the medians and the ratio NEW / BASE.
#   bench/side_by_side.sh [--cores LIST] [--rounds N] BASE NEW FIGURE MEASUREMENT...
# e.g. the steady 1080p frame on one core, start-up on two:
#   bench/side_by_side.sh --cores 12 /tmp/base/sketch-bench build/sketch-bench draw_median_ms frame software 300
#   bench/side_by_side.sh --cores 12,13 /tmp/base/sketch-bench build/sketch-bench startup_ms startup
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
  sed -n '2,8p' "$0" >&2
  exit 2
fi
base=$1 new=$2 figure=$3
shift 3

figure_of() {
  local value
  value=$(taskset -c "$cores" "$1" measure "${@:2}" 2>/dev/null | awk -v f="$figure" '$1 == f { print $2 }')
  if [ -z "$value" ]; then
    echo "side_by_side: $1 gave no $figure" >&2
    exit 1
  fi
  echo "$value"
}

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

base_runs=()
new_runs=()
for _ in $(seq "$rounds"); do
  base_runs+=("$(figure_of "$base" "$@")")
  new_runs+=("$(figure_of "$new" "$@")")
done
base_median=$(median "${base_runs[@]}")
new_median=$(median "${new_runs[@]}")
echo "base: ${base_runs[*]}"
echo "new:  ${new_runs[*]}"
awk -v f="$figure" -v a="$base_median" -v b="$new_median" \
  'BEGIN { printf "%s median: base %.4g, new %.4g, new / base %.3f\n", f, a, b, b / a }'
