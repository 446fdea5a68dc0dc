#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2027 The Weyra developers
# Runs verify-deb.sh on a fresh Debian 12 system: a minimal bookworm chroot made with
# debootstrap (a few minutes, from Debian's default mirror) and removed afterwards. As root.
#   packaging/verify-deb-fresh.sh [build-package/weyra_*.deb]
set -euo pipefail
cd "$(dirname "$0")/.."

deb=${1:-$(ls build-package/weyra_*.deb 2>/dev/null | tail -n 1)}
[ -n "$deb" ] && [ -f "$deb" ] || { echo "no package: run ./package.sh first" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "run as root: it makes a chroot" >&2; exit 2; }
export DEBIAN_FRONTEND=noninteractive
command -v debootstrap >/dev/null || apt-get install -y -qq --no-install-recommends debootstrap

root=$(mktemp -d /tmp/weyra-fresh.XXXXXX)
chmod 755 "$root"  # apt in the chroot downloads as its own user
cleanup() {
    for m in dev/pts dev proc; do mountpoint -q "$root/$m" && umount "$root/$m"; done
    rm -rf "$root"
}
trap cleanup EXIT

echo "making a fresh Debian 12 in $root"
debootstrap --variant=minbase bookworm "$root" >"$root.log" 2>&1 || { cat "$root.log"; exit 1; }
rm -f "$root.log"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
mkdir -p "$root/root/weyra/packaging" "$root/root/weyra/build-package"
cp packaging/verify-deb.sh "$root/root/weyra/packaging/"
cp "$deb" "$root/root/weyra/build-package/"

in_root() {
    chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive "$@"
}
# A display server, so that the program itself is started too.
in_root bash -c 'apt-get update -qq && apt-get install -y -qq --no-install-recommends xvfb xauth' \
    >/dev/null
in_root bash /root/weyra/packaging/verify-deb.sh
