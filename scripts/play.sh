#!/usr/bin/env bash
# Builds the game (release preset) and starts it from the build tree, where the assets sit beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
game=build/release/bin/kelvory-poker
if [[ ! -x $game ]]; then
  echo "Everything is built, but the game window is not there yet." >&2
  exit 1
fi
cd "$(dirname "$game")"
exec ./kelvory-poker
