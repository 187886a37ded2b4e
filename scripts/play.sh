#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game (release preset) and starts it from the build tree, where the assets sit beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target kelvory-poker
cd build/release/bin
exec ./kelvory-poker
