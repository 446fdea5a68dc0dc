#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2027 The Weyra developers
# Runs the named cases of a test binary as a user without privileges: root ignores permission
# bits, so the cases that need a file or a folder it may not write would not test them as root.
# Fails when a case is skipped or none runs.
set -euo pipefail
binary=$1
filter=$2
run=("$binary" "--gtest_filter=$filter")
if [ "$(id -u)" -eq 0 ]; then
  # The build tree may lie in a folder that the user cannot enter; a copy in a fresh one can.
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  cp "$binary" "$tmp/"
  chmod 755 "$tmp"
  cd "$tmp"
  run=(setpriv --reuid=65534 --regid=65534 --clear-groups "$tmp/$(basename "$binary")"
       "--gtest_filter=$filter")
fi
set +e
out=$("${run[@]}" 2>&1)
rc=$?
set -e
printf '%s\n' "$out"
[ "$rc" -eq 0 ] || exit "$rc"
if grep -q '^\[  SKIPPED \]' <<<"$out" || ! grep -q '^\[  PASSED  \] [1-9]' <<<"$out"; then
  echo "run_unprivileged: a case was skipped or none ran" >&2
  exit 1
fi
