#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2027 The Weyra developers
# Tries the project as a new user would on a fresh Debian 12 (scripts/fresh-chroot.sh), and
# measures it. The machine has sudo and git, a user ana in the group sudo with a password (typed
# at sudo's prompt on a terminal of her own) and a user ben without sudo rights. ana clones
# BRANCH of this repository and runs ./run.sh without a display (it must stop at once), then
# scripts/setup.sh program (which ben, who clones it too, is refused) and xvfb-run -a ./run.sh
# until the window shows, then ./test.sh twice; ben runs ./test.sh, and ana once more after
# him. Prints each step's result, seconds and lines, then what it printed. As root, with
# python3 and xdotool.
#   scripts/first-run-fresh.sh [BRANCH]   (default the branch checked out here)
# WEYRA_CHROOT_CACHE=DIR keeps the fresh system for the next run; WEYRA_KEEP_CHROOT=1 keeps
# the chroot afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/fresh-chroot.sh

branch=${1:-$(git rev-parse --abbrev-ref HEAD)}
[ "$(id -u)" -eq 0 ] || { echo "run as root: it makes a chroot" >&2; exit 2; }
for tool in python3 xdotool unshare nsenter; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 2; }
done

root=$(mktemp -d /tmp/weyra-first-run.XXXXXX)
out=$(mktemp -d /tmp/weyra-first-run-logs.XXXXXX)
runner=
cleanup() {
  [ -z "$runner" ] || kill "$runner" 2>/dev/null || true
  if [ "${WEYRA_KEEP_CHROOT:-0}" = 1 ]; then
    echo "kept $root (release it: umount its dev/pts, dev and proc, then remove it)"
  else
    release_debian "$root"
  fi
  rm -rf "$out"
}
trap cleanup EXIT
fresh_debian "$root"

# What a Debian installer leaves for a user with sudo rights, and git to clone with.
export WEYRA_SUDO_PASSWORD=ana-at-the-board
in_debian "$root" bash -c '
  apt-get update -qq && apt-get install -y -qq --no-install-recommends sudo git ca-certificates
  echo LANG=C.UTF-8 >/etc/default/locale
  useradd -m -s /bin/bash -G sudo ana && echo "ana:$0" | chpasswd
  useradd -m -s /bin/bash ben
  # Their runtime folders, which logind makes for a login session.
  for u in ana ben; do install -d -m 700 -o $u -g $u /run/user/$(id -u $u); done
  ' "$WEYRA_SUDO_PASSWORD" >"$out/machine.log" 2>&1 ||
  { cat "$out/machine.log"; exit 1; }
git bundle create "$root/tmp/weyra.bundle" "$branch" 2>/dev/null
chmod 644 "$root/tmp/weyra.bundle"
echo "machine: $(in_debian "$root" dpkg-query -W | wc -l) packages; ana (group sudo), ben"

# A terminal for the user's command (sudo asks for the password on it, and it is typed when
# asked); everything the command printed, on standard output.
typist='
import os, pty, re, sys
password = os.environ["WEYRA_SUDO_PASSWORD"].encode() + b"\n"
pid, fd = pty.fork()
if pid == 0:
    os.execvp(sys.argv[1], sys.argv[1:])
seen = b""
while True:
    try:
        data = os.read(fd, 65536)
    except OSError:  # the last one using the terminal has gone
        break
    if not data:
        break
    sys.stdout.buffer.write(data)
    sys.stdout.buffer.flush()
    seen = (seen + data)[-256:]
    if re.search(rb"\[sudo\] password for [^:\n]*: $", seen):
        os.write(fd, password)
        seen = b""
sys.exit(os.waitstatus_to_exitcode(os.waitpid(pid, 0)[1]))
'
as_user() {  # as_user [--no-net] USER COMMAND: COMMAND in USER's login shell in the chroot
  local net=()
  if [ "$1" = --no-net ]; then
    net=(unshare --net)  # an Xvfb of its own, whichever displays this machine has
    shift
  fi
  # su -c would start a new session, which has no terminal for sudo to ask on.
  "${net[@]}" python3 -c "$typist" chroot "$root" su -l "$1" \
    --session-command "export XDG_RUNTIME_DIR=/run/user/\$(id -u); $2"
}

packages() { in_debian "$root" dpkg-query -W | wc -l; }
failed=0
file() { echo "$out/$(echo "$1" | tr -c 'A-Za-z0-9' _)"; }  # the step's output, by its name
report() {  # report NAME OK SECONDS EXTRA: one line, then the step's output indented
  local name=$1 ok=$2 seconds=$3 extra=${4:-}
  tr -d '\r' <"$(file "$name").raw" >"$(file "$name").log"
  [ "$ok" = ok ] || failed=1
  printf '%-30s %-4s %4s s, %3s lines printed%s\n' "$name" "$ok" "$seconds" \
    "$(wc -l <"$(file "$name").log")" "$extra"
  sed 's/^/  | /' "$(file "$name").log"
}
step() {  # step NAME EXPECTED_STATUS USER COMMAND: the command to its end
  local name=$1 expected=$2 before t0 status=0
  shift 2
  before=$(packages)
  t0=$SECONDS
  as_user "$@" >"$(file "$name").raw" 2>&1 || status=$?
  report "$name" "$([ "$status" -eq "$expected" ] && echo ok || echo FAIL)" $((SECONDS - t0)) \
    ", exit status $status, packages $before -> $(packages)"
}

step "ana: git clone" 0 ana "git clone -q -b $branch /tmp/weyra.bundle weyra"
step "ben: git clone" 0 ben "git clone -q -b $branch /tmp/weyra.bundle weyra"
# Without sudo rights, it names what is missing and installs nothing.
step "ben: scripts/setup.sh program" 1 ben 'cd weyra && scripts/setup.sh program'
# Without a display, it says so before installing or building anything.
step "ana: ./run.sh, no display" 1 ana 'cd weyra && ./run.sh'
step "ana: scripts/setup.sh program" 0 ana 'cd weyra && scripts/setup.sh program'

# xvfb-run -a ./run.sh builds and starts the program; shown is when its window is.
name="ana: xvfb-run -a ./run.sh"
t0=$SECONDS
as_user --no-net ana 'cd weyra && xvfb-run -a ./run.sh' >"$(file "$name").raw" 2>&1 &
runner=$!
program=$root/home/ana/weyra/build/app/weyra
pid=
while [ -z "$pid" ] && kill -0 "$runner" 2>/dev/null && [ $((SECONDS - t0)) -lt 1800 ]; do
  sleep 1
  for exe in /proc/[0-9]*/exe; do
    if [ "$(readlink "$exe" 2>/dev/null)" = "$program" ]; then
      pid=${exe#/proc/}
      pid=${pid%/exe}
    fi
  done
done
shown="no window"
if [ -n "$pid" ]; then
  display=$(tr '\0' '\n' <"/proc/$pid/environ" | sed -n 's/^DISPLAY=//p')
  auth=$(tr '\0' '\n' <"/proc/$pid/environ" | sed -n 's/^XAUTHORITY=//p')
  if nsenter --net="/proc/$pid/ns/net" env DISPLAY="$display" XAUTHORITY="$root$auth" \
    timeout 60 xdotool search --sync --onlyvisible --name Korvel >/dev/null; then
    shown="window shown"
  fi
  seconds=$((SECONDS - t0))
  sleep 2  # what it prints at its start
  kill "$pid"
else
  seconds=$((SECONDS - t0))
fi
status=0
wait "$runner" || status=$?
runner=
steps=$(grep -Eos '^\[[0-9]+/[0-9]+\]' "$root/home/ana/weyra/build/run-build.log" | tail -n 1 || true)
report "$name" "$([ "$shown" = "window shown" ] && echo ok || echo FAIL)" "$seconds" \
  ", $shown, exit status $status after SIGTERM, build steps $steps"

step "ana: ./test.sh" 0 ana 'cd weyra && ./test.sh'
step "ana: ./test.sh again" 0 ana 'cd weyra && ./test.sh'
step "ben: ./test.sh" 0 ben 'cd weyra && ./test.sh'
step "ana: ./test.sh after ben" 0 ana 'cd weyra && ./test.sh'
echo "left in /tmp: $(find "$root/tmp" -mindepth 1 -maxdepth 1 -newer "$root/tmp/weyra.bundle" \
  ! -name '.X11-unix' ! -name '.ICE-unix' | sed "s|^$root||" | tr '\n' ' ')"
exit $failed
