#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package build/package/kelvory-poker2_<version>_<architecture>.deb from the
# release settings for the prefix /usr, then reports what lintian says about it when lintian is
# installed (scripts/setup.sh --package installs it).
# Installs missing Debian packages first; works with no standard input.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --package
cmake --preset package >/dev/null
cmake --build --preset package
cpack --preset package
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' build/package/CPackConfig.cmake)
deb=$(echo build/package/kelvory-poker2_"${version}"_*.deb)
if command -v lintian >/dev/null; then
  lintian --info "$deb" || true
fi
echo "Built $deb"
