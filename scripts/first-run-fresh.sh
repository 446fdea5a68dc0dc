#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2027 The Weyra developers
# Measures the first ./run.sh on a fresh Debian 12 system: a minimal bookworm chroot made with
# debootstrap (from Debian's default mirror), the committed tree copied in, the window shown on
# an Xvfb of this machine. Prints the seconds until the window appears, then removes the chroot.
# As root, with Xvfb and xdotool installed here. With WEYRA_FRESH_TESTS=1, ./test.sh then runs
# twice in the same chroot, each run timed.
#   scripts/first-run-fresh.sh [COMMIT]   (default HEAD)
set -euo pipefail
cd "$(dirname "$0")/.."

commit=${1:-HEAD}
[ "$(id -u)" -eq 0 ] || { echo "run as root: it makes a chroot" >&2; exit 2; }
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 2; }
done
export DEBIAN_FRONTEND=noninteractive
command -v debootstrap >/dev/null || apt-get install -y -qq --no-install-recommends debootstrap

root=$(mktemp -d /tmp/weyra-first-run.XXXXXX)
chmod 755 "$root"  # apt in the chroot downloads as its own user
display=:$(( 50 + RANDOM % 400 ))
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  sleep 1
  for m in tmp/.X11-unix dev/pts dev proc; do
    if mountpoint -q "$root/$m"; then umount "$root/$m" || true; fi
  done
  # Never remove through a mount that is still there: it would reach this machine's /dev.
  if grep -q " $root/" /proc/mounts; then
    echo "left $root: something is still mounted in it" >&2
  else
    rm -rf "$root"
  fi
}
trap cleanup EXIT

echo "making a fresh Debian 12 in $root"
debootstrap --variant=minbase bookworm "$root" >"$root.log" 2>&1 || { cat "$root.log"; exit 1; }
rm -f "$root.log"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
mkdir -p "$root/root/weyra" "$root/tmp/.X11-unix"
git archive "$commit" | tar -x -C "$root/root/weyra"

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
sleep 1
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"

start=$(date +%s.%N)
chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
  DISPLAY="$display" bash -c 'cd /root/weyra && exec ./run.sh' >"$root/run.log" 2>&1 &
pids+=($!)
if ! DISPLAY=$display timeout 1800 xdotool search --sync --onlyvisible --name 'Korvel' >/dev/null
then
  tail -n 30 "$root/run.log"
  echo "no window" >&2
  exit 1
fi
end=$(date +%s.%N)
echo "the first ./run.sh showed the window after $(awk "BEGIN { printf \"%.0f\", $end - $start }") s"
# ./run.sh itself prints a line per step; apt's output and the build's are in their logs.
setup_log=$(ls "$root"/tmp/weyra-setup.*.log 2>/dev/null | head -n 1)
echo "packages installed: $(cat "$setup_log" 2>/dev/null | grep -c '^Setting up')," \
  "build steps: $(grep -Eo '^\[[0-9]+/[0-9]+\]' "$root/root/weyra/build/run-build.log" | tail -n 1)," \
  "lines ./run.sh printed: $(wc -l <"$root/run.log")"
sed 's/^/  | /' "$root/run.log"

if [ "${WEYRA_FRESH_TESTS:-0}" = 1 ]; then
  for round in 1 2; do
    t0=$(date +%s)
    result=passed
    chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
      DISPLAY="$display" bash -c 'cd /root/weyra && ./test.sh' >"$root/test.log" 2>&1 || result=FAILED
    echo "./test.sh, run $round: $result after $(($(date +%s) - t0)) s, $(wc -l <"$root/test.log") lines"
    sed 's/^/  | /' "$root/test.log"
  done
fi
