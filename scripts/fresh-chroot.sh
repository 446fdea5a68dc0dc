# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2027 The Weyra developers
# A fresh Debian 12 for the scripts that try the project as a new machine would, sourced: a
# minimal bookworm chroot made with debootstrap (about a minute from Debian's default mirror).
# With WEYRA_CHROOT_CACHE=DIR the first one is kept as DIR/bookworm-minbase.tar and every later
# one unpacked from it in seconds; apt fetches fresh package lists in it all the same.

# fresh_debian ROOT: a fresh system in the empty folder ROOT, with /proc, /dev and the host's DNS.
fresh_debian() {
  local root=$1 cache=${WEYRA_CHROOT_CACHE:-}
  chmod 755 "$root"  # apt in the chroot downloads as its own user
  if [ -n "$cache" ] && [ -f "$cache/bookworm-minbase.tar" ]; then
    echo "unpacking a fresh Debian 12 from $cache into $root"
    tar -C "$root" -xf "$cache/bookworm-minbase.tar"
  else
    echo "making a fresh Debian 12 in $root"
    command -v debootstrap >/dev/null ||
      DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
    debootstrap --variant=minbase bookworm "$root" >"$root.log" 2>&1 || {
      cat "$root.log"
      return 1
    }
    rm -f "$root.log"
    if [ -n "$cache" ]; then
      mkdir -p "$cache"
      tar -C "$root" -cf "$cache/bookworm-minbase.tar.part" . &&
        mv "$cache/bookworm-minbase.tar.part" "$cache/bookworm-minbase.tar"
    fi
  fi
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  # As an installed system has it, so that sudo finds its own host name.
  printf '127.0.0.1\tlocalhost\n127.0.1.1\t%s\n' "$(hostname)" >"$root/etc/hosts"
  mount -t proc proc "$root/proc"
  mount --bind /dev "$root/dev"
  mount --bind /dev/pts "$root/dev/pts"
}

# release_debian ROOT: unmounts what is mounted under ROOT and removes it.
release_debian() {
  local root=$1 m
  for m in $(grep -o " $root/[^ ]*" /proc/mounts | sort -r); do umount "$m" || true; done
  # Never remove through a mount that is still there: it would reach this machine's /dev.
  if grep -q " $root/" /proc/mounts; then
    echo "left $root: something is still mounted in it" >&2
  else
    rm -rf "$root"
  fi
}

# in_debian ROOT COMMAND...: COMMAND as root in ROOT, with a clean environment.
in_debian() {
  local root=$1
  shift
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"
}
