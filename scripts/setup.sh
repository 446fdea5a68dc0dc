#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2027 The Weyra developers
# Installs the Debian packages the project needs; quick and silent when all are present. Says
# what it does in one line per step; apt's and dpkg's output goes to a log, shown in full when a
# step fails. Needs root rights only to install: as root, or as a user who may use sudo.
#   scripts/setup.sh           everything: the programs, the tests, benchmarks, fuzzers, package
#   scripts/setup.sh program   only what building and running the desktop program needs
set -euo pipefail

# Building and running the desktop program: compiler and build tools, Qt with the OpenGL and
# X11 headers it builds against, Qt SVG for the board's pictures, Qt's own translations, Qt's
# LinguistTools (its CMake package and lupdate/lrelease) for the English translation, the board's
# font, GNU Go to play against, and a virtual X display for a machine without one
# (xvfb-run -a ./run.sh).
program_packages=(
  cmake ninja-build g++
  qt6-base-dev qt6-svg-dev libgl-dev libx11-dev qt6-translations-l10n fonts-wqy-microhei
  qt6-tools-dev qt6-l10n-tools
  gnugo
  xvfb xauth
)
# The tests, benchmarks and fuzzers, clang-tidy, and the install and package checks.
test_packages=(
  pkg-config googletest libgtest-dev libgmock-dev libbenchmark-dev
  desktop-file-utils shared-mime-info
  xvfb xauth xdotool
  clang libclang-rt-14-dev clang-format clang-tidy
  lintian appstream
)

case "${1:-all}" in
  program) packages=("${program_packages[@]}") ;;
  all) packages=("${program_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: scripts/setup.sh [program]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

# Root rights, asked for only when sudo may give them: sudo -n succeeds without a password when
# it has one cached or needs none; otherwise the user must be in a group sudo lets in.
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1 &&
  { sudo -n true 2>/dev/null || id -nG | tr ' ' '\n' | grep -qxE 'sudo|admin|wheel'; }; then
  as_root=(sudo)
  sudo -n true 2>/dev/null || echo "setup: installing needs root rights; sudo asks for your password"
else
  cat >&2 <<MSG
setup: Debian packages are missing (${#missing[@]}), and installing them needs root rights:
  ${missing[*]}
Run scripts/setup.sh ${1:-} as root, or as a user who may use sudo (in the group sudo), or ask
the administrator to install them.
MSG
  exit 1
fi

log=$(mktemp "${TMPDIR:-/tmp}/weyra-setup.XXXXXX.log")
# Given on sudo's command line through env, so that sudo's environment reset keeps it.
apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -y -o Dpkg::Use-Pty=0)
step() {  # step WHAT COMMAND...: one line, the output to the log, the whole log on failure
  local what=$1
  shift
  echo "setup: $what"
  if ! "$@" >>"$log" 2>&1; then
    cat "$log" >&2
    echo "setup: failed: $what (the log above is in $log)" >&2
    exit 1
  fi
}
echo "setup: Debian packages to install: ${#missing[@]}; apt's output goes to $log"
start=$SECONDS
step "updating the package lists" "${apt[@]}" update
step "installing ${missing[*]} and what they need" \
  "${apt[@]}" install --no-install-recommends "${missing[@]}"
echo "setup: installed in $((SECONDS - start)) s"
