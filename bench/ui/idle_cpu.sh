#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The CPU time the game uses in the five seconds after its window shows while the player does
# nothing. The game is started RUNS times on the offscreen platform with an empty settings folder;
# prints each run's figure and the median. Compare with the CPU time of BuildTables/Jacks or Better
# in analysis_bench: the tables of the game selected at start-up.
#   bench/ui/idle_cpu.sh [build folder, default build/release] [RUNS, default 5]
set -euo pipefail
cd "$(dirname "$0")/../.."
probe="${1:-build/release}/bin/kelvory-poker-idle-cpu"
runs="${2:-5}"
[[ -x "$probe" ]] || { echo "no $probe: build the benchmarks first" >&2; exit 1; }

settings="$(mktemp -d)"
trap 'rm -rf "$settings"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$settings"

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

used=()
for ((i = 0; i < runs; ++i)); do
  cpu="$("$probe" 2>/dev/null)"
  [[ "$cpu" =~ ^[0-9]+$ ]] || { echo "the game did not report its CPU time" >&2; exit 1; }
  used+=("$cpu")
done
printf '%s\n' "${used[@]}" | awk -v m="$(printf '%s\n' "${used[@]}" | median)" -v n="$runs" \
  -v load="$(cut -d' ' -f1-3 /proc/loadavg)" '
  { runs = runs sprintf(" %.1f", $1 / 1000) }
  END {
    printf "CPU time in the five seconds after the window shows, %d starts (load %s):\n", n, load
    printf "  each run (ms):%s\n  median        %.1f ms\n", runs, m / 1000
  }'
