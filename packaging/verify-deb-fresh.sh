#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2027 The Weyra developers
# Runs verify-deb.sh on a fresh Debian 12 system (scripts/fresh-chroot.sh; WEYRA_CHROOT_CACHE=DIR
# makes the next one quick), removed afterwards. As root.
#   packaging/verify-deb-fresh.sh [build-package/weyra_*.deb]
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/fresh-chroot.sh

deb=${1:-$(ls build-package/weyra_*.deb 2>/dev/null | tail -n 1)}
[ -n "$deb" ] && [ -f "$deb" ] || { echo "no package: run ./package.sh first" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "run as root: it makes a chroot" >&2; exit 2; }

root=$(mktemp -d /tmp/weyra-fresh.XXXXXX)
trap 'release_debian "$root"' EXIT
fresh_debian "$root"
mkdir -p "$root/root/weyra/packaging" "$root/root/weyra/build-package"
cp packaging/verify-deb.sh "$root/root/weyra/packaging/"
cp "$deb" "$root/root/weyra/build-package/"

# A display server, so that the program itself is started too.
in_debian "$root" bash -c \
  'apt-get update -qq && apt-get install -y -qq --no-install-recommends xvfb xauth' >/dev/null
echo "fresh system with Xvfb: $(in_debian "$root" dpkg-query -W | wc -l) packages"
in_debian "$root" bash /root/weyra/packaging/verify-deb.sh
