#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs every Debian package that building, running and testing the game needs,
# but only those that are missing, so a second run costs a few dpkg queries.
# With --package, also what making and checking the Debian package needs.
# Needs root (or sudo) only when something is missing. Safe with no standard input.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev
  libsdl2-dev libgif-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  libboost-dev libcli11-dev
  desktop-file-utils appstream man-db
)
if [[ ${1:-} == --package ]]; then
  packages+=(dpkg-dev file lintian)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=''
[[ $(id -u) -eq 0 ]] || sudo='sudo'
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q </dev/null
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
