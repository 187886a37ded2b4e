#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up CPU time of the game against an empty Qt Widgets window of the same size, side by side.
# Each program is started RUNS times, in turn, on the offscreen platform with an empty settings
# folder; each run reports the CPU time its process used up to its first window show. Prints the
# median of each program and their ratio.
#   bench/ui/compare_startup.sh [build folder, default build/release] [RUNS, default 30]
set -euo pipefail
cd "$(dirname "$0")/../.."
bin="${1:-build/release}/bin"
runs="${2:-30}"
for program in kelvory-poker-first-show empty-window-first-show; do
  [[ -x "$bin/$program" ]] || { echo "no $bin/$program: build the benchmarks first" >&2; exit 1; }
done

settings="$(mktemp -d)"
trap 'rm -rf "$settings"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$settings"

# The CPU time of one start, in microseconds.
startOnce() {
  local used
  used="$("$bin/$1" 2>/dev/null)"
  [[ "$used" =~ ^[0-9]+$ ]] || { echo "$1 did not report its first show" >&2; exit 1; }
  echo "$used"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

game=() empty=()
for ((i = 0; i < runs; ++i)); do
  game+=("$(startOnce kelvory-poker-first-show)")
  empty+=("$(startOnce empty-window-first-show)")
done
gameMedian="$(printf '%s\n' "${game[@]}" | median)"
emptyMedian="$(printf '%s\n' "${empty[@]}" | median)"
awk -v g="$gameMedian" -v e="$emptyMedian" -v n="$runs" -v load="$(cut -d' ' -f1-3 /proc/loadavg)" 'BEGIN {
  printf "CPU time to the first window shown, median of %d starts each (load %s):\n", n, load
  printf "  game          %8.1f ms\n  empty window  %8.1f ms\n  ratio         %8.2f\n", g / 1000, e / 1000, g / e
}'
